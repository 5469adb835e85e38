/*
 * Writes and reads PCM WAVE files on top of the RIFF chunk classes. The writer puts down a header
 * with zero sizes, Write appends samples behind it, and Finish goes back to fill in the sizes,
 * after which nothing more may be written. The reader takes the format in its constructor;
 * FindData must then find the samples before ReadBlock hands them out block by block. Both depend
 * on the stream's current position.
 */
#include "wave/WaveFormat.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>

namespace {

constexpr int kFormatBytes = 16;

// Each store is as wide as the member's type, so changing a type in WaveFormatRecord would break
// these offsets.
void storeFormat(const WaveFormatRecord& f, char* out) {
  qToLittleEndian(f.FormatTag, out);
  qToLittleEndian(f.Channels, out + 2);
  qToLittleEndian(f.SampleRate, out + 4);
  qToLittleEndian(f.ByteRate, out + 8);
  qToLittleEndian(f.BlockAlign, out + 12);
  qToLittleEndian(f.BitsPerSample, out + 14);
}

WaveFormatRecord loadFormat(const char* in) {
  WaveFormatRecord f;
  f.FormatTag = qFromLittleEndian<uint16_t>(in);
  f.Channels = qFromLittleEndian<uint16_t>(in + 2);
  f.SampleRate = qFromLittleEndian<uint32_t>(in + 4);
  f.ByteRate = qFromLittleEndian<uint32_t>(in + 8);
  f.BlockAlign = qFromLittleEndian<uint16_t>(in + 12);
  f.BitsPerSample = qFromLittleEndian<uint16_t>(in + 14);
  return f;
}

// A RIFF size field: sizes past 4 GB cannot be stored and are capped.
uint32_t sizeField(int64_t bytes) {
  // A negative count becomes 0, and 5000000000 becomes 4294967295 instead of wrapping to
  // 705032704.
  return static_cast<uint32_t>(std::clamp<int64_t>(bytes, 0, UINT32_MAX));
}

}  // namespace

bool SetPCMFormat(WaveFormatRecord& format, bool stereo, uint32_t sampleRate,
                  uint16_t bitsPerSample) {
  if (bitsPerSample != 8 && bitsPerSample != 16) return false;
  format.FormatTag = 1;
  format.Channels = stereo ? 2 : 1;
  format.SampleRate = sampleRate;
  // For 16-bit stereo this gives 4 bytes a frame, and at 44100 Hz a byte rate of 176400.
  format.BlockAlign = static_cast<uint16_t>(bitsPerSample / 8 * format.Channels);
  format.ByteRate = sampleRate * format.BlockAlign;
  format.BitsPerSample = bitsPerSample;
  return true;
}

TWaveFileWriter::TWaveFileWriter(const QString& fileName, bool stereo, uint32_t sampleRate,
                                 uint16_t bitsPerSample)
    : riff_(std::make_unique<TRiffFileWriter>(fileName)) {
  riff_->WriteRiffHeader(QStringLiteral("WAVE"), 0);
  // An unsupported bit count leaves the record zero, as a reader will then see it.
  SetPCMFormat(format_, stereo, sampleRate, bitsPerSample);
  riff_->WriteChunkHeader(QStringLiteral("fmt "), kFormatBytes);
  char record[kFormatBytes];
  storeFormat(format_, record);
  riff_->WriteBytes(record, kFormatBytes);
  dataHeaderPos_ = riff_->WriteChunkHeader(QStringLiteral("data"), 0);
}

TWaveFileWriter::~TWaveFileWriter() {
  try {
    Finish();
  } catch (const EFileError&) {
    // A destructor cannot report; Finish called by the owner does.
  }
}

void TWaveFileWriter::Write(const void* buffer, int64_t count) {
  if (!buffer || count <= 0) return;
  riff_->WriteBytes(buffer, count);
  dataBytes_ += count;  // only what reached the file: a failed write is not counted
}

void TWaveFileWriter::Finish(bool durable) {
  if (finished_) return;
  // Set before the work, so that a Finish that fails is not tried again by the destructor.
  finished_ = true;
  const int64_t fileSize = riff_->Stream().size();
  // The field leaves out the file's first 8 bytes: 1000 data bytes after 44 header bytes give 1044
  // - 8 = 1036.
  riff_->WriteRiffHeader(QStringLiteral("WAVE"), sizeField(fileSize - 8));
  riff_->Seek(dataHeaderPos_);
  riff_->WriteChunkHeader(QStringLiteral("data"), sizeField(dataBytes_));
  riff_->Close(durable);
}

TWaveFileReader::TWaveFileReader(const QString& fileName)
    : riff_(std::make_unique<TRiffFileReader>(fileName)) {
  int64_t position, size;
  // A file without these raises no error here: the format members just keep their initial values.
  if (riff_->FormType() != QLatin1String("WAVE") ||
      !riff_->FindChunk(QStringLiteral("fmt "), position, size))
    return;
  char record[kFormatBytes];
  QFile& file = riff_->Stream();
  // Sixteen bytes are read whatever the chunk says its size is; only a file too short fails.
  if (!file.seek(position) || file.read(record, kFormatBytes) != kFormatBytes)
    raiseFileError(QCoreApplication::translate("WaveFormat", "Ошибка чтения файла"), fileName);
  format_ = loadFormat(record);
  channels_ = format_.Channels;
  sampleRate_ = static_cast<int32_t>(format_.SampleRate);
  bitsPerSample_ = format_.BitsPerSample;
}

bool TWaveFileReader::FindData() {
  int64_t position, size;
  if (!riff_->FindChunk(QStringLiteral("data"), position, size)) return false;
  riff_->Stream().seek(position);
  dataSize_ = size;
  requested_ = 0;
  return true;
}

uint8_t* TWaveFileReader::ReadBlock(int& count) {
  requested_ += count;
  int64_t wanted = count;
  // Cuts the request at the chunk's end: with 10 data bytes and blocks of 4, the third call brings
  // requested_ to 12 and wants 4 - 2 = 2 bytes.
  if (requested_ > dataSize_) wanted -= requested_ - dataSize_;
  count = 0;
  if (wanted <= 0) return nullptr;
  block_.resize(static_cast<size_t>(wanted));
  const int64_t got = riff_->Stream().read(reinterpret_cast<char*>(block_.data()), wanted);
  if (got < 0)
    raiseFileError(QCoreApplication::translate("WaveFormat", "Ошибка чтения файла"),
                   riff_->Stream().fileName());
  count = static_cast<int>(got);
  // The pointer is into block_, which the next call reuses; a file that ends early gives a short
  // block, then null.
  return got > 0 ? block_.data() : nullptr;
}
