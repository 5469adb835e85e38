#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "wave/RiffObject.h"

// The PCM format record: the 16 bytes of a "fmt " chunk, little-endian on disk.
struct WaveFormatRecord {
  uint16_t FormatTag = 0;  // 1 = PCM
  uint16_t Channels = 0;
  uint32_t SampleRate = 0;  // Hz
  uint32_t ByteRate = 0;    // bytes a second
  uint16_t BlockAlign = 0;  // bytes a frame
  uint16_t BitsPerSample = 0;
};

// Fills the record for 8- or 16-bit PCM and returns true; any other bit count leaves the
// record as it was and returns false.
bool SetPCMFormat(WaveFormatRecord& format, bool stereo, uint32_t sampleRate,
                  uint16_t bitsPerSample);

// Writes a PCM WAVE file: the 44-byte header ("RIFF", "fmt " of 16 bytes, "data"), then the
// sample bytes exactly as given. The header is valid from creation on; its two size fields
// are 0 until the file is finished. Owns its RIFF writer and so the file.
class TWaveFileWriter {
 public:
  // EFileError when the file cannot be created or its header written.
  TWaveFileWriter(const QString& fileName, bool stereo, uint32_t sampleRate,
                  uint16_t bitsPerSample);
  // Finishes the file when Finish was not called; an error then cannot be reported, so
  // callers that care call Finish.
  virtual ~TWaveFileWriter();

  // Appends count sample bytes; a null buffer is ignored. EFileError on a short write.
  void Write(const void* buffer, int64_t count);
  // Writes both size fields and closes the file. EFileError when that fails.
  // durable: the file is on the disk when Finish returns (before it replaces another).
  void Finish(bool durable = false);

  int64_t DataHeaderPos() const { return dataHeaderPos_; }
  int64_t DataBytes() const { return dataBytes_; }

 private:
  std::unique_ptr<TRiffFileWriter> riff_;
  WaveFormatRecord format_;
  int64_t dataHeaderPos_ = 0;
  int64_t dataBytes_ = 0;
  bool finished_ = false;
};

// Reads a PCM WAVE file: its format record, then its "data" chunk block by block. Owns its
// RIFF reader (and so the file) and the current block.
class TWaveFileReader {
 public:
  // Opens the file and reads the format when it is a RIFF "WAVE" file with a "fmt " chunk;
  // otherwise Channels, SampleRate and BitsPerSample stay 0. EFileError when the file cannot
  // be opened or ends within the 16 bytes read as the format (a shorter format chunk is
  // read on into what follows it).
  explicit TWaveFileReader(const QString& fileName);
  virtual ~TWaveFileReader() = default;

  // Finds the "data" chunk and stands at its first byte; false (nothing changed) when the
  // file has none.
  bool FindData();
  // Reads the next block of up to count bytes, never past the data chunk's end. count
  // becomes the number of bytes read (never below 0); the block stays valid until the next
  // call and may be changed in place. Null when nothing was read.
  uint8_t* ReadBlock(int& count);

  int32_t Channels() const { return channels_; }
  int32_t SampleRate() const { return sampleRate_; }
  int32_t BitsPerSample() const { return bitsPerSample_; }
  int64_t DataSize() const { return dataSize_; }

 private:
  std::unique_ptr<TRiffFileReader> riff_;
  WaveFormatRecord format_;
  int32_t channels_ = 0;
  int32_t sampleRate_ = 0;
  int32_t bitsPerSample_ = 0;
  int64_t dataSize_ = 0;
  int64_t requested_ = 0;  // bytes asked for by ReadBlock since FindData
  std::vector<uint8_t> block_;
};
