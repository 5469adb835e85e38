#pragma once

#include <QStringList>

#include "rip/RunSettings.h"

// What the commands of velkor-cli share.

// The exit code of a command line that cannot be understood.
inline constexpr int kUsageError = 2;

// The usage of the whole program and of each command.
QString usageText();
QString ripUsage();
QString infoUsage();
QString lookupUsage();
QString verifyUsage();

// Prints a usage fault, naming what is wrong, and where help is; returns kUsageError.
int usageError(const QString& fault);

struct Options;
class IniFile;
// The fault of a command's drive options: both or neither of --drive and --image; empty
// when there is none.
QString driveOptionFault(const Options& options);

// Picks the drive of a command from "--drive N" or "--image PATH". Returns the drive
// number, or -1 after a message on stderr when none can be read.
int openDriveOption(const QString& driveArg, const QString& imageArg);

// "--settings INI" made this run's settings file (when given), then the drive of "--drive N"
// or "--image PATH" opened: the drive number, or -1 after a message on stderr.
int openSettingsAndDrive(const Options& options);

// The fault of "--offset N" or "--speed N"; empty when each is absent or right, and then
// reading holds the values given.
QString readingOptionFault(const Options& options, DriveReading& reading);
// What "--offset" and "--speed" did not give, from the values the settings file keeps for
// the drive.
void readSavedReading(const Options& options, const IniFile& ini, int drive, DriveReading& reading);

// Makes path the settings file of this run. False (after a message) when it names no
// regular file: a mistyped name must not quietly run with the defaults.
bool useSettingsFile(const QString& path);

// Text to stdout and stderr, in the terminal's encoding. Once stdout is closed (its reader
// gone), printOut writes nothing more and the work goes on.
void printOut(const QString& line);
void printErr(const QString& line);
