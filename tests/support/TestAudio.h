#pragma once

// Sound for the encoder's tests and benchmark: music-like PCM, and WAVE files with the
// canonical 44-byte header built here, so they do not depend on the WAVE writer.

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

inline QByteArray waveBytes(const QByteArray& pcm, uint16_t channels = 2,
                            uint32_t sampleRate = 44100) {
  QByteArray h(44, '\0');
  char* p = h.data();
  const uint16_t blockAlign = channels * 2;
  auto put32 = [p](int at, uint32_t v) { qToLittleEndian<uint32_t>(v, p + at); };
  auto put16 = [p](int at, uint16_t v) { qToLittleEndian<uint16_t>(v, p + at); };
  memcpy(p, "RIFF", 4);
  put32(4, 36 + static_cast<uint32_t>(pcm.size()));
  memcpy(p + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, channels);
  put32(24, sampleRate);
  put32(28, sampleRate * blockAlign);
  put16(32, blockAlign);
  put16(34, 16);
  memcpy(p + 36, "data", 4);
  put32(40, static_cast<uint32_t>(pcm.size()));
  return h + pcm;
}

// Stereo 16-bit PCM that looks like music: a few partials under a slow envelope, and noise.
// firstFrame continues a sound made in pieces.
inline QByteArray musicPcm(int frames, uint32_t seed = 1, int64_t firstFrame = 0) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> noise(0.0, 600.0);
  QByteArray pcm(frames * 4, '\0');
  auto* s = reinterpret_cast<int16_t*>(pcm.data());
  const double partials[] = {220.0, 277.18, 329.63, 440.0, 1318.5, 5274.0};
  for (int i = 0; i < frames; ++i) {
    const double t = double(firstFrame + i) / 44100.0;
    const double envelope = 0.55 + 0.45 * std::sin(2 * M_PI * 0.7 * t);
    for (int ch = 0; ch < 2; ++ch) {
      double v = 0;
      for (int k = 0; k < 6; ++k)
        v += std::sin(2 * M_PI * partials[k] * (1.0 + 0.002 * ch) * t + k) / (k + 1);
      v = v * 6000.0 * envelope + noise(rng);
      s[2 * i + ch] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
    }
  }
  return pcm;
}
