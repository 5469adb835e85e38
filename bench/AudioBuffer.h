#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// Real-looking CD audio for the per-sample passes: a few seconds of near-silence at the
// start, then tones with noise whose loudness swells and fades, down to silence between
// "tracks" every three minutes. 16-bit stereo, little-endian.
inline std::vector<uint8_t> realLookingAudio(size_t bytes) {
  std::vector<uint8_t> out(bytes / 4 * 4);
  auto* s = reinterpret_cast<int16_t*>(out.data());
  std::mt19937 random(5);
  std::normal_distribution<double> noise(0.0, 300.0);
  const size_t frames = out.size() / 4;
  for (size_t i = 0; i < frames; ++i) {
    const double t = i / 44100.0;
    const double inTrack = std::fmod(t, 180.0);
    const double envelope = inTrack < 2.0 || inTrack > 178.0 ? 0.0 : 0.5 + 0.5 * std::sin(t * 0.7);
    for (int ch = 0; ch < 2; ++ch) {
      const double v = envelope * (9000 * std::sin(t * (440 + 110 * ch) * 6.2832) +
                                   4000 * std::sin(t * 97 * 6.2832) + noise(random)) +
                       (i % 3 == 0 ? 1 : 0);
      s[2 * i + ch] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
    }
  }
  return out;
}
