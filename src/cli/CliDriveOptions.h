#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "rip/RunSettings.h"

// The options that pick the disc and how it is read, and the settings file's.

struct Options;
class IniFile;

enum class CliCommand;

// The start of each command that reads a disc: with "-h" or "--help" it prints the command's
// usage; else it reads args into options, needs --drive or --image, and asks more (when
// given) for a further fault. Returns the command's exit code when it ends here: 0 after
// the help, kUsageError after a fault; none when the command goes on.
std::optional<int> readDiscCommand(CliCommand command, const QStringList& args, Options& options,
                                   const std::function<QString()>& more = {});

// Picks the drive of a command from "--drive N" or "--image PATH". Returns the drive
// number, or -1 after a message on stderr when none can be read.
int openDriveOption(const Options& options);

// Makes path the settings file of this run. False (after a message) when it names no
// regular file: a mistyped name must not quietly run with the defaults.
bool useSettingsFile(const QString& path);

// "--settings INI" made this run's settings file (when given): false after a message when
// it cannot be. A settings file with UTF-8 text in it is warned of on stderr.
bool useSettingsOption(const Options& options);

// "--settings INI" made this run's settings file (when given), then the drive of "--drive N"
// or "--image PATH" opened: the drive number, or -1 after a message on stderr.
int openSettingsAndDrive(const Options& options);

// The fault of "--offset N", "--speed N" or "--secure MODE"; empty when each is absent or
// right, and then reading holds the values given.
QString readingOptionFault(const Options& options, DriveReading& reading);
// What "--offset" and "--speed" did not give, from the values the settings file keeps for
// the drive.
void readSavedReading(const Options& options, const IniFile& ini, int drive, DriveReading& reading);
