#pragma once

#include <QStringList>

// velkor-cli verify: reads every audio track without writing files and checks it against the
// AccurateRip database. Returns the exit code: 0 every track accurate, 1 a track mismatching
// or not read, 4 the disc not in the database or the server not reached, 2 bad usage.
int verifyCommand(const QStringList& args);
