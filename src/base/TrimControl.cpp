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

bool isUnsafeControl(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) return true;
  // Arabic letter mark; left-to-right and right-to-left marks; embeddings and overrides;
  // isolates.
  return u == 0x2028 || u == 0x2029 || u == 0x061C || u == 0x200E || u == 0x200F ||
         (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString replaceUnsafeControls(const QString& text, QChar replacement) {
  QString result = text;
  for (QChar& c : result)
    if (isUnsafeControl(c)) c = replacement;
  return result;
}

QString cleanOutsideText(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // Tab, line feed, vertical tab, form feed, carriage return; next line (C1); the line and
    // paragraph separators.
    const bool breaks = (u >= 0x09 && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
    if (breaks)
      result += QLatin1Char(' ');
    else if (!isUnsafeControl(c))
      result += c;
  }
  return result;
}
