#include "tags/TagCommon.h"

#include <QFile>

namespace {
bool isControl(QChar c) { return c.unicode() <= 32; }
}  // namespace

QString TrimControlEnd(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && isControl(text[end - 1])) --end;
  return text.left(end);
}

QString TrimControl(const QString& text) {
  const QString tail = TrimControlEnd(text);
  qsizetype begin = 0;
  while (begin < tail.size() && isControl(tail[begin])) ++begin;
  return tail.mid(begin);
}

bool ClearAttributes(const QString& path) {
  if (!QFile::exists(path)) return false;
  const QFile::Permissions now = QFile::permissions(path);
  return (now & QFile::WriteOwner) || QFile::setPermissions(path, now | QFile::WriteOwner);
}
