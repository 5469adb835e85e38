/*
 * Gathers a run's choices from the settings file into one RipSettings, then turns that value into
 * callbacks which give the same answer throughout a run. Each callback holds its own copy, so
 * later changes to the RipSettings do not reach it. ReadOffset, Speed and Program keep their
 * defaults here; a caller sets ReadOffset and Program before fixedSwitches, since the log's
 * callback copies them.
 */
#include "rip/RipSettings.h"

#include "base/IniFile.h"
#include "cddb/CddbSettings.h"
#include "cddb/SecretStore.h"
#include "naming/NamingSchemes.h"
#include "rip/RunLog.h"
#include "wave/WaveProcessConfig.h"

RipSettings loadRipSettings(const IniFile& ini) {
  RipSettings s;
  const QString main = QStringLiteral("VELKOR");
  s.UseWav = ini.readBool(main, QStringLiteral("WaveProcessing"), true);
  s.UseMp3 = ini.readBool(main, QStringLiteral("Mp3Encoding"), true);
  s.Wave = readWaveProcessKeys(ini).Settings();
  s.Mp3 = readLameSettings(ini);
  s.Scheme = readFileNameMethod(ini);
  // This optional and Log below are filled even when the file turns the feature off; the flags
  // inside them tell that.
  s.AccurateRip = loadAccurateRipCheck(ini);
  s.Log = readRunLogSection(ini);
  return s;
}

AccurateRipCheck loadAccurateRipCheck(const IniFile& ini) {
  AccurateRipCheck check;
  check.settings = readAccurateRipSection(ini);
  // The credential store is asked only when the check will run.
  if (check.settings.Enabled)
    check.connection = readCddbSection(ini, systemSecretStore()).connection();
  return check;
}

RipSwitches fixedSwitches(const RipSettings& s) {
  RipSwitches switches{[v = s.UseWav] { return v; },
                       [v = s.UseMp3] { return v; },
                       [v = s.Mp3.ID3v1] { return v; },
                       [v = s.Mp3.ID3v2] { return v; },
                       [v = s.Mp3.DeleteWavs] { return v; },
                       [v = s.Scheme] { return v; },
                       {},
                       {}};
  // Without a check the callback stays empty, as the braces above left it.
  if (s.AccurateRip) switches.accurateRip = [v = *s.AccurateRip] { return v; };
  if (s.Log)
    switches.runLog = [s] {
      return RunLogContext{*s.Log, s.Program, runSettingsLines(s.UseWav, s.Wave, s.UseMp3, s.Mp3),
                           s.UseWav, s.ReadOffset};
    };
  return switches;
}
