#include "base/TrimControl.h"

namespace {
bool isControl(QChar c) { return c.unicode() <= 32; }
}  // namespace

QString trimControlEnd(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && isControl(text[end - 1])) --end;
  return text.left(end);
}

QString trimControl(const QString& text) {
  const QString tail = trimControlEnd(text);
  qsizetype begin = 0;
  while (begin < tail.size() && isControl(tail[begin])) ++begin;
  return tail.mid(begin);
}
