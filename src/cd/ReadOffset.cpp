#include "cd/ReadOffset.h"

#include "base/IniFile.h"

namespace {
QString sectionOf(const QString& description) { return QStringLiteral("Drive ") + description; }

// The drive's key as parse takes it; 0 when it is absent or parse refuses it.
int readDriveKey(const IniFile& ini, const QString& description, const QString& key,
                 bool (*parse)(const QString&, int&)) {
  int value = 0;
  return parse(ini.readString(sectionOf(description), key, QString()), value) ? value : 0;
}

bool parseWhole(const QString& text, int low, int high, int& value) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  if (!ok || n < low || n > high) return false;
  value = n;
  return true;
}
}  // namespace

int readDriveOffset(const IniFile& ini, const QString& description) {
  return readDriveKey(ini, description, QStringLiteral("ReadOffset"), parseReadOffset);
}

void writeDriveOffset(IniFile& ini, const QString& description, int offset) {
  ini.writeInteger(sectionOf(description), QStringLiteral("ReadOffset"), offset);
}

bool parseReadOffset(const QString& text, int& offset) {
  return parseWhole(text, -kMaxReadOffset, kMaxReadOffset, offset);
}

int readDriveSpeed(const IniFile& ini, const QString& description) {
  return readDriveKey(ini, description, QStringLiteral("Speed"), parseReadSpeed);
}

bool parseReadSpeed(const QString& text, int& speed) {
  return parseWhole(text, 0, kMaxReadSpeed, speed);
}
