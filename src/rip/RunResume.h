#pragma once

#include <QStringList>
#include <vector>

#include "base/TrackTable.h"
#include "rip/RunLog.h"
#include "rip/RunSettings.h"

// What a resumed run takes over from its folder: the tracks an earlier run finished, which it
// keeps, and a report line for each track whose file was there but is ripped again, saying
// why.
struct ResumePlan {
  std::vector<KeptTrack> kept;
  QStringList redone;
};

// Unticks the ticked rows of table (and passes over the hidden track, when the run rips it)
// whose files an earlier run into folder finished, as the log
// of the album there shows: written from this disc (the same disc ids) with the same encoder,
// processing and read offset settings, without an error, under the name the run would give it
// now, and still a regular file (not a link) for every output. Rows that share a name (the run
// tells them apart by " (2)" in the order of the rows it rips) stay ticked, since leaving one
// out would move the names of the others.
ResumePlan planResume(int drive, TrackTable& table, const RunSettings& settings,
                      const QString& folder);
