#pragma once

class IniFile;

// Section "VELKOR" of the settings file: the main window's state between starts, and whether a
// run processes and compresses what it captures.
struct MainSettings {
  int run = 0;    // starts of the program so far
  int drive = 0;  // the drive chosen in the main window's list; -1 none
  bool waveProcessing = true;
  bool mp3Encoding = true;
};

MainSettings readMainSection(const IniFile& ini);
// Throws EIniFileError when the file cannot be written.
void writeMainSection(IniFile& ini, const MainSettings& settings);
