#pragma once

#include <QString>

// Every message box, question and folder browser of the program goes through the one
// installed Dialogs object: the windows install the Qt one, tests a recorder, the command
// line a console one. Calls are made on the user-interface thread.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A plain message box with an OK button.
  virtual void message(const QString& text) = 0;
  // The application's error box, showing an error's own text.
  virtual void error(const QString& text) = 0;
  // A yes/no question box with a title; true for yes.
  virtual bool question(const QString& title, const QString& text) = 0;
  // The folder browser; the chosen folder, or an empty text when cancelled.
  virtual QString browseFolder(const QString& caption, const QString& startFolder) = 0;

  // The installed object (never null: a silent one that answers "no" until one is installed).
  static Dialogs& instance();
  // Installs d (not owned; null restores the silent one). Returns the previous one.
  static Dialogs* install(Dialogs* d);
};
