#include "base/NewFile.h"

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
