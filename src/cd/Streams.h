#pragma once

#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "cd/Bass.h"

class CdDrive;
class PlayerEngine;

// One CD audio stream: a track of a drive, read from its first sector on, or shifted by the
// drive's read offset.
struct Stream {
  // The last owner may be the player's reader thread: the drive goes under the drive lock.
  ~Stream();

  std::shared_ptr<CdDrive> drive;
  int32_t firstLsn = 0;
  uint32_t sectors = 0;
  bool decode = true;
  // The track's byte j is the drive's byte j + shiftBytes from the track's start, across
  // track boundaries; bytes before LSN 0 or from audioEndLsn on (beyond the disc's audio)
  // are zero.
  int64_t shiftBytes = 0;
  int32_t audioEndLsn = INT32_MAX;
  uint32_t extraBytes = 0;      // read on past the track's last sector (the offset search's margin)
  uint64_t readPos = 0;         // bytes of the track read so far
  uint32_t damagedSectors = 0;  // sectors of those reads the drive could not read exactly
  std::vector<uint8_t> sector;  // the sector a read stopped within
  int32_t sectorLsn = -1;       // which sector `sector` holds
  // A decode stream of a disc image is held to this many bytes a second on average, counted
  // from the start of its first read (a decode stream never seeks, so readPos is all it
  // read); 0 reads as fast as the drive answers.
  int64_t paceBytesPerSecond = 0;
  std::optional<std::chrono::steady_clock::time_point> firstRead;

  uint64_t length() const;
  // Reads up to n bytes from readPos on; the count, 0 at the end, -1 on a read error.
  int32_t read(uint8_t* out, uint32_t n);
  // Waits until what was read is due at the pace. Called without the drive lock, so that
  // the player and the drive queries go on meanwhile.
  void keepPace() const;
};

// The handle table. Handles are never reused within a run of the program, so a freed
// handle stays dead.
namespace Streams {
HSTREAM add(std::shared_ptr<Stream> s);
std::shared_ptr<Stream> find(DWORD handle);
bool remove(DWORD handle);
}  // namespace Streams

// The engine of a stream made for playing, once it was played, positioned or set; null
// otherwise and for a decode stream or a dead handle. The CD layer owns the engines.
std::shared_ptr<PlayerEngine> playerEngineOf(DWORD handle);
