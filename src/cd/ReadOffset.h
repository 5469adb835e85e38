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

// How a run makes sure of a track's audio where AccurateRip cannot vouch for it, beside the read
// offset ("[Drive <description>] SecureMode" = auto, always or off): auto reads a second time
// every track AccurateRip did not confirm, always every track, off none.
enum class SecureMode { Auto, Always, Off };
bool parseSecureMode(const QString& text, SecureMode& mode);
QString secureModeName(SecureMode mode);  // "auto", "always", "off": as the file spells them
// The reads after the second one when the first two differ ("[Drive <description>]
// MaxRereads", 3 when none is set).
inline constexpr int kMaxRereads = 20;  // a value past it reads as the default
struct DriveSecurity {
  SecureMode mode = SecureMode::Auto;
  int maxRereads = 3;
};
DriveSecurity readDriveSecurity(const IniFile& ini, const QString& description);

// Whether a run rips the disc's hidden track before track 1 as track 00 with track 1
// ("[Drive <description>] RipHiddenTrack", 1 when none is set).
bool readRipHiddenTrack(const IniFile& ini, const QString& description);
