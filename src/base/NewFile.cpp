#include "base/NewFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <filesystem>

bool openNewFile(QFile& file, QIODevice::OpenMode mode) {
  namespace fs = std::filesystem;
  const fs::path path(QFile::encodeName(file.fileName()).toStdString());
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  // remove() takes away a link itself, never what it points to.
  if (fs::is_regular_file(status) || fs::is_symlink(status)) fs::remove(path, error);
  return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | mode);
}

namespace {
const QString kPartPrefix = QStringLiteral(".velkor-");
const QString kPartSuffix = QStringLiteral(".part");
}  // namespace

QString partFileFor(const QString& path) {
  const QFileInfo f(path);
  const QByteArray id =
      QCryptographicHash::hash(f.fileName().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return f.path() + QLatin1Char('/') + kPartPrefix + QString::fromLatin1(id) + kPartSuffix;
}

bool publishPartFile(const QString& path) {
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(partFileFor(path)).toStdString(),
                          QFile::encodeName(path).toStdString(), error);
  return !error;
}

int removeStalePartFiles(const QString& folder) {
  int removed = 0;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({kPartPrefix + QLatin1Char('*') + kPartSuffix},
                                           QDir::Files | QDir::Hidden | QDir::System))
    removed += QFile::remove(dir.filePath(name)) ? 1 : 0;
  return removed;
}

int64_t freeBytesAt(const QString& folder) {
  // The folder may not exist yet: ask about the nearest folder that does.
  QFileInfo f(folder);
  while (!f.exists() && !f.isRoot() && f.absolutePath() != f.absoluteFilePath())
    f = QFileInfo(f.absolutePath());
  const QStorageInfo storage(f.absoluteFilePath());
  return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}
