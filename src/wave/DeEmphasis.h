#pragma once

#include <cstddef>
#include <cstdint>

// Undoes a CD's pre-emphasis: the 50/15 µs shelving curve (0 dB at low frequencies, falling
// to about -10 dB at the top of the band) as a first-order IIR filter at 44100 Hz, one per
// channel. Fed a track's samples block after block, it keeps its state between them.
class DeEmphasis {
 public:
  explicit DeEmphasis(int channels) : channels_(channels < 1 ? 1 : channels > 2 ? 2 : channels) {}

  // Filters count 16-bit little-endian samples in place, interleaved by channel, rounding to
  // the nearest integer. A block holds whole frames.
  void apply(uint8_t* samples, size_t count);

 private:
  int channels_;
  double input_[2] = {0, 0};   // each channel's last input sample
  double output_[2] = {0, 0};  // and its last output, unrounded
};
