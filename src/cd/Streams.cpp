#include "cd/Streams.h"

#include <cstring>
#include <map>

#include "cd/CdDrive.h"

Stream::~Stream() {
  const auto lock = CdDrives::lock();
  drive.reset();
}

uint64_t Stream::length() const { return static_cast<uint64_t>(sectors) * kCdSectorBytes; }

int32_t Stream::read(uint8_t* out, uint32_t n) {
  const uint64_t left = length() - readPos;
  if (n > left) n = static_cast<uint32_t>(left);
  if (n == 0) return 0;
  uint32_t done = 0;
  while (done < n) {
    const int32_t lsn = firstLsn + static_cast<int32_t>(readPos / kCdSectorBytes);
    const uint32_t offset = readPos % kCdSectorBytes;
    const uint32_t want = n - done;
    if (offset == 0 && want >= static_cast<uint32_t>(kCdSectorBytes)) {
      // Whole sectors go straight into the caller's buffer.
      const uint32_t count = want / kCdSectorBytes;
      const bool read = drive->readAudio(lsn, count, out + done);
      damagedSectors += drive->takeDamagedSectors();
      if (!read) return done > 0 ? done : -1;
      done += count * kCdSectorBytes;
      readPos += static_cast<uint64_t>(count) * kCdSectorBytes;
      continue;
    }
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

bool remove(DWORD handle) { return table().streams.erase(handle) > 0; }
}  // namespace Streams
