/*
 * Turns a track's byte positions into sector reads of the drive, and keeps the table that gives
 * streams their handles. Stream::read advances readPos through silence, whole sectors and parts of
 * sectors; keepPace then compares readPos with the time since the first read.
 */
#include "cd/Streams.h"

#include <cstring>
#include <map>
#include <thread>

#include "cd/CdDrive.h"

Stream::~Stream() {
  const auto lock = CdDrives::lock();
  // Reset here, not left to the member's own destruction, which would come after the lock is
  // released.
  drive.reset();
}

uint64_t Stream::length() const {
  return static_cast<uint64_t>(sectors) * kCdSectorBytes + extraBytes;
}

int32_t Stream::read(uint8_t* out, uint32_t n) {
  const uint64_t left = length() - readPos;
  if (n > left) n = static_cast<uint32_t>(left);
  if (n == 0) return 0;
  if (!firstRead) firstRead = std::chrono::steady_clock::now();
  uint32_t done = 0;
  while (done < n) {
    // The drive's byte address from LSN 0; a negative one lies before the disc's audio.
    const int64_t at =
        int64_t{firstLsn} * kCdSectorBytes + shiftBytes + static_cast<int64_t>(readPos);
    // Rounds down for negative positions too: at = -1 gives sector -1, offset 2351 (2352-byte
    // sectors), where plain division would give sector 0 and offset -1.
    const int64_t floorLsn = (at >= 0 ? at : at - (kCdSectorBytes - 1)) / kCdSectorBytes;
    const auto lsn = static_cast<int32_t>(floorLsn);
    const auto offset = static_cast<uint32_t>(at - floorLsn * kCdSectorBytes);
    const uint32_t want = n - done;
    // With at = -100, at most 100 zero bytes are written, so the next pass starts at LSN 0.
    if (lsn < 0 || lsn >= audioEndLsn) {
      // Beyond the disc's audio: silence (before it, up to where it starts).
      const uint32_t take = lsn < 0 ? static_cast<uint32_t>(std::min<int64_t>(want, -at)) : want;
      std::memset(out + done, 0, take);
      done += take;
      readPos += take;
      continue;
    }
    if (offset == 0 && want >= static_cast<uint32_t>(kCdSectorBytes)) {
      // Whole sectors go straight into the caller's buffer, up to the end of the audio.
      const uint32_t count =
          std::min<uint32_t>(want / kCdSectorBytes, static_cast<uint32_t>(audioEndLsn - lsn));
      const bool read = drive->readAudio(lsn, count, out + done);
      damagedSectors += drive->takeDamagedSectors();
      // Bytes already delivered are reported first; the next call resumes at the failed place and
      // returns -1 if it fails again.
      if (!read) return done > 0 ? done : -1;
      done += count * kCdSectorBytes;
      readPos += static_cast<uint64_t>(count) * kCdSectorBytes;
      continue;
    }
    // A call that stopped inside this sector left it in the buffer, so going on needs no second
    // drive read.
    if (sectorLsn != lsn) {
      sector.resize(kCdSectorBytes);
      const bool read = drive->readAudio(lsn, 1, sector.data());
      damagedSectors += drive->takeDamagedSectors();
      if (!read) return done > 0 ? done : -1;
      sectorLsn = lsn;
    }
    const uint32_t take = std::min<uint32_t>(want, kCdSectorBytes - offset);
    std::memcpy(out + done, sector.data() + offset, take);
    done += take;
    readPos += take;
  }
  return static_cast<int32_t>(done);
}

void Stream::keepPace() const {
  if (paceBytesPerSecond <= 0 || !firstRead) return;
  // Due time follows the total read: 352800 bytes at 176400 a second are due 2 s after the first
  // read. A stream running late does not wait.
  const auto due =
      std::chrono::microseconds(static_cast<int64_t>(readPos) * 1000000 / paceBytesPerSecond);
  std::this_thread::sleep_until(*firstRead + due);
}

namespace Streams {
namespace {
struct Table {
  HSTREAM next = 1;
  std::map<HSTREAM, std::shared_ptr<Stream>> streams;
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

HSTREAM add(std::shared_ptr<Stream> s) {
  const HSTREAM h = table().next++;
  table().streams.emplace(h, std::move(s));
  return h;
}

std::shared_ptr<Stream> find(DWORD handle) {
  auto it = table().streams.find(handle);
  return it == table().streams.end() ? nullptr : it->second;
}

// Drops only the table's reference: a pointer obtained from find keeps the stream alive. If this
// was the last one, ~Stream runs here and takes the drive lock.
bool remove(DWORD handle) { return table().streams.erase(handle) > 0; }
}  // namespace Streams
