#pragma once

#include <QString>

// Gives the file's owner write permission, so a read-only file can take its tag.
// False when the file is missing, is no regular file of its own (a symbolic link at the name
// is refused, never followed: a tag is written into the file at the name or nowhere), or its
// permissions cannot be changed.
bool clearAttributes(const QString& path);
