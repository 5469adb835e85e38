#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// What a disc carries beside its TOC: the media catalogue number, and per track its ISRC,
// its flags and where its pregap (index 0) starts. Codes that are not well formed are left
// out, so whatever holds them can be written into a tag or a sheet as it is.
struct TrackDetails {
  QString isrc;  // 12 characters, e.g. "RUA0B2600012"; empty when none
  bool preEmphasis = false;
  bool copyPermitted = false;  // the DCP flag
  int32_t pregapSectors = 0;   // of index 0, just before the track's own start
};
struct DiscDetails {
  QString catalog;                   // the media catalogue number, 13 digits; empty when none
  std::vector<TrackDetails> tracks;  // one per track of the TOC, or none at all
};
// A media catalogue number of 13 digits, and an ISRC: country and owner of five letters or
// digits, the year of two digits and five digits.
bool validCatalog(const QString& code);
bool validIsrc(const QString& code);
// The flags as a CUE sheet's FLAGS line lists them: "PRE DCP", "PRE", "DCP" or empty.
QString cueFlags(bool preEmphasis, bool copyPermitted);

// A count of sectors as a CUE sheet writes a time: "mm:ss:ff", 75 frames a second.
QString msfText(int64_t sectors);
