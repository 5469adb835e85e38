#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "cddb/AccurateRip.h"

// Finding a drive's read offset with the AccurateRip database: the disc's first audio tracks
// are read once, with a margin on each side, their checksums taken at every shift within
// reach from memory, and the shifts tried from the offsets many drives have outward until
// the database confirms one on more than one track (a silent or very short track matches at
// many shifts). One engine for the command line and the drive information window.

// Samples tried each way from 0.
inline constexpr int kOffsetSearchReach = 1164;

// The order the shifts are tried in: offsets many drives have, then 0, ±1, ±2 … up to the
// reach, each once.
const std::vector<int>& offsetSearchOrder();

// A track's AccurateRip v1 checksum at every shift -margin … +margin (index shift + margin).
// samples: the track as the drive delivers it with margin samples more on each side (the
// track's sample j is samples[margin + j]); first/last: the disc's first/last audio track.
// One pass over the samples and one step per shift: v1 is a sum of sample × position, so
// moving the window by a sample changes it by what enters, what leaves and the window's sum.
std::vector<uint32_t> v1AtEveryShift(const std::vector<uint32_t>& samples, int margin, bool first,
                                     bool last);

struct OffsetSearchResult {
  enum Kind {
    Found,          // offset, confirmed on tracksMatched of tracksRead tracks
    NotConfirmed,   // no shift within reach confirmed on more than one track
    NotInDatabase,  // the database does not know the disc
    NotChecked,     // the database could not be asked (reason)
    TooFewTracks,   // fewer than two audio tracks: nothing could confirm a shift
    ReadFailed,     // a track could not be read whole (reason)
    Cancelled,
  };
  Kind kind = NotChecked;
  int offset = 0;
  int tracksMatched = 0;
  int tracksRead = 0;
  QString reason;
};

// What the search tells while it reads, and asks after each block: the track being read
// (counted among those the search reads), how many it reads at most, and that track's bytes
// done of total. A cancel stops it at once.
struct OffsetSearchHooks {
  std::function<void(int track, int tracks, int64_t done, int64_t total)> progress;
  std::function<bool()> cancelled;
};

// The audio tracks the search reads, 0-based: the disc's first three (fewer on a smaller disc).
std::vector<int> offsetSearchTracks(int drive);

// Asks the database about the disc in drive, then reads the search's tracks one by one,
// stopping as soon as a shift is confirmed.
OffsetSearchResult findReadOffset(int drive, const AccurateRipCheck& check,
                                  const OffsetSearchHooks& hooks = {});

// An offset as the user reads it: "+6", "-30", "0".
QString signedOffsetText(int offset);
// What became of the search, as one sentence.
QString offsetSearchText(const OffsetSearchResult& result);
