/*
 * Reads MP3 data in two ways: by walking the frame headers, and by decoding the file with
 * libmpg123 and counting samples. The walk has no search for the next sync: it steps by each
 * computed length, so a wrong length or stray bytes end it with an error. The two checksums share
 * a polynomial but differ in bit order and start value.
 */
#include "support/Mp3Check.h"

#include <mpg123.h>

#include <QFile>

namespace {

// Indexed by the header's four bitrate bits. Both 0 (free format) and -1 (invalid) are refused by
// the walker, as is the -1 among the rates.
constexpr int kBitrates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                               112, 128, 160, 192, 224, 256, 320, -1};
constexpr int kRates[4] = {44100, 48000, 32000, -1};

// The frame check of a protected MPEG audio frame: CRC-16 (polynomial 0x8005, start 0xFFFF)
// over the header's last two bytes and the side information.
uint16_t frameCrc(const uint8_t* frame, int sideInfo) {
  uint16_t crc = 0xFFFF;
  auto feed = [&crc](uint8_t byte) {
    for (int bit = 7; bit >= 0; --bit) {
      const bool top = ((crc >> 15) ^ (byte >> bit)) & 1;
      crc = static_cast<uint16_t>(crc << 1);
      if (top) crc ^= 0x8005;
    }
  };
  feed(frame[2]);
  feed(frame[3]);
  // Bytes 4 and 5 hold the stored check itself, so the side information starts at 6.
  for (int i = 0; i < sideInfo; ++i) feed(frame[6 + i]);
  return crc;
}

}  // namespace

std::vector<Mp3Frame> walkFrames(const QByteArray& mp3, QString* error) {
  std::vector<Mp3Frame> frames;
  const auto* b = reinterpret_cast<const uint8_t*>(mp3.constData());
  int at = 0;
  while (at < mp3.size()) {
    if (at + 4 > mp3.size()) {
      *error = QStringLiteral("truncated header at %1").arg(at);
      return frames;
    }
    if (b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) {
      *error = QStringLiteral("no frame sync at %1").arg(at);
      return frames;
    }
    Mp3Frame f;
    f.offset = at;
    // A second byte of 0xFB gives version 3, layer 1 and protection bit 1: MPEG-1 layer III
    // without a check.
    f.mpeg1 = ((b[at + 1] >> 3) & 3) == 3;
    f.layer3 = ((b[at + 1] >> 1) & 3) == 1;
    f.crc = (b[at + 1] & 1) == 0;
    f.bitrate = kBitrates[b[at + 2] >> 4];
    f.sampleRate = kRates[(b[at + 2] >> 2) & 3];
    const int padding = (b[at + 2] >> 1) & 1;
    f.privateBit = b[at + 2] & 1;
    f.mode = b[at + 3] >> 6;
    f.copyright = (b[at + 3] >> 3) & 1;
    f.original = (b[at + 3] >> 2) & 1;
    f.emphasis = b[at + 3] & 3;
    if (!f.mpeg1 || !f.layer3 || f.bitrate <= 0 || f.sampleRate <= 0) {
      *error = QStringLiteral("not an MPEG-1 layer III header at %1").arg(at);
      return frames;
    }
    // 1152 samples a frame make 144 bytes per kbit/s times 1000 over the rate: 128 at 44100 Hz
    // gives 417, or 418 with padding.
    f.length = 144000 * f.bitrate / f.sampleRate + padding;
    if (at + f.length > mp3.size()) {
      *error = QStringLiteral("frame at %1 runs past the end").arg(at);
      return frames;
    }
    // Side information is 17 bytes in mono and 32 otherwise. The shortest frame accepted, 32
    // kbit/s at 48000 Hz, has 96 bytes, so after the length test these reads stay inside the data.
    if (f.crc && frameCrc(b + at, f.mode == 3 ? 17 : 32) != (b[at + 4] << 8 | b[at + 5])) {
      *error = QStringLiteral("bad frame check at %1").arg(at);
      return frames;
    }
    frames.push_back(f);
    at += f.length;
  }
  return frames;
}

DecodedMp3 decodeMp3(const QString& path) {
  DecodedMp3 d;
  int err = MPG123_OK;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) {
    d.error = QStringLiteral("mpg123_new failed");
    return d;
  }
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
  int encoding = 0;
  if (mpg123_open(mh, QFile::encodeName(path).constData()) != MPG123_OK ||
      mpg123_getformat(mh, &d.rate, &d.channels, &encoding) != MPG123_OK) {
    d.error = QString::fromUtf8(mpg123_strerror(mh));
    mpg123_delete(mh);
    return d;
  }
  mpg123_frameinfo info{};
  if (mpg123_info(mh, &info) == MPG123_OK) d.vbr = info.vbr == MPG123_VBR;
  std::vector<unsigned char> buf(65536);
  int64_t bytes = 0;
  for (;;) {
    size_t done = 0;
    const int r = mpg123_read(mh, buf.data(), buf.size(), &done);
    // Added before the result is looked at, because a read that ends the file may still deliver
    // bytes.
    bytes += static_cast<int64_t>(done);
    if (r == MPG123_DONE) break;
    if (r == MPG123_NEW_FORMAT) continue;
    if (r != MPG123_OK) {
      d.error = QString::fromUtf8(mpg123_strerror(mh));
      mpg123_delete(mh);
      return d;
    }
  }
  // Two bytes a sample, for 16-bit output: 176400 stereo bytes are 44100 samples per channel.
  d.samples = bytes / (2 * d.channels);
  d.ok = true;
  mpg123_close(mh);
  mpg123_delete(mh);
  return d;
}

int vbrTagOffset(const QByteArray& mp3) {
  // 64 bytes are enough: the tag follows the header and side information, at 36 in stereo or 21 in
  // mono, two later with a frame check.
  const QByteArray first = mp3.left(64);
  const qsizetype xing = first.indexOf("Xing");
  return static_cast<int>(xing >= 0 ? xing : first.indexOf("Info"));
}

uint16_t tagCrc16(const char* data, int size) {
  uint16_t crc = 0;
  for (int i = 0; i < size; ++i) {
    crc ^= static_cast<uint8_t>(data[i]);
    // Low bit first: 0xA001 is 0x8005 with its bits reversed.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}
