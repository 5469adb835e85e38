#include "wave/WaveProcessConfig.h"

#include "base/IniFile.h"

namespace {
const QString kSection = QStringLiteral("WaveProcess");
const QString kCutAtBegin = QStringLiteral("CutAtBegin");
const QString kCutAtEnd = QStringLiteral("CutAtEnd");
const QString kAmpMax = QStringLiteral("AmpMax");
const QString kAmpNone = QStringLiteral("AmpNone");
}  // namespace

WaveProcessKeys readWaveProcessKeys(const IniFile& ini) {
  const WaveProcessKeys d;
  return {ini.readBool(kSection, kCutAtBegin, d.CutAtBegin),
          ini.readBool(kSection, kCutAtEnd, d.CutAtEnd), ini.readBool(kSection, kAmpMax, d.AmpMax),
          ini.readBool(kSection, kAmpNone, d.AmpNone)};
}

void writeWaveProcessKeys(IniFile& ini, const WaveProcessKeys& keys) {
  ini.writeBool(kSection, kCutAtBegin, keys.CutAtBegin);
  ini.writeBool(kSection, kCutAtEnd, keys.CutAtEnd);
  ini.writeBool(kSection, kAmpMax, keys.AmpMax);
  ini.writeBool(kSection, kAmpNone, keys.AmpNone);
}
