#pragma once

#include "wave/WaveProcessor.h"

class IniFile;

// The section "WaveProcess" of the settings file: the states of the processing settings
// dialog's four controls, and whether the pre-emphasised tracks are de-emphasised.
struct WaveProcessKeys {
  bool cutAtBegin = true;
  bool cutAtEnd = true;
  bool ampMax = true;
  bool ampNone = false;
  bool deEmphasis = false;  // set by hand in the file, or --deemphasis for one run

  // The switches the processing reads. The two level buttons exclude each other and
  // "AmpNone" is loaded last, so it wins when both are set; with neither set the level is
  // left as it is.
  WaveProcessSettings Settings() const {
    return {cutAtBegin, cutAtEnd, ampMax && !ampNone, deEmphasis};
  }
};

WaveProcessKeys readWaveProcessKeys(const IniFile& ini);
// EIniFileError when the file cannot be written.
void writeWaveProcessKeys(IniFile& ini, const WaveProcessKeys& keys);
