#pragma once

#include "encode/OutputFormat.h"

// Opus in Ogg through libopusenc, tagged with Vorbis comments. The CD audio is resampled to the
// 48 kHz Opus codes by the library, which also sets the stream's pre-skip and its last
// granule position, so the file plays gaplessly.
class OpusFormat : public OutputFormat {
 public:
  // bitrate: kbit/s, the average of the variable bitrate.
  explicit OpusFormat(int bitrate) : bitrate_(bitrate) {}

  QString extension() const override { return QStringLiteral(".opus"); }
  TagKind tagKind() const override { return TagKind::VorbisComments; }
  // CD audio: 44100 Hz, 16 bits, stereo (mono when a frame is 2 bytes).
  std::unique_ptr<EncoderStream> open(const PcmFormat& pcm) const override;
  bool sameAs(const OutputFormat& other) const override;
  // Rewrites the file with a comment header holding comments (the encoder's vendor text kept),
  // the identification header's output gain set to outputGain, and its audio pages renumbered
  // after them; the new file replaces the old one only whole.
  bool writeComments(const QString& path, const QStringList& comments,
                     int outputGain = 0) const override;
  bool readComments(const QString& path, QStringList& comments, int& outputGain) const override;
  bool writesHeaderGain() const override { return true; }

 private:
  int bitrate_;
};
