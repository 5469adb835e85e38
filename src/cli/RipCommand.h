#pragma once

#include <QStringList>

// velkor-cli rip ...: one ripping run without windows. Returns the exit code: 0 no error,
// 1 errors, 3 stopped, 2 bad usage.
int ripCommand(const QStringList& args);
