#include "wave/WaveProcessConfig.h"

#include "base/IniTable.h"

namespace {
const QString kSection = QStringLiteral("WaveProcess");
const IniTable<WaveProcessKeys> kKeys = {
    iniBool(QStringLiteral("CutAtBegin"), &WaveProcessKeys::CutAtBegin),
    iniBool(QStringLiteral("CutAtEnd"), &WaveProcessKeys::CutAtEnd),
    iniBool(QStringLiteral("AmpMax"), &WaveProcessKeys::AmpMax),
    iniBool(QStringLiteral("AmpNone"), &WaveProcessKeys::AmpNone),
};
}  // namespace

WaveProcessKeys readWaveProcessKeys(const IniFile& ini) { return kKeys.read(ini, kSection); }

void writeWaveProcessKeys(IniFile& ini, const WaveProcessKeys& keys) {
  kKeys.write(ini, kSection, keys);
}
