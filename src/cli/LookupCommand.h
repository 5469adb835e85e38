#pragma once

#include <QStringList>
#include <optional>

#include "cddb/DiscLookup.h"

struct Options;
class TrackTable;

// What a command asks of the lookup: the source (the settings file's when none) and the
// candidate to take, counted from 1 in the order of fit (0: the first).
struct CliLookupChoice {
  std::optional<LookupSource> source;
  int pick = 0;
};
// Reads "--source cddb|musicbrainz|musicbrainz,cddb" and "--pick K" of o. Returns the fault,
// or an empty text.
QString cliLookupFault(const Options& o, CliLookupChoice& choice);

// Looks the disc in drive up with the settings file's servers and proxy, filling the names
// and the table (which fillTrackTable made). On failure prints the message, or the exchange
// error's own text, on stderr and returns false.
bool lookupForCli(int drive, const CliLookupChoice& choice, TrackTable& table, DiscNames& names);

// velkor-cli lookup (--drive N | --image PATH) [--source S] [--list | --pick K]
// [--settings INI]: prints the artist, the album and one title per track, each on its own
// line; with --list one tab-separated line per candidate instead. Returns 0, 1 when the
// lookup fails, 2 for bad usage.
int lookupCommand(const QStringList& args);
