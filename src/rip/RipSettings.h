#pragma once

#include <optional>

#include "mp3/LameSettings.h"
#include "rip/RipRun.h"
#include "wave/WaveProcessor.h"

class IniFile;

// Every choice a run reads, as the settings file holds it.
struct RipSettings {
  bool UseWav = true;
  bool UseMp3 = true;
  WaveProcessSettings Wave;
  LameSettings Mp3;
  int Scheme = 0;
  // The drive's read offset in samples, undone by the capture.
  int ReadOffset = 0;
  // The drive's read speed in x, set as each capture starts; 0 is its top speed.
  int Speed = 0;
  // None: the run checks nothing against AccurateRip.
  std::optional<AccurateRipCheck> AccurateRip;
  // None: the run writes no log or playlist.
  std::optional<RunLogSettings> Log;
  QString Program;  // who writes the log: "velkor-cli 1.21"
};

// The AccurateRip check as the settings file holds it, with the CDDB settings' proxy.
AccurateRipCheck loadAccurateRipCheck(const IniFile& ini);

// Reads every choice of a run from the settings file, as the windows would read it.
RipSettings loadRipSettings(const IniFile& ini);

// The switches of a run without windows: the settings' choices, fixed for the whole run.
RipSwitches fixedSwitches(const RipSettings& settings);
