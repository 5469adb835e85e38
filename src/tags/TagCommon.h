#pragma once

#include <QString>

// Gives the file's owner write permission, so a read-only file can take its tag.
// False when the file is missing or its permissions cannot be changed.
bool clearAttributes(const QString& path);
