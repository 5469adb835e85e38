#pragma once

#include <cstddef>
#include <cstdint>

// Quiet samples have an absolute value of at most this; louder ones are loud.
inline constexpr int kQuietLevel = 24;

// What the capture measures of a track while its blocks pass, in one pass: the peak and
// where the opening silence ends and the closing silence begins. Blocks are 16-bit stereo
// frames (4 bytes); offsets are byte offsets of frames from the first sample byte.
class SoundMeter {
 public:
  // Measures the whole frames of the next block (a trailing part frame is not counted).
  void measure(const uint8_t* block, size_t bytes);

  // 2 - peak / 32768, the peak being the largest absolute sample value seen (-32768 counts
  // as 32768): 1.0 for a full-scale peak, 2.0 for a silent track.
  double LevelFactor() const { return 2.0 - peak_ / 32768.0; }
  // The frame holding the last quiet sample before the first loud one; 0 when the first
  // sample is loud. Fixed by the first loud sample.
  int64_t LeadSilenceEnd() const { return leadSilenceEnd_; }
  // The frame holding the first sample of the latest run of quiet samples; 0 when none.
  int64_t TailSilenceStart() const { return tailSilenceStart_; }

 private:
  int32_t peak_ = 0;
  int64_t leadSilenceEnd_ = 0;
  int64_t tailSilenceStart_ = 0;
  int64_t bytes_ = 0;     // whole frames measured so far
  bool started_ = false;  // a loud sample was seen
  bool quiet_ = false;    // the last sample seen was quiet
};
