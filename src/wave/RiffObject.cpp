#include "wave/RiffObject.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QtEndian>
#include <cerrno>
#include <cstring>

#include "base/NewFile.h"

namespace {

// The four bytes of a chunk id or form type: its first 4 characters, blank-padded.
QByteArray fourCC(const QString& id) { return id.left(4).toLatin1().leftJustified(4, ' '); }

}  // namespace

void raiseFileError(const QString& text, const QString& fileName) {
  throw EFileError(
      QStringLiteral("%1 \"%2\"").arg(text, QDir::toNativeSeparators(fileName)).toStdString());
}

TRiffFileReader::TRiffFileReader(const QString& fileName) : file_(fileName) {
  if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    raiseFileError(QCoreApplication::translate("RiffObject", "Невозможно открыть файл"), fileName);
  char header[12];
  if (file_.read(header, 12) == 12 && QByteArray(header, 4) == "RIFF") {
    riffSize_ = qFromLittleEndian<uint32_t>(header + 4);
    formType_ = QString::fromLatin1(header + 8, 4);
  }
}

bool TRiffFileReader::FindChunk(const QString& id, int64_t& position, int64_t& size) {
  position = -1;
  size = -1;
  const QByteArray wanted = fourCC(id);
  int64_t at = 12;
  // Each chunk header is 8 bytes; a seek past the end of the file succeeds on most systems,
  // so a short header read is what ends the search there.
  while (file_.seek(at)) {
    char header[8];
    if (file_.read(header, 8) != 8) return false;
    const uint32_t chunkSize = qFromLittleEndian<uint32_t>(header + 4);
    if (QByteArray(header, 4) == wanted) {
      position = at + 8;
      size = chunkSize;
      return true;
    }
    at += 8 + static_cast<int64_t>(chunkSize);  // no pad byte after odd sizes
  }
  return false;
}

TRiffFileWriter::TRiffFileWriter(const QString& fileName) : file_(fileName) {
  // A new file of its own: never a read-only leftover, a hard link or a symbolic link to
  // another file. Unbuffered sends the large sample blocks straight to the system without a
  // copy through Qt's buffer.
  if (!openNewFile(file_, QIODevice::Unbuffered))
    raiseFileError(QCoreApplication::translate("RiffObject", "Невозможно создать файл"), fileName);
  const char room[12] = {};
  WriteBytes(room, sizeof room);
}

int64_t TRiffFileWriter::WriteChunkHeader(const QString& id, uint32_t size) {
  const int64_t at = file_.pos();
  char header[8];
  std::memcpy(header, fourCC(id).constData(), 4);
  qToLittleEndian(size, header + 4);
  WriteBytes(header, 8);
  return at;
}

void TRiffFileWriter::WriteRiffHeader(const QString& formType, uint32_t size) {
  Seek(0);
  char header[12];
  std::memcpy(header, "RIFF", 4);
  qToLittleEndian(size, header + 4);
  std::memcpy(header + 8, fourCC(formType).constData(), 4);
  WriteBytes(header, 12);
}

void TRiffFileWriter::raiseWriteError(int error) {
  throw EFileError(QCoreApplication::translate("RiffObject", "Ошибка записи в файл «%1»: %2")
                       .arg(QDir::toNativeSeparators(file_.fileName()), writeErrorCause(error))
                       .toStdString());
}

void TRiffFileWriter::WriteBytes(const void* data, int64_t count) {
  if (count <= 0) return;
  if (file_.write(static_cast<const char*>(data), count) != count)
    raiseWriteError(file_.writeError());
}

void TRiffFileWriter::Seek(int64_t position) {
  if (!file_.seek(position))
    raiseFileError(QCoreApplication::translate("RiffObject", "Ошибка записи в файл"),
                   file_.fileName());
}

void TRiffFileWriter::Close(bool durable) {
  if (!file_.isOpen()) return;
  bool flushed = file_.flush();
  // A file about to replace another must be on the disk before the rename, or a power cut
  // could leave neither copy whole.
  if (durable && flushed) flushed = ::fdatasync(file_.handle()) == 0;
  const int error = file_.writeError() ? file_.writeError() : errno;
  file_.close();
  if (!flushed || file_.error() != QFileDevice::NoError) raiseWriteError(error);
}
