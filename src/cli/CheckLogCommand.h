#pragma once

#include <QStringList>

// velkor-cli check-log FILE: whether a rip log is as it was written (its last line, the
// SHA-256 of everything above, still holds). Returns the exit code: 0 unchanged, 1 changed,
// not a log of ours or not readable, 2 bad usage.
int checkLogCommand(const QStringList& args);
