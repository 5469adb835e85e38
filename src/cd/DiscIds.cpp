/*
 * Derives disc identifiers from a TOC by two routes. The AccurateRip key sums over the audio
 * tracks and the disc's final lead-out, while both MusicBrainz forms first cut the TOC down to its
 * first session, so they agree on the tracks and lead-out they describe.
 */
#include "cd/DiscIds.h"

#include <discid/discid.h>

#include <memory>

#include "cd/CdDrive.h"

namespace {

// An enhanced CD's audio session ends this many sectors before its data track starts.
constexpr int32_t kSessionGapSectors = 11400;

// The tracks of the disc's first session (1-based numbers 1..last) and its lead-out, in
// LBA + 150: an enhanced CD's trailing data track lies in a second session.
struct FirstSession {
  int last = 0;
  int32_t leadout = 0;
};

// Returns false, leaving s untouched, when no track is audio. Only a data track directly after an
// audio track at the end is cut off; data tracks elsewhere stay counted.
bool firstSessionOf(const CdToc& toc, FirstSession& s) {
  const int n = static_cast<int>(toc.tracks.size());
  int audio = 0;
  for (const CdToc::Track& t : toc.tracks) audio += t.audio ? 1 : 0;
  if (audio == 0) return false;
  const bool enhanced = n > 1 && !toc.tracks[n - 1].audio && toc.tracks[n - 2].audio;
  s.last = enhanced ? n - 1 : n;
  // With the data track at sector 211400, the audio session ends at 200000 and the lead-out
  // becomes 200150.
  s.leadout =
      (enhanced ? toc.tracks[n - 1].lsn - kSessionGapSectors : toc.leadoutLsn) + kCdLeadInFrames;
  return true;
}

}  // namespace

QString AccurateRipDiscId::text() const {
  if (audioTracks <= 0) return {};
  return QStringLiteral("%1-%2-%3-%4")
      .arg(audioTracks, 3, 10, QLatin1Char('0'))
      .arg(id1, 8, 16, QLatin1Char('0'))
      .arg(id2, 8, 16, QLatin1Char('0'))
      .arg(id3, 8, 16, QLatin1Char('0'));
}

AccurateRipDiscId accurateRipDiscId(const CdToc& toc) {
  AccurateRipDiscId id;
  uint32_t k = 0;
  for (const CdToc::Track& t : toc.tracks) {
    if (!t.audio) continue;
    ++k;
    const auto start = static_cast<uint32_t>(t.lsn);
    id.id1 += start;
    // A start of 0 is weighted as 1. Tracks at 0 and 15000 with lead-out 30000 give id1 = 45000
    // and id2 = 1 + 30000 + 90000 = 120001.
    id.id2 += (start > 0 ? start : 1) * k;
  }
  id.audioTracks = static_cast<int>(k);
  const auto leadout = static_cast<uint32_t>(toc.leadoutLsn);
  id.id1 += leadout;
  id.id2 += leadout * (k + 1);
  // The first field of the CDDB query is the id in hex; text that does not parse leaves 0.
  id.id3 = toc.cddbQuery().section(QLatin1Char(' '), 0, 0).toUInt(nullptr, 16);
  return id;
}

QString musicBrainzDiscId(const CdToc& toc) {
  FirstSession s;
  if (!firstSessionOf(toc, s)) return {};
  // Slot 0 holds the lead-out and slots 1 to 99 the track starts, the layout discid_put expects.
  int offsets[100] = {};
  offsets[0] = s.leadout;
  for (int t = 1; t <= s.last; ++t) offsets[t] = toc.tracks[t - 1].lsn + kCdLeadInFrames;
  // The handle owns the id string, so the text is copied into a QString before the handle is freed
  // on return.
  const std::unique_ptr<DiscId, decltype(&discid_free)> disc(discid_new(), &discid_free);
  if (!disc || !discid_put(disc.get(), 1, s.last, offsets)) return {};
  return QString::fromLatin1(discid_get_id(disc.get()));
}

QString musicBrainzToc(const CdToc& toc) {
  FirstSession s;
  if (!firstSessionOf(toc, s)) return {};
  QString text = QStringLiteral("1 %1 %2").arg(s.last).arg(s.leadout);
  for (int t = 1; t <= s.last; ++t)
    text += QLatin1Char(' ') + QString::number(toc.tracks[t - 1].lsn + kCdLeadInFrames);
  return text;
}
