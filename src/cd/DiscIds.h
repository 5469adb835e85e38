#pragma once

// The identifiers by which outside databases know a disc, computed from its TOC.

#include <QString>
#include <cstdint>

struct CdToc;

// AccurateRip's key of a disc: sums over the audio tracks only, with the disc's own lead-out
// (on an enhanced CD the one after the data track), and the CDDB disc id.
struct AccurateRipDiscId {
  int audioTracks = 0;
  uint32_t id1 = 0;
  uint32_t id2 = 0;
  uint32_t id3 = 0;

  // "NNN-xxxxxxxx-xxxxxxxx-xxxxxxxx"; empty when the disc has no audio track.
  QString text() const;
};
AccurateRipDiscId accurateRipDiscId(const CdToc& toc);

// The MusicBrainz disc id (28 characters), over the disc's first session (an enhanced CD's
// data track is left out); empty when the disc has no audio track.
QString musicBrainzDiscId(const CdToc& toc);
// The same TOC as MusicBrainz's fuzzy lookup takes it: "first last leadout start…", every
// address + 150; empty when the disc has no audio track.
QString musicBrainzToc(const CdToc& toc);
