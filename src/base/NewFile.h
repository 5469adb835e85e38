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
// same path.
QString partFileFor(const QString& path);
// Renames path's part file over path in one step (a link at path is replaced itself, never
// followed). False when that fails; the part file is then left.
bool publishPartFile(const QString& path);
// Removes the part files a killed run left in folder. Returns how many.
int removeStalePartFiles(const QString& folder);

// Free bytes of the file system holding folder (or its nearest existing parent); -1 when it
// cannot be told.
int64_t freeBytesAt(const QString& folder);
