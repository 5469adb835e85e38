#pragma once

#include <QString>

class IniFile;

// Section "Opus" of the settings file.
struct OpusSettings {
  int bitrate = 160;  // kbit/s, the average of the variable bitrate

  // "Opus VBR 160kbit/s" for the summaries and the log.
  QString infoLine() const;
};

inline const QString kOpusSection = QStringLiteral("Opus");
// The encoder's range of bitrates for a stereo stream, kbit/s.
inline constexpr int kMinOpusBitrate = 6;
inline constexpr int kMaxOpusBitrate = 510;

// Reads the section (defaults for absent keys; the bitrate brought into its range).
OpusSettings readOpusSettings(const IniFile& ini);
// Throws EIniFileError when the file cannot be written.
void writeOpusSettings(IniFile& ini, const OpusSettings& settings);
