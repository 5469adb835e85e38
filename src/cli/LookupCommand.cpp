#include "cli/LookupCommand.h"

#include "rip/FillTrackTable.h"

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/TrackTable.h"
#include "cd/BASSCD.h"
#include "cddb/CddbSettings.h"
#include "cddb/SecretStore.h"
#include "cli/CliCommon.h"
#include "cli/CliOptions.h"

bool lookupForCli(int drive, TrackTable& table, DiscNames& names) {
  const CddbSettings settings =
      readCddbSection(IniFile(AppPaths::settingsFile()), systemSecretStore());
  try {
    const int code =
        lookupDiscWith(settings.connection(), BASS_CD_GetID(drive, BASS_CDID_CDDB), table, names);
    if (code == 0) return true;
    printErr(cddbLookupMessage(code));
  } catch (const ECddbError& e) {
    printErr(QString::fromUtf8(e.what()));
  }
  return false;
}

int lookupCommand(const QStringList& args) {
  if (wantsHelp(args)) {
    printOut(QStringLiteral("использование:\n") + lookupUsage());
    return 0;
  }
  Options o;
  QString fault = parseOptions(
      args,
      {{QStringLiteral("--drive"), QStringLiteral("--image"), QStringLiteral("--settings")},
       {},
       {}},
      o);
  if (fault.isEmpty()) fault = driveOptionFault(o);
  if (!fault.isEmpty()) return usageError(fault);
  const int drive = openSettingsAndDrive(o);
  if (drive < 0) return kUsageError;
  TrackRows table;
  fillTrackTable(table, drive);
  DiscNames names;
  if (!lookupForCli(drive, table, names)) return 1;
  printOut(names.artist);
  printOut(names.album);
  for (int r = 0; r < table.rowCount(); ++r) printOut(table.cell(r, TrackTable::Title));
  return 0;
}
