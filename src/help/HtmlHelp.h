#pragma once

#include <QString>
#include <QVariant>

class QWidget;
class HelpWindow;

// The help library: shows, and closes, the help window of a compiled help file (velkor.qch,
// velkor_en.qch, made by qhelpgenerator from help/ and help/en/). One window at a time; it
// belongs to this library.

enum HtmlHelpCommand : unsigned {
  HH_DISPLAY_TOPIC = 0,  // file: "<help file> ::/<page>"; data unused
  HH_DISPLAY_TOC = 1,    // the table of contents
  HH_DISPLAY_INDEX = 2,  // data: the keyword to show the index at
  HH_HELP_CONTEXT = 15,  // data: the context number (a keyword id of the help file)
  HH_CLOSE_ALL = 18,     // no owner, no file
};

// Runs one command. owner is the window the help window stays usable over (a modal dialog
// blocks every other window). Returns the help window showing the request, or null: after
// HH_CLOSE_ALL, or when the file cannot be opened as a help file.
HelpWindow* HtmlHelpA(QWidget* owner, const QString& file, unsigned command,
                      const QVariant& data = {});

// Whether help can be shown on this machine at all (QtHelp keeps its collection in SQLite).
bool htmlHelpAvailable();
