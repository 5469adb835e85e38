#pragma once

#include "wave/WaveProcessor.h"

class IniFile;

// The section "WaveProcess" of the settings file: the states of the processing settings
// dialog's four controls.
struct WaveProcessKeys {
  bool CutAtBegin = true;
  bool CutAtEnd = true;
  bool AmpMax = true;
  bool AmpNone = false;

  // The switches the processing reads. The two level buttons exclude each other and
  // "AmpNone" is loaded last, so it wins when both are set; with neither set the level is
  // left as it is.
  WaveProcessSettings Settings() const { return {CutAtBegin, CutAtEnd, AmpMax && !AmpNone}; }
};

WaveProcessKeys readWaveProcessKeys(const IniFile& ini);
// EIniFileError when the file cannot be written.
void writeWaveProcessKeys(IniFile& ini, const WaveProcessKeys& keys);
