/*
 * Maps the Opus section of the settings file to OpusSettings through one key table shared by
 * reading and writing, so a key added there works in both directions.
 */
#include "opus/OpusSettings.h"

#include <QCoreApplication>

#include "base/IniTable.h"

namespace {

const IniTable<OpusSettings> kKeys = {
    iniInt(QStringLiteral("Bitrate"), &OpusSettings::bitrate,
           {.low = kMinOpusBitrate, .high = kMaxOpusBitrate}),
};

}  // namespace

QString OpusSettings::infoLine() const {
  return QCoreApplication::translate("OpusSettings", "Opus VBR %1kbit/s").arg(bitrate);
}

OpusSettings readOpusSettings(const IniFile& ini) { return kKeys.read(ini, kOpusSection); }

void writeOpusSettings(IniFile& ini, const OpusSettings& s) { kKeys.write(ini, kOpusSection, s); }
