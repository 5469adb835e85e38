#include "rip/RipSettings.h"

#include "base/IniFile.h"
#include "naming/NamingSchemes.h"
#include "wave/WaveProcessConfig.h"

RipSettings loadRipSettings(const IniFile& ini) {
  RipSettings s;
  const QString main = QStringLiteral("VELKOR");
  s.UseWav = ini.readBool(main, QStringLiteral("WaveProcessing"), true);
  s.UseMp3 = ini.readBool(main, QStringLiteral("Mp3Encoding"), true);
  s.Wave = readWaveProcessKeys(ini).Settings();
  s.Mp3 = readLameSettings(ini);
  s.Scheme = readFileNameMethod(ini);
  return s;
}

RipSwitches fixedSwitches(const RipSettings& s) {
  return {[v = s.UseWav] { return v; },         [v = s.UseMp3] { return v; },
          [v = s.Mp3.ID3v1] { return v; },      [v = s.Mp3.ID3v2] { return v; },
          [v = s.Mp3.DeleteWavs] { return v; }, [v = s.Scheme] { return v; }};
}
