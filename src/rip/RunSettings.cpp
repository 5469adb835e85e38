#include "rip/RunSettings.h"

#include <QCoreApplication>

#include "base/IniFile.h"
#include "base/IniTable.h"
#include "base/MainSection.h"
#include "cd/BASSCD.h"
#include "cd/ReadOffset.h"
#include "cddb/CddbSettings.h"
#include "cddb/SecretStore.h"
#include "flac/FlacFormat.h"
#include "mp3/LameCoder.h"
#include "naming/NamingSchemes.h"
#include "opus/OpusFormat.h"
#include "rip/RunLog.h"
#include "wave/WaveProcessConfig.h"

DriveReading readDriveReading(const IniFile& ini, int drive) {
  const QString description = BASS_CD_GetDriveDescription(drive);
  return {readDriveOffset(ini, description), readDriveSpeed(ini, description),
          readDriveSecurity(ini, description), readRipHiddenTrack(ini, description)};
}

RunSettings loadRunSettings(const IniFile& ini, int drive) {
  RunSettings s;
  s.reading = readDriveReading(ini, drive);
  const MainSettings main = readMainSection(ini);
  s.useWav = main.waveProcessing;
  s.useMp3 = main.mp3Encoding;
  s.wave = readWaveProcessKeys(ini).Settings();
  s.formats = readOutputChoice(ini);
  s.mp3 = readLameSettings(ini);
  s.flac = readFlacSettings(ini);
  s.opus = readOpusSettings(ini);
  s.scheme = readOtherConfig(ini).FileNameMethod;
  s.accurateRip = loadAccurateRipCheck(ini);
  s.log = readRunLogSection(ini);
  if (readLoudnessEnabled(ini)) s.loudness = std::make_shared<LoudnessBook>();
  s.cover = readCoverSection(ini);
  // The credential store is asked only when a cover may be fetched.
  if (s.cover.mode != CoverMode::Off)
    s.coverConnection = readCddbSection(ini, systemSecretStore()).connection();
  return s;
}

namespace {

struct LoudnessSection {
  bool enabled = true;
};

}  // namespace

bool readLoudnessEnabled(const IniFile& ini) {
  static const IniTable<LoudnessSection> keys = {
      iniBool(QStringLiteral("Enabled"), &LoudnessSection::enabled),
  };
  return keys.read(ini, QStringLiteral("Loudness")).enabled;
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
  std::vector<RunOutput> list = encodedOutputs();
  // The encoders measure what they encode, each file as it is encoded; formats given the same
  // audio (processed, or as captured) share the first one's measurement.
  for (size_t o = 0; loudness && o < list.size(); ++o)
    if (list[o].measuredBy(list) == o)
      list[o].format = std::make_shared<MeasuredFormat>(list[o].format, loudness);
  return list;
}

std::vector<RunOutput> RunSettings::encodedOutputs() const {
  std::vector<RunOutput> list;
  if (!useMp3) return list;
  if (formats.mp3) {
    // The coder's own defaults with the choice applied, as the compression window's coder has
    // them.
    TLameCoder coder;
    applyLameSettings(coder, mp3);
    list.push_back({coder.format(), mp3.logLine(), mp3.threads, mp3.id3v1, mp3.id3v2});
  }
  if (formats.flac) {
    RunOutput o;
    o.format = std::make_shared<FlacFormat>(flac.level);
    o.description = flac.infoLine();
    o.threads = mp3.threads;
    // The log tells which audio the archive holds when the run processes the sound.
    if (useWav) {
      o.unprocessed = flac.unprocessed;
      o.description =
          (o.unprocessed
               ? QCoreApplication::translate("RunSettings", "%1, звук как на диске (без обработки)")
               : QCoreApplication::translate("RunSettings", "%1, обработанный звук"))
              .arg(o.description);
    }
    list.push_back(o);
  }
  if (formats.opus) {
    RunOutput o;
    o.format = std::make_shared<OpusFormat>(opus.bitrate);
    o.description = opus.infoLine();
    o.threads = mp3.threads;
    list.push_back(o);
  }
  return list;
}
