/*
 * Keeps each drive's settings in its own section of an INI file. One table, kKeys, ties every key
 * to a field of DriveKeys; the read functions load the section through it and return their part.
 * The parse functions the header declares also back the table, so the file's text meets the same
 * limits as their other callers' text.
 */
#include "cd/ReadOffset.h"

#include "base/IniTable.h"

namespace {
QString sectionOf(const QString& description) { return QStringLiteral("Drive ") + description; }

// A drive's section; a value absent or out of range reads as 0.
struct DriveKeys {
  int ReadOffset = 0;
  int Speed = 0;
  int SecureMode = static_cast<int>(SecureMode::Auto);
  int MaxRereads = DriveSecurity{}.maxRereads;
  bool RipHiddenTrack = true;
};

// Bridges parseSecureMode to the int field the table fills; value is untouched when the text is
// refused.
bool parseSecureModeKey(const QString& text, int& value) {
  SecureMode mode;
  if (!parseSecureMode(text, mode)) return false;
  value = static_cast<int>(mode);
  return true;
}
bool parseWhole(const QString& text, int low, int high, int& value);
bool parseMaxRereads(const QString& text, int& value) {
  return parseWhole(text, 0, kMaxRereads, value);
}

const IniTable<DriveKeys> kKeys = {
    iniInt(QStringLiteral("ReadOffset"), &DriveKeys::ReadOffset, {.parse = parseReadOffset}),
    // Set by hand in the file (or --speed for one run): no window writes it.
    readOnly(iniInt(QStringLiteral("Speed"), &DriveKeys::Speed, {.parse = parseReadSpeed})),
    // Set by hand too (or --secure for one run).
    readOnly(iniInt(QStringLiteral("SecureMode"), &DriveKeys::SecureMode,
                    {.parse = parseSecureModeKey})),
    readOnly(
        iniInt(QStringLiteral("MaxRereads"), &DriveKeys::MaxRereads, {.parse = parseMaxRereads})),
    // Set by hand too (or --htoa / --no-htoa for one run).
    readOnly(iniBool(QStringLiteral("RipHiddenTrack"), &DriveKeys::RipHiddenTrack)),
};

// Empty text, a non-number or one too big for int fails like one out of range, and value then
// keeps what it held. For 0..100, " 40 " gives 40 and "101" gives false.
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

// The other fields passed here carry defaults, not the file's values; their keys are the ones
// marked readOnly in kKeys.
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

namespace {
const char* const kSecureModeNames[] = {"auto", "always", "off"};  // in SecureMode's order
}  // namespace

bool parseSecureMode(const QString& text, SecureMode& mode) {
  // The index found is the mode: "off" matches at m = 2, SecureMode::Off. Case counts, so "Auto"
  // is refused.
  for (int m = 0; m < 3; ++m)
    if (text.trimmed() == QLatin1StringView(kSecureModeNames[m])) {
      mode = static_cast<SecureMode>(m);
      return true;
    }
  return false;
}

QString secureModeName(SecureMode mode) {
  // mode must be one of the three enumerators, since it indexes the array directly.
  return QString::fromLatin1(kSecureModeNames[static_cast<int>(mode)]);
}

DriveSecurity readDriveSecurity(const IniFile& ini, const QString& description) {
  const DriveKeys keys = kKeys.read(ini, sectionOf(description));
  // The cast holds because parseSecureModeKey stores only enumerator values and the default is
  // Auto.
  return {static_cast<SecureMode>(keys.SecureMode), keys.MaxRereads};
}

bool readRipHiddenTrack(const IniFile& ini, const QString& description) {
  return kKeys.read(ini, sectionOf(description)).RipHiddenTrack;
}
