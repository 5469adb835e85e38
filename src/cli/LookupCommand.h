#pragma once

#include <QStringList>

#include "cddb/CddbLookup.h"

class TrackTable;

// Looks the disc in drive up with the settings file's CDDB server and proxy, filling the
// names and the table (which fillTrackTable made). On failure prints the numbered message,
// or the exchange error's own text, on stderr and returns false.
bool lookupForCli(int drive, TrackTable& table, DiscNames& names);

// velkor-cli lookup (--drive N | --image PATH) [--settings INI]: prints the artist, the
// album and one title per track, each on its own line. Returns 0, 1 when the lookup fails,
// 2 for bad usage.
int lookupCommand(const QStringList& args);
