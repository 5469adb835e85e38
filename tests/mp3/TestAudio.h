#pragma once

// The canonical 44-byte WAVE header before 16-bit PCM, built here so the encoder's tests and
// benchmark do not depend on the WAVE writer.

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

inline QByteArray WaveBytes(const QByteArray& pcm, uint16_t channels = 2,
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
