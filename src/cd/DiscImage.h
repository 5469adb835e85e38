#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Writes a disc image as X.cue with its X.bin: audio tracks of 16-bit little-endian stereo
// PCM at 44100 Hz, or MODE1/2352 data tracks. Each track is padded with zeros to whole
// sectors. Used by the tests, the demo disc and the velkor-mkdisc tool.
struct DiscImageTrack {
  bool audio = true;
  QByteArray bytes;  // PCM for audio; any bytes for data
};

// Writes cuePath and the .bin of the same base name beside it. False with a message in
// error when a file cannot be written.
bool writeDiscImage(const QString& cuePath, const std::vector<DiscImageTrack>& tracks,
                    QString* error = nullptr);
