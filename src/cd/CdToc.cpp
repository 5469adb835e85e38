/*
 * Derives track lengths and the CDDB query from a disc's table of contents, and checks it. Only
 * valid() tests the order of the addresses; the other two calculate from them as they stand.
 */
#include "cd/CdDrive.h"

int32_t CdToc::trackSectors(int i) const {
  if (i < 0 || i >= static_cast<int>(tracks.size())) return 0;
  const int32_t end = i + 1 < static_cast<int>(tracks.size()) ? tracks[i + 1].lsn : leadoutLsn;
  return end - tracks[i].lsn;
}

bool CdToc::valid() const {
  if (tracks.empty() || tracks.front().lsn < 0 || leadoutLsn > kCdMaxLsn) return false;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const int32_t end = i + 1 < tracks.size() ? tracks[i + 1].lsn : leadoutLsn;
    // Equal addresses fail too, so each track of a valid disc has at least one sector.
    if (end <= tracks[i].lsn) return false;
  }
  return true;
}

QString CdToc::cddbQuery() const {
  // The freedb disc id: digit sums of each track's start second, the playing time in
  // seconds and the track count, over offsets that include the 150-frame lead-in.
  auto digitSum = [](int32_t n) {
    int s = 0;
    for (; n > 0; n /= 10) s += n % 10;
    return s;
  };
  uint32_t sum = 0;
  QString offsets;
  for (const Track& t : tracks) {
    const int32_t frames = t.lsn + kCdLeadInFrames;
    sum += digitSum(frames / 75);
    offsets += QLatin1Char(' ') + QString::number(frames);
  }
  const int32_t totalSeconds = (leadoutLsn + kCdLeadInFrames) / 75;
  const int32_t firstSeconds = tracks.empty() ? 0 : (tracks.front().lsn + kCdLeadInFrames) / 75;
  // One track at LSN 0, lead-out at 4350: digit sum 2, 60 - 2 = 58 seconds (3a), 1 track, giving
  // "02003a01 1 150 60".
  const uint32_t id = ((sum % 255) << 24) |
                      (static_cast<uint32_t>(totalSeconds - firstSeconds) << 8) |
                      static_cast<uint32_t>(tracks.size());
  return QStringLiteral("%1 %2%3 %4")
      .arg(id, 8, 16, QLatin1Char('0'))
      .arg(tracks.size())
      .arg(offsets)
      .arg(totalSeconds);
}
