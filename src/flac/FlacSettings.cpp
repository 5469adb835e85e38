/*
 * Maps the FLAC section's keys to their members through one table that both reading and writing
 * use, so a new setting needs only its member and a row here.
 */
#include "flac/FlacSettings.h"

#include <QCoreApplication>

#include "base/IniTable.h"

namespace {

const IniTable<FlacSettings> kKeys = {
    iniInt(QStringLiteral("Level"), &FlacSettings::level, {.low = 0, .high = kMaxFlacLevel}),
    iniBool(QStringLiteral("Unprocessed"), &FlacSettings::unprocessed),
};

}  // namespace

QString FlacSettings::infoLine() const {
  return QCoreApplication::translate("FlacSettings", "FLAC уровень %1").arg(level);
}

FlacSettings readFlacSettings(const IniFile& ini) { return kKeys.read(ini, kFlacSection); }

void writeFlacSettings(IniFile& ini, const FlacSettings& s) { kKeys.write(ini, kFlacSection, s); }
