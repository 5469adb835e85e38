#pragma once

#include <QStringList>

// velkor-cli drives: one line per drive, its number and description separated by a tab.
// Returns the exit code: 0, or 2 for bad usage.
int drivesCommand(const QStringList& args);

// velkor-cli info (--drive N | --image PATH): the track table (number, title, length), the
// disc's CD-Text names and its ids. Returns the exit code: 0, or 2 for bad usage or a drive
// that cannot be read.
int infoCommand(const QStringList& args);
