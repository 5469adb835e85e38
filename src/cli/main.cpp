// velkor-cli: Velkor without windows, for users and scripts.
//   velkor-cli drives
//   velkor-cli info (--drive N | --image PATH)
//   velkor-cli rip (--drive N | --image PATH) --out DIR --artist TEXT --album TEXT [...]
//   velkor-cli lookup (--drive N | --image PATH) [--source S] [--list | --pick K] [--settings INI]
//   velkor-cli verify (--drive N | --image PATH) [--offset N] [--speed N] [--settings INI]
#include <QCoreApplication>

#include "base/TrackTable.h"
#include "base/Translations.h"
#include "cd/BASSCD.h"
#include "cli/CliCommon.h"
#include "cli/CliOptions.h"
#include "cli/CliSignals.h"
#include "cli/LookupCommand.h"
#include "cli/RipCommand.h"
#include "cli/VerifyCommand.h"
#include "rip/FillTrackTable.h"

namespace {

int drives(const QStringList& args) {
  if (wantsHelp(args)) {
    printOut(QStringLiteral("использование:\n  velkor-cli drives"));
    return 0;
  }
  if (!args.isEmpty()) return usageError(QStringLiteral("неизвестный параметр: %1").arg(args[0]));
  for (int d = 0;; ++d) {
    const QString description = BASS_CD_GetDriveDescription(d);
    if (description.isNull()) break;
    printOut(QStringLiteral("%1\t%2").arg(d).arg(description));
  }
  return 0;
}

int info(const QStringList& args) {
  if (wantsHelp(args)) {
    printOut(QStringLiteral("использование:\n") + infoUsage());
    return 0;
  }
  Options o;
  QString fault =
      parseOptions(args, {{QStringLiteral("--drive"), QStringLiteral("--image")}, {}, {}}, o);
  if (fault.isEmpty()) fault = driveOptionFault(o);
  if (!fault.isEmpty()) return usageError(fault);
  const int drive =
      openDriveOption(o.value(QStringLiteral("--drive")), o.value(QStringLiteral("--image")));
  if (drive < 0) return kUsageError;
  TrackRows table;
  // A disc with CD-Text shows its titles in the table, and its names below.
  const CdText text = fillTrackTable(table, drive);
  for (int r = 0; r < table.rowCount(); ++r)
    printOut(table.caption(r) + QLatin1Char('\t') + table.cell(r, TrackTable::Title) +
             QLatin1Char('\t') + table.cell(r, TrackTable::Length));
  if (!text.performer.isEmpty()) printOut(QStringLiteral("cd-text artist ") + text.performer);
  if (!text.title.isEmpty()) printOut(QStringLiteral("cd-text album ") + text.title);
  printOut(QStringLiteral("cddb query ") + BASS_CD_GetID(drive, BASS_CDID_CDDB));
  printOut(QStringLiteral("accuraterip ") + BASS_CD_GetID(drive, BASS_CDID_ACCURATERIP));
  printOut(QStringLiteral("musicbrainz ") + BASS_CD_GetID(drive, BASS_CDID_MUSICBRAINZ));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ignoreBrokenPipe();
  QCoreApplication app(argc, argv);
  // The CD layer's warnings carry the program's name, whatever the file is called.
  QCoreApplication::setApplicationName(QStringLiteral("velkor-cli"));
  installTranslations(app, QStringLiteral("ru"));
  const QStringList args = app.arguments().mid(1);
  const QString command = args.value(0);
  if (command == QLatin1String("-h") || command == QLatin1String("--help")) {
    printOut(usageText());
    return 0;
  }
  if (command == QLatin1String("--version")) {
    printOut(QStringLiteral("velkor-cli " VELKOR_VERSION));
    return 0;
  }
  if (command == QLatin1String("drives")) return drives(args.mid(1));
  if (command == QLatin1String("info")) return info(args.mid(1));
  if (command == QLatin1String("rip")) return ripCommand(args.mid(1));
  if (command == QLatin1String("lookup")) return lookupCommand(args.mid(1));
  if (command == QLatin1String("verify")) return verifyCommand(args.mid(1));
  printErr(command.isEmpty() ? QStringLiteral("нет команды")
                             : QStringLiteral("неизвестная команда: %1").arg(command));
  printErr(usageText());
  return kUsageError;
}
