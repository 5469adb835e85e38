#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>

// Raised when the file system refuses a settings write ("Unable to write to <path>").
class EIniFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The settings file with the reading rules of Windows INI files: section and key names
// compared without regard to case, integers in decimal or "0x" hexadecimal, booleans read
// as integers, texts up to 2047 characters, defaults for anything missing or malformed.
// Every call sees the file as it is now: its bytes are read once and kept while the file's
// size, time and identity stay the same (and its time is old enough to tell a change). A write
// changes only its key and keeps every other byte of the file. Text is Windows-1251. One object is
// not shared between threads.
class IniFile {
 public:
  explicit IniFile(QString fileName);

  const QString& fileName() const { return fileName_; }

  int readInteger(const QString& section, const QString& key, int defaultValue) const;
  bool readBool(const QString& section, const QString& key, bool defaultValue) const;
  QString readString(const QString& section, const QString& key, const QString& defaultValue) const;

  // Each throws EIniFileError when the file cannot be written.
  void writeInteger(const QString& section, const QString& key, int value);
  void writeBool(const QString& section, const QString& key, bool value);
  void writeString(const QString& section, const QString& key, const QString& value);

  static constexpr int kMaxTextLength = 2047;

 private:
  struct FileStamp {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static FileStamp stampOf(const QString& fileName);
  static bool isRacy(const FileStamp& stamp);
  // The file's bytes now (empty for a missing file); false when it cannot be read.
  bool bytes(QByteArray& data) const;

  struct Index;

  QString fileName_;
  mutable QByteArray cache_;
  mutable std::shared_ptr<const Index> index_;  // of cache_, made by the first read
  mutable FileStamp stamp_;
  mutable bool cached_ = false;
  mutable bool cachedReadable_ = false;
  mutable bool racy_ = false;
};

// The value of key in section of a settings file's bytes, blanks around it removed; false
// when the section has no such key.
bool iniValue(const QByteArray& data, const QString& section, const QString& key, QString& value);
// The settings file's bytes with key in section set to value, every other byte kept; the
// key (and the section) are added when missing.
QByteArray iniWithValue(QByteArray data, const QString& section, const QString& key,
                        const QString& value);

// The number (from 1) of the first line of a settings file's bytes whose section name, key name
// or value holds text written in UTF-8 (bytes beyond ASCII that are valid UTF-8, which
// Windows-1251 Russian text practically never is); 0 when there is none. Read as
// Windows-1251, such a name is garbled and silently matches nothing.
int utf8LineOf(const QByteArray& data);
// The warning for the settings file at path when a line of it is UTF-8 text: it names the line
// and says the file must be Windows-1251; empty when there is none (or no such file).
QString iniEncodingWarning(const QString& path);

// Parses an integer as the settings file stores it; false when the text is no integer.
bool parseIniInteger(const QString& text, int& value);
