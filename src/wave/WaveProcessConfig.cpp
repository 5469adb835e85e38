/*
 * Both directions between the settings file and WaveProcessKeys go through one table of key names
 * and fields, so reading and writing use the same names.
 */
#include "wave/WaveProcessConfig.h"

#include "base/IniTable.h"

namespace {
const QString kSection = QStringLiteral("WaveProcess");
// DeEmphasis is readOnly since no control sets it.
const IniTable<WaveProcessKeys> kKeys = {
    iniBool(QStringLiteral("CutAtBegin"), &WaveProcessKeys::cutAtBegin),
    iniBool(QStringLiteral("CutAtEnd"), &WaveProcessKeys::cutAtEnd),
    iniBool(QStringLiteral("AmpMax"), &WaveProcessKeys::ampMax),
    iniBool(QStringLiteral("AmpNone"), &WaveProcessKeys::ampNone),
    readOnly(iniBool(QStringLiteral("DeEmphasis"), &WaveProcessKeys::deEmphasis)),
};
}  // namespace

WaveProcessKeys readWaveProcessKeys(const IniFile& ini) { return kKeys.read(ini, kSection); }

void writeWaveProcessKeys(IniFile& ini, const WaveProcessKeys& keys) {
  kKeys.write(ini, kSection, keys);
}
