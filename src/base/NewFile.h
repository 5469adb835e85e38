#pragma once

#include <QFile>
#include <cstdint>

// Opens file for writing as a new file of its own. Whatever stands at the name and is no
// folder (a leftover, a hard link to another file, a symbolic link planted there) is removed
// first, and the file is created exclusively, so a write never lands in a file elsewhere
// through a link, and a FIFO or device at the name fails instead of blocking. mode adds to
// WriteOnly (Unbuffered, say). False when the file cannot be made.
bool openNewFile(QFile& file, QIODevice::OpenMode mode = {});

// Outputs are written to a part file in their own folder and replace their final name only
// when whole, so a kill or a failure never leaves a cut file under that name. The part file
// of path: hidden, short (it fits beside a name of the longest length), the same for the
// same path within this process, and private to it: the name mixes in a random number the
// process drew at its start, so no other program, and no other run of ours, writes to it.
QString partFileFor(const QString& path);
// Renames path's part file over path in one step (a link at path is replaced itself, never
// followed). False when that fails; the part file is then left.
bool publishPartFile(const QString& path);
// Removes the part files a killed run left in folder. Returns how many.
int removeStalePartFiles(const QString& folder);

// path is a regular file itself: not missing, and no symbolic link (whatever it points to),
// folder, FIFO or device.
bool isRegularFile(const QString& path);
// Opens the regular file path for mode, never through a symbolic link at its name (the open
// fails on one, so a link planted between a check and the open is refused too).
bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode);
// Copies the regular file path into its part file (a new file of its own), so that it can be
// changed there and published whole. False, with no part file left, when that fails.
bool copyToPartFile(const QString& path);

// A file that remembers why its last write failed: the system's error number (ENOSPC …),
// taken as the write returned, before anything else can change it.
class CheckedFile : public QFile {
 public:
  using QFile::QFile;
  int writeError() const { return writeError_; }

 protected:
  qint64 writeData(const char* data, qint64 length) override;

 private:
  int writeError_ = 0;
};

// Writes bytes as path's part file, then renames it over path; the system's error number when
// either fails (the part file then removed), else 0.
int writeWholeFile(const QString& path, const QByteArray& bytes);

// Why a write failed, in words, for the system's error number (ENOSPC: "на диске нет места").
QString writeErrorCause(int error);
// error is one a write meets (a full disk, a quota, a file too large, a read-only or failing
// disk, no permission), not one left behind by something else.
bool isWriteFailure(int error);

// Free bytes of the file system holding folder (or its nearest existing parent); -1 when it
// cannot be told.
int64_t freeBytesAt(const QString& folder);
