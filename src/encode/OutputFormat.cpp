#include "encode/OutputFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>
#include <vector>

#include "base/NewFile.h"

namespace {

constexpr qint64 kHeaderSize = 44;  // the canonical WAVE header our writer produces

// The files of one encoding; the part file goes with it unless it was finished whole.
struct PartJob {
  QFile input;
  CheckedFile output;
  bool finished = false;

  ~PartJob() {
    input.close();
    output.close();
    if (!finished && !output.fileName().isEmpty()) QFile::remove(output.fileName());
  }
};

QString readError() { return QCoreApplication::translate("OutputFormat", "Read Error"); }

}  // namespace

bool encodeToPart(const OutputFormat& format, const QString& inputPath, const QString& outputPath,
                  const Progress& hooks) {
  PartJob job;
  job.input.setFileName(inputPath);
  if (!job.input.open(QIODevice::ReadOnly))
    throw std::runtime_error(
        QCoreApplication::translate("OutputFormat", "Cannot open file \"%1\". %2")
            .arg(inputPath, job.input.errorString())
            .toStdString());
  // A new file of its own (never written through a link planted at the name); unbuffered, so
  // that a full disk shows at the write that meets it.
  job.output.setFileName(partFileFor(outputPath));
  if (!openNewFile(job.output, QIODevice::Unbuffered))
    throw std::runtime_error(
        QCoreApplication::translate("OutputFormat", "Cannot create file \"%1\". %2")
            .arg(outputPath, job.output.errorString())
            .toStdString());

  char header[kHeaderSize] = {};
  const qint64 headerBytes = job.input.read(header, kHeaderSize);
  const qint64 fileSize = job.input.size();
  PcmFormat pcm;
  qint64 dataLength = 0;  // bytes
  if (headerBytes >= 12 && std::memcmp(header + 8, "WAVE", 4) == 0) {
    if (headerBytes < kHeaderSize) throw EncodeError(readError());
    pcm.blockAlign = static_cast<uint8_t>(header[32]) | static_cast<uint8_t>(header[33]) << 8;
    dataLength = fileSize - kHeaderSize;
  } else {
    dataLength = fileSize;
    if (!job.input.seek(0)) throw EncodeError(readError());
  }
  const std::unique_ptr<EncoderStream> stream = format.open(pcm);
  const qint64 chunk = stream->blockBytes();
  std::vector<uint8_t> block(static_cast<size_t>(chunk));
  qint64 done = 0;
  try {
    while (done != dataLength) {
      const qint64 toRead = done + chunk < dataLength ? chunk : dataLength - done;
      if (job.input.read(reinterpret_cast<char*>(block.data()), toRead) != toRead)
        throw EncodeError(readError());
      stream->feed(block.data(), toRead, job.output);
      done += toRead;
      if (hooks.cancelledAfter(done, dataLength)) return false;
    }
    stream->finish(job.output);
  } catch (EncodeError& e) {
    e.setWriteError(job.output.writeError());
    throw;
  }
  job.finished = true;
  return true;
}
