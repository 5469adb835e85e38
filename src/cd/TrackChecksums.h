#pragma once

#include <cstddef>
#include <cstdint>

// What proves a captured track: the CRC-32 of its PCM bytes as read from the disc and its
// AccurateRip v1 and v2 checksums.
struct TrackChecksums {
  uint32_t crc = 0;
  uint32_t v1 = 0;
  uint32_t v2 = 0;
  bool operator==(const TrackChecksums&) const = default;
};

// AccurateRip leaves out the first 5 sectors less one frame of a disc's first audio track and
// the last 5 sectors of its last one (drives cannot all reach there).
inline constexpr int64_t kAccurateRipSkipFrames = 5 * 588;

// Takes a track's checksums while its blocks pass, in the capture's one pass over the data.
// Blocks may split frames anywhere; frames (4 bytes, left sample in the low half) count from 1.
class ChecksumMeter {
 public:
  // frames: the track's length in frames; first/last: the track is the disc's first/last
  // audio track.
  ChecksumMeter(int64_t frames, bool firstTrack, bool lastTrack);

  void measure(const uint8_t* block, size_t bytes);
  // Over what was measured so far.
  TrackChecksums checksums() const;

 private:
  void sumFrames(const uint8_t* frames, uint32_t first, size_t count);

  uint32_t crc_ = 0;
  uint64_t low_ = 0;   // sum of the low halves of w_i × i (its low 32 bits are v1)
  uint64_t high_ = 0;  // sum of the high halves
  int64_t from_ = 1;   // the counted frames: from_ ≤ i ≤ to_
  int64_t to_ = 0;
  int64_t frame_ = 1;  // the number of the next whole frame
  uint8_t part_[4] = {};
  size_t partBytes_ = 0;  // bytes of a frame split across blocks
};
