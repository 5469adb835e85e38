#pragma once

#include <QString>

class IniFile;

// Section "Output" of the settings file: the formats a run writes from its one capture, each
// track's files side by side under one name with the format's extension.
struct OutputChoice {
  bool mp3 = true;
  bool flac = false;
  bool opus = false;

  bool any() const { return mp3 || flac || opus; }
  // The formats chosen, "MP3 + FLAC"; empty when none is.
  QString names() const;
  bool operator==(const OutputChoice&) const = default;
};

inline const QString kOutputSection = QStringLiteral("Output");

OutputChoice readOutputChoice(const IniFile& ini);
// Throws EIniFileError when the file cannot be written.
void writeOutputChoice(IniFile& ini, const OutputChoice& choice);
// "mp3,flac,opus" (any of them, in any order, case ignored) as a choice; false for an empty
// list or an unknown name.
bool parseOutputList(const QString& text, OutputChoice& choice);
