#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <stdexcept>

#include "base/NewFile.h"

// A file the program could not open, create, read or write; the text names the file and is
// shown to the user as it is.
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises EFileError with text and the file's name in quotes.
[[noreturn]] void raiseFileError(const QString& text, const QString& fileName);

// Reads the chunks of a RIFF file. Owns a read-only stream on the file.
class TRiffFileReader {
 public:
  // Opens the file and reads its 12-byte RIFF header. EFileError when it cannot be opened.
  explicit TRiffFileReader(const QString& fileName);
  virtual ~TRiffFileReader() = default;

  TRiffFileReader(const TRiffFileReader&) = delete;
  TRiffFileReader& operator=(const TRiffFileReader&) = delete;

  // The form type ("WAVE"); empty when the file does not begin with "RIFF".
  const QString& FormType() const { return formType_; }
  // The header's size field, as stored (never checked).
  uint32_t RiffSize() const { return riffSize_; }

  // Looks for the first chunk with that id (its first 4 characters, case-sensitive) from
  // offset 12 on, so chunks may stand in any order. On success position is the file offset
  // of the chunk's first data byte and size its size field; both -1 when not found.
  bool FindChunk(const QString& id, int64_t& position, int64_t& size);

  QFile& Stream() { return file_; }

 private:
  QFile file_;
  QString formType_;
  uint32_t riffSize_ = 0;
};

// Writes a RIFF file. Owns a stream on a newly created file.
class TRiffFileWriter {
 public:
  // Replaces any file of that name with a new one holding 12 zero bytes (room for the RIFF
  // header). EFileError when it cannot be created.
  explicit TRiffFileWriter(const QString& fileName);
  virtual ~TRiffFileWriter() = default;

  TRiffFileWriter(const TRiffFileWriter&) = delete;
  TRiffFileWriter& operator=(const TRiffFileWriter&) = delete;

  // Writes the first 4 characters of id and the 32-bit size at the current position;
  // returns the position where the header begins.
  int64_t WriteChunkHeader(const QString& id, uint32_t size);
  // Writes "RIFF", size and the form type at offset 0.
  void WriteRiffHeader(const QString& formType, uint32_t size);
  // Appends bytes at the current position; EFileError when not all of them were written
  // (a full disk).
  void WriteBytes(const void* data, int64_t count);
  // Moves to an absolute position; EFileError when it cannot.
  void Seek(int64_t position);
  // Writes what is pending and closes the file; EFileError when that fails.
  // durable: the bytes reach the disk before the file is closed.
  void Close(bool durable = false);

  QFile& Stream() { return file_; }

 private:
  // Fails with a write error naming the file and the cause (the system's error number).
  [[noreturn]] void raiseWriteError(int error);

  CheckedFile file_;
};
