#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>

#include "encode/FileEncoder.h"
#include "mp3/Lame_dll.h"
#include "mp3/Mp3Format.h"

// Every failure of the encoder library or of reading and writing during encoding.
using ELameError = EncodeError;

// The library's version, asked for once when the object is made.
class TLameVersion {
 public:
  TLameVersion();

  uint8_t DLLMajorVersion() const { return version_.byDLLMajorVersion; }
  uint8_t DLLMinorVersion() const { return version_.byDLLMinorVersion; }
  uint8_t MajorVersion() const { return version_.byMajorVersion; }
  uint8_t MinorVersion() const { return version_.byMinorVersion; }

  // Copies the four version numbers.
  void Assign(const TLameVersion& source);

 private:
  BE_VERSION version_;
};

// Compresses InputFiles[i] into OutputFiles[i] as MP3 through LAME (see FileEncoder for the
// workers, the work ahead and the events); holds the encoder library's settings.
class TLameCoder : public FileEncoder {
  Q_OBJECT
 public:
  explicit TLameCoder(QObject* parent = nullptr);

  uint32_t SampleRate() const { return s_.sampleRate; }  // Hz
  void SetSampleRate(uint32_t value) { s_.sampleRate = value; }
  uint32_t Bitrate() const { return s_.bitrate; }  // kbit/s; the VBR minimum when VBR is on
  void SetBitrate(uint32_t value) { s_.bitrate = value; }
  uint32_t MaxBitrate() const { return s_.maxBitrate; }  // kbit/s, VBR only
  void SetMaxBitrate(uint32_t value) { s_.maxBitrate = value; }
  MPEG_QUALITY Quality() const { return s_.quality; }
  void SetQuality(MPEG_QUALITY value) { s_.quality = value; }
  bool Private() const { return s_.privateBit; }
  void SetPrivate(bool value) { s_.privateBit = value; }
  bool CRC() const { return s_.crc; }
  void SetCRC(bool value) { s_.crc = value; }
  TLameMode Mode() const { return static_cast<TLameMode>(s_.mode); }
  void SetMode(TLameMode value) { s_.mode = static_cast<int32_t>(value); }
  bool Copyright() const { return s_.copyright; }
  void SetCopyright(bool value) { s_.copyright = value; }
  bool Original() const { return s_.original; }
  void SetOriginal(bool value) { s_.original = value; }
  bool WriteVBRHeader() const { return s_.writeVBRHeader; }
  void SetWriteVBRHeader(bool value) { s_.writeVBRHeader = value; }
  bool EnableVBR() const { return s_.enableVBR; }
  // Sets WriteVBRHeader to the same value.
  void SetEnableVBR(bool value);
  int32_t VBRQuality() const { return s_.vbrQuality; }  // 0 (best) to 9
  void SetVBRQuality(int32_t value) { s_.vbrQuality = value; }
  const LameEncoding& encoding() const { return s_; }

  // Copies the list and derives OutputFiles: each path with its extension replaced by
  // DefaultExt (appended when it has none).
  void SetInputFiles(const QStringList& files);

  const TLameVersion& LameVersion() const { return version_; }
  const QString& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const QString& value) { defaultExt_ = value; }

  // Copies the encoding settings and Threads; not the lists, the version, DefaultExt or the
  // events.
  void Assign(const TLameCoder& source);

  // MP3 with the settings in force.
  std::shared_ptr<const OutputFormat> format() const override;

  // The result of the library call that made the last failure of EncodeAll
  // (BE_ERR_SUCCESSFUL when it raised none).
  BE_ERR lastResult() const { return lastErrorCode(); }

 private:
  LameEncoding s_;
  TLameVersion version_;
  QString defaultExt_ = QStringLiteral(".mp3");
};
