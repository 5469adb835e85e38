/*
 * Plays a CD drive from memory: the table of contents, readiness and the faults to inject are set
 * by the test, and reads take their sound from pcm.
 */
#include "support/ScriptedDrive.h"

#include <cstring>

void ScriptedDrive::insertDisc(const std::vector<int>& trackSectors) {
  CdToc toc;
  int32_t lsn = 0;
  // {1000, -300, 500} starts tracks at 0, 1000 and 1300, the second as data, with the lead-out at
  // 1800.
  for (int s : trackSectors) {
    toc.tracks.push_back({lsn, s >= 0});
    lsn += std::abs(s);
  }
  toc.leadoutLsn = lsn;
  insertToc(toc);
}

void ScriptedDrive::insertToc(const CdToc& toc) {
  toc_ = toc;
  doorOpen_ = false;
  ready_ = true;
}

bool ScriptedDrive::readToc(CdToc& toc) {
  toc = toc_;
  return ready_ && !toc_.tracks.empty();
}

bool ScriptedDrive::readAudio(int32_t lsn, uint32_t count, uint8_t* buffer) {
  if (!ready_) return false;
  // A read fails if it reaches sector failFrom_; one ending just before it succeeds.
  if (failFrom_ >= 0 && lsn + static_cast<int32_t>(count) > failFrom_) return false;
  const qint64 begin = static_cast<qint64>(lsn) * kCdSectorBytes;
  const qint64 bytes = static_cast<qint64>(count) * kCdSectorBytes;
  std::memset(buffer, 0, bytes);
  for (int32_t s = lsn; s < lsn + static_cast<int32_t>(count); ++s)
    if (s >= damagedFrom_ && s < damagedFrom_ + damagedCount_) ++damagedSeen_;
  // Past the end of pcm the buffer keeps its zeros, which is silence.
  if (begin < pcm.size())
    std::memcpy(buffer, pcm.constData() + begin, std::min<qint64>(bytes, pcm.size() - begin));
  if (garbled_ >= lsn && garbled_ < lsn + static_cast<int32_t>(count) &&
      (garbleTimes_ < 0 || garbledReads_ < garbleTimes_))
    buffer[(garbled_ - lsn) * kCdSectorBytes + 100] ^= static_cast<uint8_t>(1 + garbledReads_++);
  return true;
}
