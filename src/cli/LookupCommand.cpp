#include "cli/LookupCommand.h"

#include "rip/FillTrackTable.h"

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/TrackTable.h"
#include "cd/BASSCD.h"
#include "cddb/CddbSettings.h"
#include "cddb/SecretStore.h"
#include "cli/CliDrive.h"

namespace {

constexpr int kUsageError = 2;

QString optionValue(const QStringList& args, const QString& name) {
  const qsizetype i = args.indexOf(name);
  return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

}  // namespace

bool LookupForCli(int drive, TrackTable& table, DiscNames& names) {
  const CddbSettings settings =
      ReadCddbSection(IniFile(AppPaths::SettingsFile()), SystemSecretStore());
  try {
    const int code =
        LookupDiscWith(settings.connection(), BASS_CD_GetID(drive, BASS_CDID_CDDB), table, names);
    if (code == 0) return true;
    PrintErr(CddbLookupMessage(code));
  } catch (const ECddbError& e) {
    PrintErr(QString::fromUtf8(e.what()));
  }
  return false;
}

int LookupCommand(const QStringList& args) {
  const QString driveArg = optionValue(args, QStringLiteral("--drive"));
  const QString imageArg = optionValue(args, QStringLiteral("--image"));
  const QString settingsArg = optionValue(args, QStringLiteral("--settings"));
  if (driveArg.isNull() == imageArg.isNull()) {
    PrintErr(QStringLiteral(
        "использование: velkor-cli lookup (--drive N | --image PATH) [--settings INI]"));
    return kUsageError;
  }
  if (!settingsArg.isNull()) AppPaths::SetSettingsFile(settingsArg);
  const int drive = OpenDriveOption(driveArg, imageArg);
  if (drive < 0) return kUsageError;
  TrackRows table;
  FillTrackTable(table, drive);
  DiscNames names;
  if (!LookupForCli(drive, table, names)) return 1;
  PrintOut(names.artist);
  PrintOut(names.album);
  for (int r = 0; r < table.rowCount(); ++r) PrintOut(table.cell(r, TrackTable::Title));
  return 0;
}
