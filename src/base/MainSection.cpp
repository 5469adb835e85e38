#include "base/MainSection.h"

#include "base/IniTable.h"

namespace {
const QString kSection = QStringLiteral("VELKOR");
const IniTable<MainSettings> kKeys = {
    iniInt(QStringLiteral("Run"), &MainSettings::Run),
    iniInt(QStringLiteral("Drive"), &MainSettings::Drive),
    iniBool(QStringLiteral("WaveProcessing"), &MainSettings::WaveProcessing),
    iniBool(QStringLiteral("Mp3Encoding"), &MainSettings::Mp3Encoding),
};
}  // namespace

MainSettings readMainSection(const IniFile& ini) { return kKeys.read(ini, kSection); }

void writeMainSection(IniFile& ini, const MainSettings& settings) {
  kKeys.write(ini, kSection, settings);
}
