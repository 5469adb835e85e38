/*
 * Builds audio for the tag tests from a fixed frame header and a body that varies by position and
 * frame.
 */
#include "TagTestFiles.h"

#include <QDir>
#include <csignal>

QByteArray mp3Audio(int frames) {
  constexpr int kFrameBytes = 417;
  QByteArray audio;
  for (int f = 0; f < frames; ++f) {
    QByteArray frame("\xFF\xFB\x90\x00", 4);
    // The mask keeps body bytes below 0x80, so none looks like the 0xFF that opens a frame.
    for (int i = 4; i < kFrameBytes; ++i) frame.append(static_cast<char>((i * 7 + f) & 0x7F));
    audio += frame;
  }
  return audio;
}
