#include "cd/ReadOffset.h"

#include "base/IniTable.h"

namespace {
QString sectionOf(const QString& description) { return QStringLiteral("Drive ") + description; }

// A drive's section; a value absent or out of range reads as 0.
struct DriveKeys {
  int ReadOffset = 0;
  int Speed = 0;
};
const IniTable<DriveKeys> kKeys = {
    iniInt(QStringLiteral("ReadOffset"), &DriveKeys::ReadOffset, {.parse = parseReadOffset}),
    // Set by hand in the file (or --speed for one run): no window writes it.
    readOnly(iniInt(QStringLiteral("Speed"), &DriveKeys::Speed, {.parse = parseReadSpeed})),
};

bool parseWhole(const QString& text, int low, int high, int& value) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  if (!ok || n < low || n > high) return false;
  value = n;
  return true;
}
}  // namespace

int readDriveOffset(const IniFile& ini, const QString& description) {
  return kKeys.read(ini, sectionOf(description)).ReadOffset;
}

void writeDriveOffset(IniFile& ini, const QString& description, int offset) {
  kKeys.write(ini, sectionOf(description), {.ReadOffset = offset});
}

bool parseReadOffset(const QString& text, int& offset) {
  return parseWhole(text, -kMaxReadOffset, kMaxReadOffset, offset);
}

int readDriveSpeed(const IniFile& ini, const QString& description) {
  return kKeys.read(ini, sectionOf(description)).Speed;
}

bool parseReadSpeed(const QString& text, int& speed) {
  return parseWhole(text, 0, kMaxReadSpeed, speed);
}
