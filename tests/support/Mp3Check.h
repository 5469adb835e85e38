#pragma once

// Independent readers of the MP3 files the encoder writes: libmpg123 decodes them, and a
// frame walker reads every frame header the way a validator does.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct Mp3Frame {
  int offset = 0;
  int length = 0;
  bool mpeg1 = false;
  bool layer3 = false;
  int bitrate = 0;     // kbit/s
  int sampleRate = 0;  // Hz
  bool crc = false;    // protected: the header's protection bit is 0
  bool privateBit = false;
  bool copyright = false;
  bool original = false;
  int mode = 0;  // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
  int emphasis = 0;
};

// Every frame from the first byte to the last; on a broken header, a wrong frame check or a
// frame that runs past the end, the frames before it and a reason in *error.
std::vector<Mp3Frame> walkFrames(const QByteArray& mp3, QString* error);

struct DecodedMp3 {
  bool ok = false;
  QString error;
  long rate = 0;
  int channels = 0;
  int64_t samples = 0;  // per channel, after gapless trimming when the file allows it
  bool vbr = false;     // libmpg123 saw a VBR header
};
DecodedMp3 decodeMp3(const QString& path);

// Where "Xing" or "Info" starts in the first frame, or -1.
int vbrTagOffset(const QByteArray& mp3);
// CRC-16 as the VBR header's own check sums its frame.
uint16_t tagCrc16(const char* data, int size);
