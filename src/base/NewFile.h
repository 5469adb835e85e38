#pragma once

#include <QFile>

// Opens file for writing as a new file of its own. Whatever stands at the name and is no
// folder (a leftover, a hard link to another file, a symbolic link planted there) is removed
// first, and the file is created exclusively, so a write never lands in a file elsewhere
// through a link, and a FIFO or device at the name fails instead of blocking. mode adds to
// WriteOnly (Unbuffered, say). False when the file cannot be made.
bool openNewFile(QFile& file, QIODevice::OpenMode mode = {});
