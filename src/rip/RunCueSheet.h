#pragma once

#include <vector>

#include "base/FinalReport.h"
#include "base/TrackTable.h"
#include "rip/RipLists.h"
#include "rip/RunLog.h"
#include "rip/RunSettings.h"

// Writes the album's cue sheet "<artist> - <album>.cue" (UTF-8) beside its log, through a part
// file and a rename: one FILE per written track of the archive output (FLAC when the run
// writes it, else MP3, else its first output), with the disc's catalogue number and each
// track's texts, ISRC, flags and pregap. encoded holds each output's statuses. A sheet that
// cannot be written is an error line of report.
void writeRunCueSheet(int drive, const TrackTable& table, const RipLists& l,
                      const std::vector<RunOutput>& outputs,
                      const std::vector<std::vector<EncodeStatus>>& encoded,
                      const std::vector<KeptTrack>& kept, FinalReport& report);
