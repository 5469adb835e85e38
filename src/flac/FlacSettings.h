#pragma once

#include <QString>

class IniFile;

// Section "FLAC" of the settings file.
struct FlacSettings {
  int level = 5;  // libFLAC's compression level, 0 to 8
  // The FLAC files keep the audio as the disc holds it even when the run processes the sound
  // (the MP3 and Opus files then get the processed audio).
  bool unprocessed = true;

  // "FLAC 5" for the summaries and the log.
  QString infoLine() const;
};

inline const QString kFlacSection = QStringLiteral("FLAC");
inline constexpr int kMaxFlacLevel = 8;

// Reads the section (defaults for absent keys; the level brought into 0 to 8).
FlacSettings readFlacSettings(const IniFile& ini);
// Throws EIniFileError when the file cannot be written.
void writeFlacSettings(IniFile& ini, const FlacSettings& settings);
