#include "help/HtmlHelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include "base/AppPaths.h"
#include "base/Dialogs.h"
#include "base/HelpRequest.h"
#include "help/HtmlHelp.h"

namespace {
QString& helpFilePath() {
  static QString path = [] {
    const QString found = AppPaths::findDataFile(QStringLiteral("velkor.qch"));
    return found.isEmpty() ? AppPaths::exeDir() + QStringLiteral("/velkor.qch") : found;
  }();
  return path;
}

// A modal dialog blocks every window but its own: the help window it asks for must be one.
QWidget* ownerWindow() { return QApplication::activeModalWidget(); }
}  // namespace

QString applicationHelpFile() { return helpFilePath(); }
void setApplicationHelpFile(const QString& path) { helpFilePath() = path; }

QString THtmlHelpViewer::helpFileFor(const QString& requested) {
  const QString file = requested.isEmpty() ? applicationHelpFile() : requested;
  return QFileInfo(file).isFile() ? file : QString();
}

void THtmlHelpViewer::showTableOfContents(const QString& file) {
  const QString helpFile = helpFileFor(file);
  if (!helpFile.isEmpty()) HtmlHelpA(ownerWindow(), helpFile, HH_DISPLAY_TOC);
}

void THtmlHelpViewer::showHelp(const QString& keyword, const QString& file) {
  const QString helpFile = helpFileFor(file);
  if (!helpFile.isEmpty()) HtmlHelpA(ownerWindow(), helpFile, HH_DISPLAY_INDEX, keyword);
}

void THtmlHelpViewer::displayTopic(const QString& topic, const QString& file) {
  const QString helpFile = helpFileFor(file);
  if (!helpFile.isEmpty())
    HtmlHelpA(ownerWindow(), helpFile + QStringLiteral(" ::/") + topic, HH_DISPLAY_TOPIC);
}

void THtmlHelpViewer::displayHelpByContext(int context, const QString& file) {
  const QString helpFile = helpFileFor(file);
  if (!helpFile.isEmpty()) HtmlHelpA(ownerWindow(), helpFile, HH_HELP_CONTEXT, context);
}

void THtmlHelpViewer::softShutDown() { HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL); }

void THtmlHelpViewer::shutDown() {
  softShutDown();
  setHelpHandler({});
}

bool installHtmlHelp() {
  static const bool installed = [] {
    if (!htmlHelpAvailable()) {
      Dialogs::instance().warning(
          QCoreApplication::translate("HtmlHelpViewer", "Warning!"),
          QCoreApplication::translate("HtmlHelpViewer",
                                      "Unable to view HTML help (*.chm). Update windows help "
                                      "system. Get new \"HHCTRL.OCX\" library."));
      return false;
    }
    static THtmlHelpViewer viewer;
    setHelpHandler([](int context) { viewer.displayHelpByContext(context); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { viewer.shutDown(); });
    return true;
  }();
  return installed;
}
