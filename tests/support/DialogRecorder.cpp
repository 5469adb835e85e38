/*
 * Takes the place of the current Dialogs and restores it at the end, so nested recorders must end
 * in reverse order. A question or browse is recorded before its answer is taken from the front of
 * a queue; an empty queue refuses or cancels.
 */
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

namespace {
QString next(std::deque<QString>& answers) {
  if (answers.empty()) return {};
  QString a = answers.front();
  answers.pop_front();
  return a;
}
}  // namespace

QString DialogRecorder::browseFolder(const QString& caption, const QString& startFolder) {
  browses << caption + QLatin1Char('|') + startFolder;
  return next(folders);
}

QString DialogRecorder::browseImage(const QString& caption, const QString& startFolder) {
  browses << caption + QLatin1Char('|') + startFolder;
  return next(images);
}
