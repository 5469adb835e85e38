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
  s.useWav = main.waveProcessing;
  s.useMp3 = main.mp3Encoding;
  s.wave = readWaveProcessKeys(ini).Settings();
  s.mp3 = readLameSettings(ini);
  s.scheme = readFileNameMethod(ini);
  s.accurateRip = loadAccurateRipCheck(ini);
  s.log = readRunLogSection(ini);
  return s;
}

AccurateRipCheck loadAccurateRipCheck(const IniFile& ini) {
  AccurateRipCheck check;
  check.settings = readAccurateRipSection(ini);
  // The credential store is asked only when the check will run.
  if (check.settings.enabled)
    check.connection = readCddbSection(ini, systemSecretStore()).connection();
  return check;
}

std::vector<RunOutput> RunSettings::outputs() const {
  if (!useMp3) return {};
  // The coder's own defaults with the choice applied, as the compression window's coder has
  // them.
  TLameCoder coder;
  applyLameSettings(coder, mp3);
  return {{coder.format(), mp3.logLine(), mp3.threads, mp3.id3v1, mp3.id3v2}};
}
