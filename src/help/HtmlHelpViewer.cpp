/*
 * Turns help requests into HtmlHelpA commands. Each showing method settles the file through
 * helpFileFor, then passes it on with the active modal dialog as owner. installHtmlHelp routes
 * context requests to one static viewer and has it shut down when the application quits.
 */
#include "help/HtmlHelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

#include "base/AppPaths.h"
#include "base/Dialogs.h"
#include "base/HelpRequest.h"
#include "base/Translations.h"
#include "help/HtmlHelp.h"

namespace {
// A help file set in place of the language's own (tests); empty: the language's.
QString& helpFileSet() {
  static QString path;
  return path;
}

// The program's own language has velkor.qch and help/; another carries its code:
// velkor_en.qch and help/en/.
QString languageSuffix(QChar separator) {
  // With language "en", '_' gives "_en" and '/' gives "/en"; the source language gives an empty
  // text for either.
  const QString language = installedLanguage();
  return language == QLatin1String(kSourceLanguage) ? QString() : separator + language;
}

// The first of the data folders that holds relative, else the executable's folder.
QString dataFile(const QString& relative) {
  const QString found = AppPaths::findDataFile(relative);
  // The fallback path may not exist; for help files, helpFileFor checks that afterwards.
  return found.isEmpty() ? AppPaths::exeDir() + QLatin1Char('/') + relative : found;
}

// A modal dialog blocks every window but its own: the help window it asks for must be one.
QWidget* ownerWindow() { return QApplication::activeModalWidget(); }
}  // namespace

QString applicationHelpFile() {
  if (!helpFileSet().isEmpty()) return helpFileSet();
  return dataFile(QStringLiteral("velkor") + languageSuffix(u'_') + QStringLiteral(".qch"));
}

void setApplicationHelpFile(const QString& path) { helpFileSet() = path; }

QString localHelpPage(const QString& page) {
  return dataFile(QStringLiteral("help") + languageSuffix(u'/') + QLatin1Char('/') + page);
}

QString THtmlHelpViewer::helpFileFor(const QString& requested) {
  const QString file = requested.isEmpty() ? applicationHelpFile() : requested;
  // A folder of that name is refused too. The empty result tells the callers to skip HtmlHelpA.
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
  // HtmlHelpA cuts at the first "::/" and trims the file part, so "velkor.qch ::/main.html" opens
  // page "main.html" of "velkor.qch".
  if (!helpFile.isEmpty())
    HtmlHelpA(ownerWindow(), helpFile + QStringLiteral(" ::/") + topic, HH_DISPLAY_TOPIC);
}

void THtmlHelpViewer::displayHelpByContext(int context, const QString& file) {
  const QString helpFile = helpFileFor(file);
  if (!helpFile.isEmpty()) HtmlHelpA(ownerWindow(), helpFile, HH_HELP_CONTEXT, context);
}

void THtmlHelpViewer::softShutDown() { HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL); }

void THtmlHelpViewer::shutDown() {
  // Closing the window alone would leave the handler set, and a later request could open help
  // again.
  softShutDown();
  setHelpHandler({});
}

bool installHtmlHelp() {
  // The static's initializer runs once, so repeated calls neither warn nor connect again; they
  // return the first result.
  static const bool installed = [] {
    if (!htmlHelpAvailable()) {
      Dialogs::instance().warning(
          QCoreApplication::translate("HtmlHelpViewer", "Warning!"),
          QCoreApplication::translate("HtmlHelpViewer",
                                      "Unable to view HTML help (*.chm). Update windows help "
                                      "system. Get new \"HHCTRL.OCX\" library."));
      return false;
    }
    // Static because both lambdas use the viewer after this function has returned.
    static THtmlHelpViewer viewer;
    setHelpHandler([](int context) { viewer.displayHelpByContext(context); });
    // aboutToQuit comes while the application object still exists, which the help window, a
    // widget, needs for its deletion.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { viewer.shutDown(); });
    return true;
  }();
  return installed;
}
