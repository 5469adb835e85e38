#include "base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>

#include "base/TrimControl.h"

namespace {

const QString kLockName = QStringLiteral(".velkor.lock");
constexpr qsizetype kMaxHolderBytes = 256;

// What the holding run wrote into the lock file; another program's text, so cleaned.
QString readHolder(int fd) {
  char text[kMaxHolderBytes];
  const ssize_t n = ::pread(fd, text, sizeof text, 0);
  const QString holder =
      n > 0 ? trimControl(cleanOutsideText(QString::fromUtf8(text, static_cast<qsizetype>(n))))
            : QString();
  return holder.isEmpty() ? QCoreApplication::translate("FolderLock", "другая программа") : holder;
}

// The lock taken is on the file that still has the name: the run that held it removes it as it
// ends, and a run that opened it before then must not count its lock on the removed file.
bool stillNamed(int fd, const QString& path) {
  struct stat held {
  }, named{};
  return ::fstat(fd, &held) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

void FolderLock::unlock() {
  if (fd_ < 0) return;
  // Removed while still locked, so that no run takes a lock on a file about to go.
  ::unlink(QFile::encodeName(path_).constData());
  ::close(fd_);
  fd_ = -1;
}

FolderLock::Outcome FolderLock::lock(const QString& folder, const QString& holder, bool wait,
                                     const std::function<void(const QString&)>& waiting) {
  folder_ = folder;
  if (!QDir().mkpath(folder)) return Outcome::NoFolder;
  path_ = QDir(folder).filePath(kLockName);
  bool waited = false;
  for (;;) {
    const int fd = ::open(QFile::encodeName(path_).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    struct stat st {};
    if (fd < 0) return Outcome::NoLockFile;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return Outcome::NoLockFile;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      holder_ = readHolder(fd);
      if (errno != EWOULDBLOCK || !wait) {
        ::close(fd);
        return Outcome::Busy;
      }
      if (!waited && waiting) waiting(holder_);
      waited = true;
      if (::flock(fd, LOCK_EX) != 0) {
        ::close(fd);
        return Outcome::Busy;
      }
    }
    if (stillNamed(fd, path_)) {
      const QByteArray text = QStringLiteral("%1 (pid %2)\n").arg(holder).arg(::getpid()).toUtf8();
      // Who holds it is only told to a run refused: the lock holds without it.
      [[maybe_unused]] const bool told =
          ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), text.size(), 0) == text.size();
      fd_ = fd;
      holder_.clear();
      return Outcome::Locked;
    }
    ::close(fd);
  }
}

QString FolderLock::fault(Outcome outcome) const {
  const QString folder = QDir::toNativeSeparators(folder_);
  switch (outcome) {
    case Outcome::Locked:
      break;
    case Outcome::Busy:
      return QCoreApplication::translate("FolderLock", "В папку %1 уже пишет другой прогон: %2")
          .arg(folder, holder_);
    case Outcome::NoFolder:
      return QCoreApplication::translate("FolderLock", "Невозможно создать папку %1").arg(folder);
    case Outcome::NoLockFile:
      return QCoreApplication::translate("FolderLock", "Невозможно создать файл блокировки %1")
          .arg(QDir::toNativeSeparators(path_));
  }
  return {};
}
