#pragma once

#include <QString>

class IniFile;

// A drive's read offset in samples, kept per drive description in the settings file
// ("[Drive <description>] ReadOffset=N", 0 when none is set).
inline constexpr int kMaxReadOffset = 5000;  // beyond any drive's; a value past it reads as 0
int readDriveOffset(const IniFile& ini, const QString& description);
// Throws EIniFileError when the file cannot be written.
void writeDriveOffset(IniFile& ini, const QString& description, int offset);
// "--offset N" and the like as a read offset; false when it is no whole number within range.
bool parseReadOffset(const QString& text, int& offset);

// A drive's read speed in x (1x = 176 400 bytes of audio a second), beside its read offset
// ("[Drive <description>] Speed=N"); 0, the default, is the drive's top speed.
inline constexpr int kMaxReadSpeed = 100;  // beyond any drive's; a value past it reads as 0
int readDriveSpeed(const IniFile& ini, const QString& description);
// "--speed N" and the like as a read speed; false when it is no whole number in 0..kMaxReadSpeed.
bool parseReadSpeed(const QString& text, int& speed);
