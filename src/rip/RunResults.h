#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "base/TrackTable.h"
#include "rip/RipLists.h"

// What one track of a run came to, as the track table shows it after the run.
struct TrackResult {
  enum Kind {
    Accurate,  // written, and AccurateRip knows its checksum
    Written,   // written; nothing proved or disproved it
    Mismatch,  // written, but AccurateRip knows other checksums for it
    Failed,    // not written, or read with losses
  };
  int row = 0;
  Kind kind = Failed;
  QString text;  // the result, its AccurateRip verdict and its CRC, one per line
};

// The outcome of a run at a glance: the counts the report window shows above the report, each
// track's result, and where the run left its files.
struct RunResults {
  int tracks = 0;        // audio tracks the run took on
  int written = 0;       // of them, those written whole
  bool checked = false;  // AccurateRip was asked (or its check was turned off)
  int accurate = 0;
  int lowestConfidence = 0;  // the least confidence among the accurate tracks
  int notInDatabase = 0;
  int errors = 0;
  bool stopped = false;
  std::vector<TrackResult> results;
  QString folder;  // the folder of the album's files; empty when none was written
  QString log;     // the run's log; empty when none was written

  // One sentence for the whole run, and the counts, one text per line.
  QString headline() const;
  QStringList countLines() const;
};

// The results of the run that worked with lists on table, its report counting errors.
RunResults runResults(const TrackTable& table, const RipLists& lists, int errors);
