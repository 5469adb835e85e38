#pragma once

#include <QStringList>

// velkor-cli rip ...: one ripping run without windows. Returns the exit code: 0 no error,
// 1 errors, 2 bad usage. Stopped by SIGINT, SIGTERM or SIGHUP, it ends the process by that
// signal instead of returning.
int ripCommand(const QStringList& args);
