#pragma once

#include <QString>

// Tag texts lose the characters with codes 0 to 32 (spaces and control characters) at their
// ends: TrimControlEnd at the end only, TrimControl at both ends. Other white space (such as
// a no-break space) is text and stays.
QString TrimControlEnd(const QString& text);
QString TrimControl(const QString& text);

// Gives the file's owner write permission, so a read-only file can take its tag.
// False when the file is missing or its permissions cannot be changed.
bool ClearAttributes(const QString& path);
