#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "base/Progress.h"

class QFileDevice;

// Every failure of an encoder, or of reading and writing while a file is encoded. code: the
// encoder library's own result number when the library refused (0 otherwise). writeError:
// the system's error number (ENOSPC …) when writing the output file failed (0 otherwise),
// so that a caller can say why in its own words.
class EncodeError : public std::runtime_error {
 public:
  explicit EncodeError(const QString& message, uint32_t code = 0)
      : std::runtime_error(message.toStdString()), code_(code) {}
  uint32_t code() const { return code_; }
  int writeError() const { return writeError_; }
  void setWriteError(int error) { writeError_ = error; }

 private:
  uint32_t code_;
  int writeError_ = 0;
};

// The sound a stream is fed: interleaved little-endian samples.
struct PcmFormat {
  // Bytes per frame, as the WAVE header tells; 0 for input without a header (or with a
  // header that gives none), whose layout the encoder's own settings decide.
  int blockAlign = 0;
};

// Which tag writer serves an output's files: ID3 (MP3), or Vorbis comments (FLAC, Opus), which
// the format writes itself (writeComments).
enum class TagKind { Id3, VorbisComments };

// One file being encoded: fed PCM blocks, then finished. Its output goes to the device it is
// handed, which it may seek back on (a header completed at the end).
class EncoderStream {
 public:
  virtual ~EncoderStream() = default;
  // Bytes of PCM handed to feed at once; only the last block of a file is shorter.
  virtual int64_t blockBytes() const = 0;
  // Encodes a block and writes what it gives to out. Raises EncodeError.
  virtual void feed(const uint8_t* pcm, int64_t bytes, QFileDevice& out) = 0;
  // Writes the stream's last bytes to out. Raises EncodeError.
  virtual void finish(QFileDevice& out) = 0;
};

// An output format of a run (MP3, FLAC, Opus): its extension, its tag writer, and its encoder
// with the settings it was made with.
class OutputFormat {
 public:
  virtual ~OutputFormat() = default;
  // With the dot: ".mp3".
  virtual QString extension() const = 0;
  virtual TagKind tagKind() const = 0;
  // A stream for input of format pcm. Raises EncodeError when the encoder refuses its
  // settings. Safe to call from several threads at once once one call has returned.
  virtual std::unique_ptr<EncoderStream> open(const PcmFormat& pcm) const = 0;
  // Whether other encodes every file exactly as this one does, so that work made with one
  // serves the other.
  virtual bool sameAs(const OutputFormat& other) const = 0;
  // A format tagged with Vorbis comments: replaces the comments of the file at path (one of
  // its own, whole) with comments, each "NAME=value", and sets the gain its header holds
  // (Q7.8 dB) when it has one (writesHeaderGain). False when the file cannot be read or
  // written. Formats of another TagKind write none.
  virtual bool writeComments(const QString& /*path*/, const QStringList& /*comments*/,
                             int /*outputGain*/ = 0) const {
    return false;
  }
  // A format tagged with Vorbis comments: the comments of the file at path, each "NAME=value"
  // as the file holds it, and the gain its header holds (Q7.8 dB; 0 when it has none). False
  // when the file cannot be read. Formats of another TagKind read none.
  virtual bool readComments(const QString& /*path*/, QStringList& /*comments*/,
                            int& /*outputGain*/) const {
    return false;
  }
  // Whether the format's header holds a gain every player applies, with its loudness comments
  // relative to it in Q7.8 (Opus: R128_TRACK_GAIN, R128_ALBUM_GAIN) in place of ReplayGain's.
  virtual bool writesHeaderGain() const { return false; }
};

// Encodes inputPath (a WAVE file, or raw samples when it has no WAVE header) into the part
// file of outputPath (partFileFor) with format. After every block the hooks are told the input
// bytes done of the sample data's length, and a cancel stops the file. True when the part file
// is whole; false when stopped, the part file then removed. Raises EncodeError (with the
// writeError of a failed write to the part file), or
// std::runtime_error when a file cannot be opened or created; the part file is then removed.
// Touches nothing but its own files, so that several run at once on worker threads.
bool encodeToPart(const OutputFormat& format, const QString& inputPath, const QString& outputPath,
                  const Progress& hooks);
