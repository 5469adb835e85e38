#pragma once

#include <QString>
#include <stdexcept>

// Raised when the file system refuses a settings write ("Unable to write to <path>").
class EIniFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The settings file with the reading rules of Windows INI files: section and key names
// compared without regard to case, integers in decimal or "0x" hexadecimal, booleans read
// as integers, texts up to 2047 characters, defaults for anything missing or malformed.
// Every call opens the file, does its work and releases it; nothing is cached. A write
// changes only its key and keeps every other byte of the file. Text is Windows-1251.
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
  QString fileName_;
};

// Parses an integer as the settings file stores it; false when the text is no integer.
bool parseIniInteger(const QString& text, int& value);
