#include "mp3/Mp3Format.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <algorithm>
#include <vector>

namespace {

BE_BOOL toBool32(bool value) { return value ? -1 : 0; }

// One MP3 file's library stream. Frames are written as the library gives them; the first is a
// placeholder for the VBR header, written again when the stream ends.
class LameStream : public EncoderStream {
 public:
  LameStream(const BE_CONFIG& config, bool mono, int blockAlign) {
    uint32_t bufferSize = 0;
    const BE_ERR result = beInitStream(&config, &samples_, &bufferSize, &stream_);
    // Nothing may be encoded with a stream the library refused.
    if (result != BE_ERR_SUCCESSFUL)
      throw EncodeError(
          QCoreApplication::translate("Mp3Format", "beInitStream failed %1").arg(result), result);
    block_ = int64_t(samples_) * blockAlign;
    // Headerless input, and a header whose block alignment is 0 (which would never advance).
    if (block_ == 0) block_ = mono ? samples_ : 2 * int64_t(samples_);
    // Large enough for the block actually passed, which can exceed the library's sample count.
    out_.resize(std::max(bufferSize, beOutputBufferSize(static_cast<uint32_t>(block_ / 2))));
  }
  ~LameStream() override { beCloseStream(stream_); }

  int64_t blockBytes() const override { return block_; }

  void feed(const uint8_t* pcm, int64_t bytes, QFileDevice& out) override {
    uint32_t produced = 0;
    const BE_ERR result =
        beEncodeChunk(stream_, static_cast<uint32_t>(bytes / 2),
                      reinterpret_cast<const int16_t*>(pcm), out_.data(), &produced);
    if (result != BE_ERR_SUCCESSFUL)
      throw EncodeError(
          QCoreApplication::translate("Mp3Format", "beEncodeChunk failed %1").arg(result), result);
    if (!write(out, produced))
      throw EncodeError(QCoreApplication::translate("Mp3Format", "Write Error"));
  }

  void finish(QFileDevice& out) override {
    uint32_t produced = 0;
    beDeinitStream(stream_, out_.data(), &produced);
    bool written = write(out, produced);
    // The stream's first frame is a placeholder for the VBR header; it is complete only now.
    uint32_t headerFrame = 0;
    if (written &&
        beGetVBRHeaderFrame(stream_, out_.data(), static_cast<uint32_t>(out_.size()),
                            &headerFrame) == BE_ERR_SUCCESSFUL &&
        headerFrame > 0)
      written = out.seek(0) && write(out, headerFrame);
    if (!written) throw EncodeError(QCoreApplication::translate("Mp3Format", "Write error"));
  }

 private:
  bool write(QFileDevice& out, uint32_t size) {
    return size == 0 || out.write(reinterpret_cast<const char*>(out_.data()), size) == size;
  }

  HBE_STREAM stream_ = nullptr;
  uint32_t samples_ = 0;
  int64_t block_ = 0;  // bytes
  std::vector<uint8_t> out_;
};

}  // namespace

Mp3Format::Mp3Format(const LameEncoding& s) : encoding_(s) {
  config_.dwConfig = BE_CONFIG_LAME;
  config_.dwStructVersion = BE_CONFIG_VERSION;
  config_.dwStructSize = sizeof(BE_CONFIG);
  config_.dwSampleRate = s.sampleRate;
  config_.dwReSampleRate = 0;
  config_.nMode = s.mode;
  config_.dwBitrate = s.bitrate;
  config_.dwMaxBitrate = s.maxBitrate;
  config_.nQuality = s.quality;
  config_.dwMpegVersion = MPEG1;
  config_.dwPsyModel = 0;
  config_.dwEmphasis = 0;
  config_.bPrivate = toBool32(s.privateBit);
  config_.bCRC = toBool32(s.crc);
  config_.bCopyright = toBool32(s.copyright);
  config_.bOriginal = toBool32(s.original);
  config_.bWriteVBRHeader = toBool32(s.writeVBRHeader);
  config_.bEnableVBR = toBool32(s.enableVBR);
  config_.nVBRQuality = s.vbrQuality;
}

std::unique_ptr<EncoderStream> Mp3Format::open(const PcmFormat& pcm) const {
  return std::make_unique<LameStream>(
      config_, encoding_.mode == static_cast<int32_t>(TLameMode::MONO), pcm.blockAlign);
}

bool Mp3Format::sameAs(const OutputFormat& other) const {
  const auto* mp3 = dynamic_cast<const Mp3Format*>(&other);
  return mp3 && mp3->encoding_ == encoding_;
}
