/*
 * Loads and saves the main window's settings through one table that ties each key to its field, so
 * reading and writing cannot differ in their keys.
 */
#include "base/MainSection.h"

#include "base/IniTable.h"

namespace {
const QString kSection = QStringLiteral("VELKOR");
const IniTable<MainSettings> kKeys = {
    iniInt(QStringLiteral("Run"), &MainSettings::run),
    iniInt(QStringLiteral("Drive"), &MainSettings::drive),
    iniBool(QStringLiteral("WaveProcessing"), &MainSettings::waveProcessing),
    iniBool(QStringLiteral("Mp3Encoding"), &MainSettings::mp3Encoding),
};
}  // namespace

MainSettings readMainSection(const IniFile& ini) { return kKeys.read(ini, kSection); }

void writeMainSection(IniFile& ini, const MainSettings& settings) {
  kKeys.write(ini, kSection, settings);
}
