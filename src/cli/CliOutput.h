#pragma once

#include <QString>

// What velkor-cli writes to its standard output and error.

// The exit code of a command line that cannot be understood.
inline constexpr int kUsageError = 2;

// Text to stdout and stderr, in the terminal's encoding. Once stdout is closed (its reader
// gone), printOut writes nothing more and the work goes on.
void printOut(const QString& line);
void printErr(const QString& line);

// Prints a usage fault, naming what is wrong, and where help is; returns kUsageError.
int usageError(const QString& fault);
