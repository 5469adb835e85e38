// velkor-cli: Velkor without windows, for users and scripts.
//   velkor-cli drives
//   velkor-cli info (--drive N | --image PATH)
//   velkor-cli rip (--drive N | --image PATH) --out DIR --artist TEXT --album TEXT [...]
//   velkor-cli lookup (--drive N | --image PATH) [--settings INI]
#include <QCoreApplication>

#include "base/TrackTable.h"
#include "cd/BASSCD.h"
#include "cli/CliCommon.h"
#include "cli/LookupCommand.h"
#include "cli/RipCommand.h"
#include "rip/FillTrackTable.h"

namespace {

int usage() {
  printErr(QStringLiteral(
      "использование:\n"
      "  velkor-cli drives\n"
      "  velkor-cli info (--drive N | --image PATH)\n"
      "  velkor-cli rip (--drive N | --image PATH) --out DIR --artist TEXT --album TEXT\n"
      "                 [--year TEXT] [--genre TEXT] [--titles FILE] [--tracks LIST]\n"
      "                 [--scheme 0-9] [--process | --no-process] [--mp3 | --no-mp3]\n"
      "                 [--settings INI]\n"
      "  velkor-cli lookup (--drive N | --image PATH) [--settings INI]"));
  return kUsageError;
}

int drives() {
  for (int d = 0;; ++d) {
    const QString description = BASS_CD_GetDriveDescription(d);
    if (description.isNull()) break;
    printOut(QStringLiteral("%1\t%2").arg(d).arg(description));
  }
  return 0;
}

int info(const QStringList& args) {
  const QString driveArg = optionValue(args, QStringLiteral("--drive"));
  const QString imageArg = optionValue(args, QStringLiteral("--image"));
  if (driveArg.isNull() == imageArg.isNull()) return usage();
  const int drive = openDriveOption(driveArg, imageArg);
  if (drive < 0) return kUsageError;
  TrackRows table;
  fillTrackTable(table, drive);
  for (int r = 0; r < table.rowCount(); ++r)
    printOut(table.caption(r) + QLatin1Char('\t') + table.cell(r, TrackTable::Title) +
             QLatin1Char('\t') + table.cell(r, TrackTable::Length));
  printOut(QStringLiteral("cddb query ") + BASS_CD_GetID(drive, BASS_CDID_CDDB));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const QString command = args.value(0);
  if (command == QLatin1String("drives") && args.size() == 1) return drives();
  if (command == QLatin1String("info")) return info(args.mid(1));
  if (command == QLatin1String("rip")) return ripCommand(args.mid(1));
  if (command == QLatin1String("lookup")) return lookupCommand(args.mid(1));
  return usage();
}
