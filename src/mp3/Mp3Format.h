#pragma once

#include <cstdint>

#include "encode/OutputFormat.h"
#include "mp3/Lame_dll.h"

// Channel modes; the values are the library's channel-mode numbers.
enum class TLameMode : int32_t { STEREO = 0, JSTEREO = 1, DUALCHANNEL = 2, MONO = 3 };

// What the encoder library is told for every MP3 file.
struct LameEncoding {
  uint32_t sampleRate = 44100;  // Hz
  uint32_t bitrate = 128;       // kbit/s; the VBR minimum when VBR is on
  uint32_t maxBitrate = 320;    // kbit/s, VBR only
  MPEG_QUALITY quality = NORMAL_QUALITY;
  bool privateBit = false;
  bool crc = true;
  int32_t mode = static_cast<int32_t>(TLameMode::STEREO);
  bool copyright = false;
  bool original = false;
  bool writeVBRHeader = false;
  bool enableVBR = false;
  int32_t vbrQuality = 4;  // 0 (best) to 9
  bool operator==(const LameEncoding&) const = default;
};

// MP3 through LAME, tagged with ID3.
class Mp3Format : public OutputFormat {
 public:
  explicit Mp3Format(const LameEncoding& encoding);

  QString extension() const override { return QStringLiteral(".mp3"); }
  TagKind tagKind() const override { return TagKind::Id3; }
  // Raises EncodeError with the library's result when it refuses the settings.
  std::unique_ptr<EncoderStream> open(const PcmFormat& pcm) const override;
  bool sameAs(const OutputFormat& other) const override;

 private:
  LameEncoding encoding_;
  BE_CONFIG config_{};
};
