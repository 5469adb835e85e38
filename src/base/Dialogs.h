#pragma once

#include <QString>
#include <exception>

// Every message box, question and folder browser of the program goes through the one
// installed Dialogs object: the windows install the Qt one, tests a recorder; the command
// line installs none, so nothing is shown and every question is answered "no". Calls are made on
// the user-interface thread.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A plain message box with an OK button.
  virtual void message(const QString& text) = 0;
  // The application's error box (the error icon), showing an error's own text.
  virtual void error(const QString& text) = 0;
  // A warning box (the warning icon) with its own caption and an OK button.
  virtual void warning(const QString& caption, const QString& text) = 0;
  // A yes/no question box with a title; true for yes.
  virtual bool question(const QString& title, const QString& text) = 0;
  // The folder browser; the chosen folder, or an empty text when cancelled.
  virtual QString browseFolder(const QString& caption, const QString& startFolder) = 0;
  // The file browser showing JPEG and PNG images; the chosen file, or an empty text when
  // cancelled.
  virtual QString browseImage(const QString& caption, const QString& startFolder) = 0;

  // The installed object (never null: a silent one that answers "no" until one is installed).
  static Dialogs& instance();
  // Installs d (not owned; null restores the silent one). Returns the previous one.
  static Dialogs* install(Dialogs* d);
};

// Runs handler so that no error leaves a Qt slot: an error reaches the application's error
// box with its own text. True when handler ran to its end.
template <typename F>
bool guarded(F&& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    Dialogs::instance().error(QString::fromUtf8(e.what()));
    return false;
  }
}
