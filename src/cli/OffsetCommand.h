#pragma once

#include <QStringList>

// velkor-cli offset find: the drive's read offset found with the AccurateRip database, and
// kept as the drive's when asked.
int offsetCommand(const QStringList& args);
