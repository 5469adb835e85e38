#include "support/DialogRecorder.h"

DialogRecorder::DialogRecorder() : previous_(Dialogs::install(this)) {}

DialogRecorder::~DialogRecorder() { Dialogs::install(previous_); }

bool DialogRecorder::question(const QString& title, const QString& text) {
  questions << title + QLatin1Char('|') + text;
  if (answers.empty()) return false;
  const bool a = answers.front();
  answers.pop_front();
  return a;
}

QString DialogRecorder::browseFolder(const QString& caption, const QString& startFolder) {
  browses << caption + QLatin1Char('|') + startFolder;
  if (folders.empty()) return {};
  QString f = folders.front();
  folders.pop_front();
  return f;
}
