#pragma once

#include <QString>

// The program's help requests, answered from the compiled help file of the language installed
// through the help library (HtmlHelp.h). Each showing request uses the file given with it, else the
// application's help file; when that file does not exist the request does nothing, silently.
class THtmlHelpViewer {
 public:
  void showTableOfContents(const QString& file = {});
  // The index at that keyword.
  void showHelp(const QString& keyword, const QString& file = {});
  // A page inside the help file: "<help file> ::/<topic>".
  void displayTopic(const QString& topic, const QString& file = {});
  // The topic of a context number (6000 main window ... 6006 naming dialog).
  void displayHelpByContext(int context, const QString& file = {});
  // Closes every help window.
  void softShutDown();
  void shutDown();

 private:
  // The help file a request uses, or an empty text when it does not exist.
  static QString helpFileFor(const QString& requested);
};

// The application's help file, in the language installed (installedLanguage()): velkor.qch
// for Russian, velkor_<language>.qch for another, found beside the executable or in the data
// folder. A file set in its place is used whatever the language; an empty one undoes that.
QString applicationHelpFile();
void setApplicationHelpFile(const QString& path);

// A page of the help as plain HTML, in the language installed: help/<page> for Russian,
// help/<language>/<page> for another, beside the executable or in the data folder.
QString localHelpPage(const QString& page);

// At start-up, before any window: makes the help viewer answer showHelpContext (every "?"
// button and F1) and closes its windows when the program quits. When help cannot work on
// this machine, shows the warning once and installs nothing. Returns whether help works.
bool installHtmlHelp();
