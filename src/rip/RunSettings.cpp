#include "rip/RunSettings.h"

#include "base/IniFile.h"
#include "base/MainSection.h"
#include "cd/BASSCD.h"
#include "cd/ReadOffset.h"
#include "cddb/CddbSettings.h"
#include "cddb/SecretStore.h"
#include "mp3/LameCoder.h"
#include "naming/NamingSchemes.h"
#include "rip/RunLog.h"
#include "wave/WaveProcessConfig.h"

DriveReading readDriveReading(const IniFile& ini, int drive) {
  const QString description = BASS_CD_GetDriveDescription(drive);
  return {readDriveOffset(ini, description), readDriveSpeed(ini, description)};
}

RunSettings loadRunSettings(const IniFile& ini, int drive) {
  RunSettings s;
  s.reading = readDriveReading(ini, drive);
  const MainSettings main = readMainSection(ini);
  s.UseWav = main.WaveProcessing;
  s.UseMp3 = main.Mp3Encoding;
  s.Wave = readWaveProcessKeys(ini).Settings();
  s.Mp3 = readLameSettings(ini);
  s.Scheme = readFileNameMethod(ini);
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

std::vector<RunOutput> RunSettings::outputs() const {
  if (!UseMp3) return {};
  // The coder's own defaults with the choice applied, as the compression window's coder has
  // them.
  TLameCoder coder;
  applyLameSettings(coder, Mp3);
  return {{coder.format(), Mp3.infoLine(), Mp3.Threads, Mp3.ID3v1, Mp3.ID3v2}};
}
