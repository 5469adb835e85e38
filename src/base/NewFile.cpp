/*
 * Creates, fills and publishes output files so that a final name gets its new content in one
 * rename. A writer opens the name from partFileFor with openNewFile, writes and closes it, then
 * calls publishPartFile; writeWholeFile does all of this for bytes in memory, and copyToPartFile
 * starts from an existing file. The rest opens regular files without following links, puts write
 * errors into words and tells the free space.
 */
#include "base/NewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <cerrno>
#include <filesystem>

bool openNewFile(QFile& file, QIODevice::OpenMode mode) {
  namespace fs = std::filesystem;
  const fs::path path(QFile::encodeName(file.fileName()).toStdString());
  std::error_code error;
  // The error is not looked at: where the look-up or the removal fails, the exclusive open below
  // fails too if something still stands at the name.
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
  // Drawn once per process: two programs writing one name never meet in one part file.
  static const QByteArray process = QByteArray::number(QRandomGenerator::system()->generate64());
  // Just the file name is hashed, as the part file lies in the same folder anyway. The name is 29
  // characters whatever the length of path: 8 of prefix, 16 hex digits and 5 of suffix.
  const QFileInfo f(path);
  const QByteArray id =
      QCryptographicHash::hash(process + '/' + f.fileName().toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  return f.path() + QLatin1Char('/') + kPartPrefix + QString::fromLatin1(id) + kPartSuffix;
}

// The part file must be closed or flushed first, or bytes still buffered are missing under the
// final name.
bool publishPartFile(const QString& path) {
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(partFileFor(path)).toStdString(),
                          QFile::encodeName(path).toStdString(), error);
  return !error;
}

// Matches prefix and suffix alone, since the random number of a killed run is lost. A part file
// still being written in folder matches as well, so call this before any output there begins.
int removeStalePartFiles(const QString& folder) {
  int removed = 0;
  const QDir dir(folder);
  // Hidden is needed because the names start with a dot.
  for (const QString& name : dir.entryList({kPartPrefix + QLatin1Char('*') + kPartSuffix},
                                           QDir::Files | QDir::Hidden | QDir::System))
    removed += QFile::remove(dir.filePath(name)) ? 1 : 0;
  return removed;
}

bool isRegularFile(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode) {
  // ReadWrite holds both bits and gives O_RDWR. Without O_CREAT, a missing file fails rather than
  // being made.
  const int access =
      mode & QIODevice::WriteOnly ? (mode & QIODevice::ReadOnly ? O_RDWR : O_WRONLY) : O_RDONLY;
  // O_NONBLOCK: a FIFO at the name must not hang the open; a regular file ignores it.
  const int fd =
      ::open(QFile::encodeName(path).constData(), access | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // Asks about the open descriptor, not the name, so the file checked is the very one that is
  // used. O_NONBLOCK has done its work by then and is taken off; from a successful file.open on,
  // file owns the descriptor.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
      !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

bool copyToPartFile(const QString& path) {
  QFile source;
  QFile part(partFileFor(path));
  if (!openRegularFile(source, path, QIODevice::ReadOnly) || !openNewFile(part)) return false;
  constexpr qint64 kBlock = 1 << 20;
  bool ok = true;
  while (ok && !source.atEnd()) {
    // An empty block before the end is a read error; taking it as a failure also keeps the loop
    // from running for ever. An empty source skips the loop and gives an empty part file.
    const QByteArray block = source.read(kBlock);
    ok = !block.isEmpty() && part.write(block) == block.size();
  }
  // QFile buffers, so a full disk may show only here; close() returns nothing that would tell.
  ok = ok && part.flush();
  part.close();
  if (!ok) part.remove();
  return ok;
}

qint64 CheckedFile::writeData(const char* data, qint64 length) {
  // Cleared so that an older error is not taken for this one. A short write that sets no errno
  // counts as EIO, and a later good write does not clear writeError_.
  errno = 0;
  const qint64 written = QFile::writeData(data, length);
  if (written < length) writeError_ = errno ? errno : EIO;
  return written;
}

QString writeErrorCause(int error) {
  switch (error) {
    case ENOSPC:
      return QCoreApplication::translate("NewFile", "на диске нет места");
    case EDQUOT:
      return QCoreApplication::translate("NewFile", "исчерпана дисковая квота");
    case EFBIG:
      return QCoreApplication::translate("NewFile", "файл больше, чем позволяет система");
    case EROFS:
      return QCoreApplication::translate("NewFile", "диск открыт только для чтения");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("NewFile", "нет прав на запись");
    case EIO:
      return QCoreApplication::translate("NewFile", "ошибка ввода-вывода");
    default:
      return QCoreApplication::translate("NewFile", "системная ошибка %1").arg(error);
  }
}

bool isWriteFailure(int error) {
  // The same seven errors that writeErrorCause has words for; keep the two lists together.
  return error == ENOSPC || error == EDQUOT || error == EFBIG || error == EROFS ||
         error == EACCES || error == EPERM || error == EIO;
}

int64_t freeBytesAt(const QString& folder) {
  // The folder may not exist yet: ask about the nearest folder that does.
  QFileInfo f(folder);
  // With only /a existing, /a/b/c is asked about as /a. The loop also ends where a path is its own
  // parent.
  while (!f.exists() && !f.isRoot() && f.absolutePath() != f.absoluteFilePath())
    f = QFileInfo(f.absolutePath());
  const QStorageInfo storage(f.absoluteFilePath());
  return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

int writeWholeFile(const QString& path, const QByteArray& bytes) {
  CheckedFile f(partFileFor(path));
  // Unbuffered, so that write() itself meets the disk's error instead of a later flush.
  if (!openNewFile(f, QIODevice::Unbuffered) || f.write(bytes) != bytes.size()) {
    // No write error means that the open failed, so errno tells why. It is taken before close and
    // remove, which may change it.
    const int error = f.writeError() ? f.writeError() : errno;
    f.close();
    f.remove();
    return error ? error : EIO;
  }
  f.close();
  if (publishPartFile(path)) return 0;
  const int error = errno ? errno : EIO;
  QFile::remove(partFileFor(path));
  return error;
}
