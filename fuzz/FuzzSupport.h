#pragma once

// What the harnesses share: taking typed pieces off the fuzzer's bytes, a scratch file for
// parsers that read files, and a check that stops the run with the property that failed.

#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A property every input must keep; a failure aborts, which the fuzzer reports as a crash
// and the corpus replay as a failed test.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

// The fuzzer's bytes, taken from the front.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return size_ == 0; }
  uint8_t byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  // Up to n bytes.
  QByteArray bytes(size_t n) {
    n = n < size_ ? n : size_;
    QByteArray b(reinterpret_cast<const char*>(data_), static_cast<qsizetype>(n));
    data_ += n;
    size_ -= n;
    return b;
  }
  // A piece as long as the next byte says.
  QByteArray piece() { return bytes(byte()); }
  QByteArray rest() { return bytes(size_); }

 private:
  const uint8_t* data_;
  size_t size_;
};

// A file of this process in the temporary folder holding exactly bytes; the same name on
// every call, so nothing piles up.
inline QString scratchFile(const QByteArray& bytes, const char* name = "input") {
  const QString path = QDir::temp().filePath(
      QStringLiteral("velkor-fuzz-%1-%2").arg(::getpid()).arg(QLatin1String(name)));
  QFile::remove(path);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
  return path;
}

inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
