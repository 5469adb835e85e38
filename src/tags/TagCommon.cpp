#include "tags/TagCommon.h"

#include <QFile>

bool clearAttributes(const QString& path) {
  if (!QFile::exists(path)) return false;
  const QFile::Permissions now = QFile::permissions(path);
  return (now & QFile::WriteOwner) || QFile::setPermissions(path, now | QFile::WriteOwner);
}
