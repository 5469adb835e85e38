#include "mp3/LameCoder.h"

#include <QFile>
#include <cstring>
#include <vector>

#include "base/NewFile.h"
#include "base/ProcessMessages.h"

namespace {

constexpr qint64 kHeaderSize = 44;  // the canonical WAVE header our writer produces

BE_BOOL toBool32(bool value) { return value ? -1 : 0; }

// What one file holds while it is encoded. Released in this order: input buffer, input
// file, output file, output buffer, library stream. The output is closed, never deleted.
struct FileJob {
  HBE_STREAM stream = nullptr;
  QFile input;
  QFile output;
  std::vector<uint8_t> inBuf;
  std::vector<uint8_t> outBuf;
  bool finished = false;  // the part file is whole; otherwise it goes with the job

  ~FileJob() {
    release();
    if (!finished && !output.fileName().isEmpty()) QFile::remove(output.fileName());
  }
  void release() {
    inBuf = {};
    input.close();
    output.close();
    outBuf = {};
    if (stream) beCloseStream(stream);
    stream = nullptr;
  }
  bool write(const uint8_t* data, uint32_t size) {
    return size == 0 || output.write(reinterpret_cast<const char*>(data), size) == size;
  }
};

QString withExtension(const QString& path, const QString& ext) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return (dot > slash ? path.left(dot) : path) + ext;
}

}  // namespace

TLameVersion::TLameVersion() { beVersion(&version_); }

void TLameVersion::Assign(const TLameVersion& source) {
  std::memcpy(&version_, &source.version_, 4);
}

TLameCoder::TLameCoder(QObject* parent) : QObject(parent) {}

void TLameCoder::SetEnableVBR(bool value) {
  s_.enableVBR = value;
  s_.writeVBRHeader = value;
}

void TLameCoder::SetInputFiles(const QStringList& files) {
  inputFiles_ = files;
  outputFiles_.clear();
  for (const QString& f : files) outputFiles_ << withExtension(f, defaultExt_);
}

void TLameCoder::Assign(const TLameCoder& source) { s_ = source.s_; }

void TLameCoder::fillConfig() {
  config_ = BE_CONFIG{};
  config_.dwConfig = BE_CONFIG_LAME;
  config_.dwStructVersion = BE_CONFIG_VERSION;
  config_.dwStructSize = sizeof(BE_CONFIG);
  config_.dwSampleRate = s_.sampleRate;
  config_.dwReSampleRate = 0;
  config_.nMode = s_.mode;
  config_.dwBitrate = s_.bitrate;
  config_.dwMaxBitrate = s_.maxBitrate;
  config_.nQuality = s_.quality;
  config_.dwMpegVersion = MPEG1;
  config_.dwPsyModel = 0;
  config_.dwEmphasis = 0;
  config_.bPrivate = toBool32(s_.privateBit);
  config_.bCRC = toBool32(s_.crc);
  config_.bCopyright = toBool32(s_.copyright);
  config_.bOriginal = toBool32(s_.original);
  config_.bWriteVBRHeader = toBool32(s_.writeVBRHeader);
  config_.bEnableVBR = toBool32(s_.enableVBR);
  config_.nVBRQuality = s_.vbrQuality;
}

void TLameCoder::EncodeAll() {
  stopRequest_ = false;
  if (OnBeginProcess) OnBeginProcess(this);
  for (int i = 0; i < inputFiles_.size(); ++i) {
    if (!encodeFile(i)) return;
    if (OnEndFile) OnEndFile(this, static_cast<uint16_t>(i), outputFiles_.at(i));
  }
  if (OnEndProcess) OnEndProcess(this);
}

bool TLameCoder::encodeFile(int index) {
  FileJob job;
  fillConfig();
  uint32_t samples = 0;
  uint32_t bufferSize = 0;
  lastResult_ = beInitStream(&config_, &samples, &bufferSize, &job.stream);
  // Nothing may be encoded with a stream the library refused.
  if (lastResult_ != BE_ERR_SUCCESSFUL)
    throw ELameError(QStringLiteral("beInitStream failed %1").arg(lastResult_));

  const QString& inputPath = inputFiles_.at(index);
  if (OnBeginFile) OnBeginFile(this, static_cast<uint16_t>(index), inputPath);
  if (index >= outputFiles_.size())
    throw ELameError(QStringLiteral("No output file for \"%1\"").arg(inputPath));

  job.input.setFileName(inputPath);
  if (!job.input.open(QIODevice::ReadOnly))
    throw std::runtime_error(QStringLiteral("Cannot open file \"%1\". %2")
                                 .arg(inputPath, job.input.errorString())
                                 .toStdString());
  // A new file of its own (never written through a link planted at the name); unbuffered, so
  // that a full disk shows at the write that meets it.
  job.output.setFileName(partFileFor(outputFiles_.at(index)));
  if (!openNewFile(job.output, QIODevice::Unbuffered))
    throw std::runtime_error(QStringLiteral("Cannot create file \"%1\". %2")
                                 .arg(outputFiles_.at(index), job.output.errorString())
                                 .toStdString());

  char header[kHeaderSize] = {};
  const qint64 headerBytes = job.input.read(header, kHeaderSize);
  const qint64 fileSize = job.input.size();
  // Chunk sizes are in bytes.
  qint64 chunk = 0;
  qint64 dataLength = 0;
  if (headerBytes >= 12 && std::memcmp(header + 8, "WAVE", 4) == 0) {
    if (headerBytes < kHeaderSize) throw ELameError(QStringLiteral("Read Error"));
    const auto blockAlign = static_cast<uint16_t>(static_cast<uint8_t>(header[32]) |
                                                  static_cast<uint8_t>(header[33]) << 8);
    chunk = qint64(samples) * blockAlign;
    dataLength = fileSize - kHeaderSize;
  } else {
    dataLength = fileSize;
    if (!job.input.seek(0)) throw ELameError(QStringLiteral("Read Error"));
  }
  // Headerless input, and a header whose block alignment is 0 (which would never advance).
  if (chunk == 0) chunk = Mode() == TLameMode::MONO ? samples : 2 * qint64(samples);

  job.inBuf.resize(chunk);
  // Large enough for the chunk actually passed, which can exceed the library's sample count.
  job.outBuf.resize(std::max(bufferSize, beOutputBufferSize(static_cast<uint32_t>(chunk / 2))));
  qint64 done = 0;
  while (done != dataLength) {
    const qint64 toRead = done + chunk < dataLength ? chunk : dataLength - done;
    if (job.input.read(reinterpret_cast<char*>(job.inBuf.data()), toRead) != toRead)
      throw ELameError(QStringLiteral("Read Error"));
    uint32_t produced = 0;
    lastResult_ = beEncodeChunk(job.stream, static_cast<uint32_t>(toRead / 2),
                                reinterpret_cast<const int16_t*>(job.inBuf.data()),
                                job.outBuf.data(), &produced);
    if (lastResult_ != BE_ERR_SUCCESSFUL)
      throw ELameError(QStringLiteral("beEncodeChunk failed %1").arg(lastResult_));
    if (!job.write(job.outBuf.data(), produced)) throw ELameError(QStringLiteral("Write Error"));
    done += toRead;
    if (OnProgress)
      OnProgress(this, static_cast<uint16_t>(double(done) / double(dataLength) * 100.0));
    ProcessMessages();
    if (stopRequest_) return false;
  }

  uint32_t produced = 0;
  lastResult_ = beDeinitStream(job.stream, job.outBuf.data(), &produced);
  bool written = job.write(job.outBuf.data(), produced);
  // The stream's first frame is a placeholder for the VBR header; it is complete only now.
  uint32_t headerFrame = 0;
  if (written &&
      beGetVBRHeaderFrame(job.stream, job.outBuf.data(), static_cast<uint32_t>(job.outBuf.size()),
                          &headerFrame) == BE_ERR_SUCCESSFUL &&
      headerFrame > 0)
    written = job.output.seek(0) && job.write(job.outBuf.data(), headerFrame);
  job.release();
  if (!written) throw ELameError(QStringLiteral("Write error"));
  job.finished = true;
  if (!keepParts_ && !publishPartFile(outputFiles_.at(index))) {
    QFile::remove(job.output.fileName());
    throw std::runtime_error(
        QStringLiteral("Cannot create file \"%1\".").arg(outputFiles_.at(index)).toStdString());
  }
  return true;
}
