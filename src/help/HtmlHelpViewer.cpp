#include "help/HtmlHelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include "base/AppPaths.h"
#include "base/Dialogs.h"
#include "base/HelpRequest.h"
#include "help/HtmlHelp.h"

namespace {
QString& applicationHelpFile() {
  static QString path = [] {
    const QString found = AppPaths::FindDataFile(QStringLiteral("velkor.qch"));
    return found.isEmpty() ? AppPaths::ExeDir() + QStringLiteral("/velkor.qch") : found;
  }();
  return path;
}

// A modal dialog blocks every window but its own: the help window it asks for must be one.
QWidget* ownerWindow() { return QApplication::activeModalWidget(); }
}  // namespace

QString ApplicationHelpFile() { return applicationHelpFile(); }
void SetApplicationHelpFile(const QString& path) { applicationHelpFile() = path; }

QString THtmlHelpViewer::helpFileFor(const QString& requested) {
  const QString file = requested.isEmpty() ? ApplicationHelpFile() : requested;
  return QFileInfo(file).isFile() ? file : QString();
}

void THtmlHelpViewer::ShowTableOfContents(const QString& file) {
  const QString helpFile = helpFileFor(file);
  if (!helpFile.isEmpty()) HtmlHelpA(ownerWindow(), helpFile, HH_DISPLAY_TOC);
}

void THtmlHelpViewer::ShowHelp(const QString& keyword, const QString& file) {
  const QString helpFile = helpFileFor(file);
  if (!helpFile.isEmpty()) HtmlHelpA(ownerWindow(), helpFile, HH_DISPLAY_INDEX, keyword);
}

void THtmlHelpViewer::DisplayTopic(const QString& topic, const QString& file) {
  const QString helpFile = helpFileFor(file);
  if (!helpFile.isEmpty())
    HtmlHelpA(ownerWindow(), helpFile + QStringLiteral(" ::/") + topic, HH_DISPLAY_TOPIC);
}

void THtmlHelpViewer::DisplayHelpByContext(int context, const QString& file) {
  const QString helpFile = helpFileFor(file);
  if (!helpFile.isEmpty()) HtmlHelpA(ownerWindow(), helpFile, HH_HELP_CONTEXT, context);
}

void THtmlHelpViewer::SoftShutDown() { HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL); }

void THtmlHelpViewer::ShutDown() {
  SoftShutDown();
  SetHelpHandler({});
}

bool InstallHtmlHelp() {
  static const bool installed = [] {
    if (!HtmlHelpAvailable()) {
      Dialogs::instance().message(QStringLiteral(
          "Unable to view HTML help (*.chm). Update windows help system. Get new "
          "\"HHCTRL.OCX\" library."));
      return false;
    }
    static THtmlHelpViewer viewer;
    SetHelpHandler([](int context) { viewer.DisplayHelpByContext(context); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { viewer.ShutDown(); });
    return true;
  }();
  return installed;
}
