/*
 * Finds a drive's read offset by asking AccurateRip about the disc, then reading a few audio
 * tracks with spare samples on both sides. Each track read is reduced to one yes or no per shift,
 * so the next track may overwrite its samples. After each track the shifts are gone through in a
 * fixed order, and the first that at least two tracks agree on ends the search. Checksums and
 * matches share one index, shift plus kOffsetSearchReach. The outcome is turned into text for the
 * user separately.
 */
#include "cddb/OffsetSearch.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

#include "base/Translations.h"
#include "cd/BASSCD.h"
#include "cd/TrackCapture.h"

namespace {

// Read offsets many drives have, tried before the rest. v2 (whose high halves do not slide)
// is taken at these only; v1 at every shift.
constexpr int kCommonOffsets[] = {6,   667, 48,  102, 30,  -30, 0,   12,  97,  103,  116,
                                  120, 594, 618, 676, 685, 691, 702, 704, 738, -472, -582};

// Tracks read at most: two that agree confirm a shift, a third stands in for one that cannot.
constexpr int kTracksRead = 3;

// What the search knows of one track read: whether the database confirms it at each shift.
struct TrackMatches {
  std::vector<bool> atShift;  // index shift + kOffsetSearchReach
};

bool isCommon(int shift) {
  return std::find(std::begin(kCommonOffsets), std::end(kCommonOffsets), shift) !=
         std::end(kCommonOffsets);
}

// Needs samples to hold the track plus kOffsetSearchReach words on each side, since the windows of
// the outermost shifts begin at the first word and end at the last.
TrackMatches matchEveryShift(const std::vector<uint32_t>& samples, bool first, bool last,
                             const AccurateRipLookup& lookup, int track) {
  const int reach = kOffsetSearchReach;
  const std::vector<uint32_t> v1 = v1AtEveryShift(samples, reach, first, last);
  const int64_t frames = static_cast<int64_t>(samples.size()) - 2 * reach;
  TrackMatches m;
  m.atShift.resize(v1.size());
  for (int shift = -reach; shift <= reach; ++shift) {
    TrackChecksums sums{0, v1[shift + reach], 0};  // v2 0: not taken at this shift
    if (isCommon(shift)) {
      ChecksumMeter meter(frames, first, last);
      // The window of a shift starts that many words after the track's own start: with a reach of
      // 1164, shift 6 starts at word 1170 and shift -582 at word 582. A sample is one 32-bit word,
      // hence the 4 bytes per frame.
      meter.measure(reinterpret_cast<const uint8_t*>(samples.data() + reach + shift),
                    static_cast<size_t>(frames) * 4);
      // Replaces the v1 taken from the table too, so all the checksums matched here come from one
      // measurement.
      sums = meter.checksums();
    }
    m.atShift[shift + reach] =
        matchAccurateRip(lookup, track, sums).kind == AccurateRipVerdict::Accurate;
  }
  return m;
}

// The first shift in the search's order that more than one track confirms.
bool confirmedShift(const std::vector<TrackMatches>& tracks, OffsetSearchResult& result) {
  for (const int shift : offsetSearchOrder()) {
    // A single track is never enough, so the call after the first track cannot succeed. With two
    // shifts confirmed equally well, the one earlier in the order wins, which is why the order
    // matters for silent tracks.
    const int matched =
        static_cast<int>(std::count_if(tracks.begin(), tracks.end(), [&](const TrackMatches& t) {
          return t.atShift[shift + kOffsetSearchReach];
        }));
    if (matched < 2) continue;
    result.kind = OffsetSearchResult::Found;
    result.offset = shift;
    result.tracksMatched = matched;
    return true;
  }
  return false;
}

}  // namespace

// Built once, on the first call. Each entry must lie within the reach, because confirmedShift uses
// it as an index into atShift without a check; a common offset beyond 1164 would break that.
const std::vector<int>& offsetSearchOrder() {
  static const std::vector<int> order = [] {
    std::vector<int> o(std::begin(kCommonOffsets), std::end(kCommonOffsets));
    // Skips what is already listed: 0 is among the common offsets, so the first shifts added are
    // 1, -1, 2, -2, and at distance 6 only -6 is added.
    for (int d = 0; d <= kOffsetSearchReach; ++d)
      for (const int shift : {d, -d})
        if (std::find(o.begin(), o.end(), shift) == o.end()) o.push_back(shift);
    return o;
  }();
  return order;
}

std::vector<uint32_t> v1AtEveryShift(const std::vector<uint32_t>& samples, int margin, bool first,
                                     bool last) {
  const int64_t m = static_cast<int64_t>(samples.size()) - 2 * int64_t{margin};
  std::vector<uint32_t> v1(2 * static_cast<size_t>(margin) + 1, 0);
  // Counted positions a … b of the track (from 1); x(n) is the word at position n of the
  // track unshifted, n from 1 - margin to m + margin.
  const int64_t a = first ? kAccurateRipSkipFrames : 1;
  const int64_t b = last ? m - kAccurateRipSkipFrames : m;
  // A track with nothing left to count keeps a zero for each shift, and no sample is touched.
  if (m <= 0 || a > b) return v1;
  const auto x = [&](int64_t n) { return samples[static_cast<size_t>(margin + n - 1)]; };
  // At shift k the word at position i is x(k + i): v1(k) = Σ i·x(k+i), t(k) = Σ x(k+i).
  uint32_t v = 0, t = 0;
  for (int64_t i = a; i <= b; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, so the additions and subtractions of the sliding step
    // stay exact however often the sums overflow.
    v += static_cast<uint32_t>(i) * x(-margin + i);
    t += x(-margin + i);
  }
  v1[0] = v;
  // v1(k+1) = v1(k) - a·x(k+a) + (b+1)·x(k+b+1) - t(k+1), t(k+1) = t(k) - x(k+a) + x(k+b+1).
  for (int64_t k = -margin; k < margin; ++k) {
    const uint32_t leaving = x(k + a), entering = x(k + b + 1);
    // t has to move first, as the next line subtracts the sum of the new window. Samples 5, 1, 2,
    // 3, 4 with margin 1 and no skipped ends start at v = 5 + 2 + 6 = 13, t = 8; then 5 leaves and
    // 3 enters, so t = 6 and v = 13 + 4·3 - 5 - 6 = 14, which is 1·1 + 2·2 + 3·3.
    t += entering - leaving;
    v += static_cast<uint32_t>(b + 1) * entering - static_cast<uint32_t>(a) * leaving - t;
    v1[static_cast<size_t>(k + 1 + margin)] = v;
  }
  return v1;
}

std::vector<int> offsetSearchTracks(int drive) {
  std::vector<int> tracks;
  for (int t = 0; t < BASS_CD_GetTracks(drive) && tracks.size() < static_cast<size_t>(kTracksRead);
       ++t)
    if (BASS_CD_GetTrackLength(drive, t) >= 0) tracks.push_back(t);
  return tracks;
}

OffsetSearchResult findReadOffset(int drive, const AccurateRipCheck& check,
                                  const OffsetSearchHooks& hooks) {
  OffsetSearchResult result;
  const std::vector<int> tracks = offsetSearchTracks(drive);
  if (tracks.size() < 2) {
    result.kind = OffsetSearchResult::TooFewTracks;
    return result;
  }
  AccurateRipDiscId disc;
  accurateRipDiscIdFromText(BASS_CD_GetID(drive, BASS_CDID_ACCURATERIP), disc);
  // Asked before any track is read, so a disc that cannot be checked costs no reading time.
  const AccurateRipLookup lookup =
      lookupAccurateRip(check.settings.server, disc, check.connection, check.limits);
  if (lookup.kind != AccurateRipLookup::Found) {
    result.kind = lookup.kind == AccurateRipLookup::NotInDatabase
                      ? OffsetSearchResult::NotInDatabase
                      : OffsetSearchResult::NotChecked;
    result.reason = lookup.reason;
    return result;
  }
  // Taken over the whole disc, not just the tracks to be read: with five audio tracks none of the
  // three read is the last, with two the second is.
  int lastAudio = -1;
  for (int t = 0; t < BASS_CD_GetTracks(drive); ++t)
    if (BASS_CD_GetTrackLength(drive, t) >= 0) lastAudio = t;
  const int count = static_cast<int>(tracks.size());
  std::vector<TrackMatches> read;
  std::vector<uint32_t> samples;
  for (int k = 0; k < count; ++k) {
    CaptureHooks capture;
    // Calling an empty std::function throws, so the forwarding lambda is set only when the caller
    // wants progress.
    if (hooks.progress)
      capture.progress = [&](int64_t done, int64_t total) {
        hooks.progress(k, count, done, total);
      };
    capture.cancelled = hooks.cancelled;
    const CaptureOutcome outcome =
        readTrackWithMargin(drive, tracks[k], kOffsetSearchReach, samples, capture);
    result.tracksRead = k + 1;
    if (outcome.status == CaptureStatus::Cancelled) {
      result.kind = OffsetSearchResult::Cancelled;
      return result;
    }
    if (outcome.status != CaptureStatus::Done) {
      result.kind = OffsetSearchResult::ReadFailed;
      result.reason = captureMessage(outcome, tracks[k], installedLocale());
      return result;
    }
    // k is both the place in the search and the place among the disc's audio tracks, as
    // offsetSearchTracks takes them from the start without gaps.
    read.push_back(matchEveryShift(samples, k == 0, tracks[k] == lastAudio, lookup, k));
    if (confirmedShift(read, result)) return result;
  }
  result.kind = OffsetSearchResult::NotConfirmed;
  return result;
}

// Only a positive number needs its sign added; QString::number writes the minus itself.
QString signedOffsetText(int offset) {
  return offset > 0 ? QStringLiteral("+%1").arg(offset) : QString::number(offset);
}

// A failed read already carries its full message in reason, so it is passed on as it is. Cancelled
// leaves the switch for the final return.
QString offsetSearchText(const OffsetSearchResult& r) {
  switch (r.kind) {
    case OffsetSearchResult::Found:
      return QCoreApplication::translate(
                 "OffsetSearch", "Смещение чтения: %1 (AccurateRip подтвердил дорожек: %2 из %3)")
          .arg(signedOffsetText(r.offset))
          .arg(r.tracksMatched)
          .arg(r.tracksRead);
    case OffsetSearchResult::NotConfirmed:
      return QCoreApplication::translate("OffsetSearch",
                                         "Смещение не найдено: ни при одном смещении от %1 до %2 "
                                         "AccurateRip не подтвердил больше одной дорожки")
          .arg(signedOffsetText(-kOffsetSearchReach), signedOffsetText(kOffsetSearchReach));
    case OffsetSearchResult::NotInDatabase:
      return QCoreApplication::translate(
          "OffsetSearch",
          "Диска нет в базе AccurateRip: смещение ищется по диску, который в ней есть");
    case OffsetSearchResult::NotChecked:
      return QCoreApplication::translate("OffsetSearch", "AccurateRip не ответил: %1")
          .arg(r.reason);
    case OffsetSearchResult::TooFewTracks:
      return QCoreApplication::translate(
          "OffsetSearch", "Для поиска смещения нужен диск хотя бы с двумя аудио-дорожками");
    case OffsetSearchResult::ReadFailed:
      return r.reason;
    case OffsetSearchResult::Cancelled:
      break;
  }
  return QCoreApplication::translate("OffsetSearch", "Поиск смещения прерван");
}
