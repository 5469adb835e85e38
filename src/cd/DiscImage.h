#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// Writes a disc image as X.cue with its X.bin: audio tracks of 16-bit little-endian stereo
// PCM at 44100 Hz, or MODE1/2352 data tracks. Each track is padded with zeros to whole
// sectors. Used by the tests, the demo disc and the velkor-mkdisc tool.
// An audio track may carry an ISRC, the pre-emphasis and copy (DCP) flags, and a pregap of
// its own PCM before its index 1 (padded to whole sectors as well): a pregap of track 1 is
// the disc's hidden first track.
struct DiscImageTrack {
  DiscImageTrack() = default;
  DiscImageTrack(bool isAudio, QByteArray data, QString code = {}, bool pre = false,
                 bool dcp = false, QByteArray gap = {})
      : audio(isAudio),
        bytes(std::move(data)),
        isrc(std::move(code)),
        preEmphasis(pre),
        copyPermitted(dcp),
        pregap(std::move(gap)) {}
  bool audio = true;
  QByteArray bytes;  // PCM for audio; any bytes for data
  QString isrc;
  bool preEmphasis = false;
  bool copyPermitted = false;
  QByteArray pregap;  // PCM of index 0; empty for none
};

// The tracks as a drive with read offset `samples` would read the disc they make: the disc's
// audio (each pregap and audio track padded to whole sectors, as the image holds them) moved
// that many samples later (earlier when negative), with silence coming in at the edge; data
// tracks stay as they are. An image of them is read with that offset (velkor-mkdisc --shift).
std::vector<DiscImageTrack> shiftedDiscAudio(std::vector<DiscImageTrack> tracks, int samples);

// Writes cuePath and the .bin of the same base name beside it, with the media catalogue
// number when one is given. False with a message in error when a file cannot be written.
bool writeDiscImage(const QString& cuePath, const std::vector<DiscImageTrack>& tracks,
                    QString* error = nullptr, const QString& catalog = {});
