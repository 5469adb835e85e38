#pragma once

#include <QStringList>

// What the commands of velkor-cli share.

// The exit code of a command line that cannot be understood.
inline constexpr int kUsageError = 2;

// The value after an option, or a null text when the option is absent.
QString optionValue(const QStringList& args, const QString& name);

// Picks the drive of a command from "--drive N" or "--image PATH". Returns the drive
// number, or -1 after a message on stderr when none can be read.
int openDriveOption(const QString& driveArg, const QString& imageArg);

// Text to stdout and stderr, in the terminal's encoding.
void printOut(const QString& line);
void printErr(const QString& line);
