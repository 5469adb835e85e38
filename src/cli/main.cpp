// velkor-cli: Velkor without windows, for users and scripts. Its commands and their options
// are declared in CliOptionList.cpp.
#include <QCoreApplication>

#include "base/Translations.h"
#include "cli/CheckLogCommand.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliSignals.h"
#include "cli/CliUsage.h"
#include "cli/InfoCommand.h"
#include "cli/LookupCommand.h"
#include "cli/OffsetCommand.h"
#include "cli/RipCommand.h"
#include "cli/VerifyCommand.h"

int main(int argc, char** argv) {
  ignoreBrokenPipe();
  QCoreApplication app(argc, argv);
  // The CD layer's warnings carry the program's name, whatever the file is called.
  QCoreApplication::setApplicationName(QStringLiteral("velkor-cli"));
  QStringList args = app.arguments().mid(1);
  // Before any text is made, the usage faults of the options included.
  bool badLanguage = false;
  installTranslations(app, cliLanguage(args, badLanguage));
  if (badLanguage) return usageError(QCoreApplication::translate("main", "--lang: ru или en"));
  // The language may also stand before the command ("velkor-cli --lang en --help"); without
  // its value there it is the usage fault it is after the command.
  if (args.value(0) == QLatin1String("--lang")) {
    if (args.size() < 2 || args[1].startsWith(QLatin1String("--")))
      return usageError(QCoreApplication::translate("main", "--lang: ru или en"));
    args.remove(0, 2);
  } else if (args.value(0).startsWith(QLatin1String("--lang="))) {
    args.removeFirst();
  }
  const QString command = args.value(0);
  if (command == QLatin1String("-h") || command == QLatin1String("--help")) {
    printOut(usageText());
    return 0;
  }
  if (command == QLatin1String("--version")) {
    if (args.size() > 1)
      return usageError(QCoreApplication::translate("main", "--version без других параметров: %1")
                            .arg(args.mid(1).join(u' ')));
    printOut(QStringLiteral("velkor-cli " VELKOR_VERSION));
    return 0;
  }
  if (command == QLatin1String("drives")) return drivesCommand(args.mid(1));
  if (command == QLatin1String("info")) return infoCommand(args.mid(1));
  if (command == QLatin1String("rip")) return ripCommand(args.mid(1));
  if (command == QLatin1String("lookup")) return lookupCommand(args.mid(1));
  if (command == QLatin1String("verify")) return verifyCommand(args.mid(1));
  if (command == QLatin1String("offset")) return offsetCommand(args.mid(1));
  if (command == QLatin1String("check-log")) return checkLogCommand(args.mid(1));
  printErr(command.isEmpty()
               ? QCoreApplication::translate("main", "нет команды")
               : QCoreApplication::translate("main", "неизвестная команда: %1").arg(command));
  printErr(usageText());
  return kUsageError;
}
