/*
 * Makes a regular file writable by its owner while keeping the permissions it already has.
 */
#include "tags/TagCommon.h"

#include <QFile>

#include "base/NewFile.h"

bool clearAttributes(const QString& path) {
  if (!isRegularFile(path)) return false;
  const QFile::Permissions now = QFile::permissions(path);
  return (now & QFile::WriteOwner) || QFile::setPermissions(path, now | QFile::WriteOwner);
}
