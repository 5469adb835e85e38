#pragma once

#include <QStringList>

// Picks the drive of a command from "--drive N" or "--image PATH". Returns the drive
// number, or -1 after a message on stderr when none can be read.
int OpenDriveOption(const QString& driveArg, const QString& imageArg);

// Text to stdout and stderr, in the terminal's encoding.
void PrintOut(const QString& line);
void PrintErr(const QString& line);
