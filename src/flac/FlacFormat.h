#pragma once

#include "encode/OutputFormat.h"

// FLAC through libFLAC, tagged with Vorbis comments: the archive of a rip. The encoder's
// verify mode is on (each frame is decoded again and compared with its input while it is
// written), and the stream carries the MD5 of its audio.
class FlacFormat : public OutputFormat {
 public:
  // level: libFLAC's compression level, 0 (fastest) to 8 (smallest).
  explicit FlacFormat(int level) : level_(level) {}

  QString extension() const override { return QStringLiteral(".flac"); }
  TagKind tagKind() const override { return TagKind::VorbisComments; }
  // CD audio: 44100 Hz, 16 bits, stereo (mono when a frame is 2 bytes).
  std::unique_ptr<EncoderStream> open(const PcmFormat& pcm) const override;
  bool sameAs(const OutputFormat& other) const override;
  // Replaces the file's Vorbis comment block in the room the encoder left for it.
  bool writeComments(const QString& path, const QStringList& comments,
                     int outputGain = 0) const override;
  bool readComments(const QString& path, QStringList& comments, int& outputGain) const override;

 private:
  int level_;
};

// The version of libFLAC the program runs with: "1.4.3".
QString flacLibraryVersion();
