/*
 * Tells whether one log file still matches its own seal, and reports it both as text and as an
 * exit code. Both verdicts go to standard output, while a file that cannot be read is reported as
 * an error.
 */
#include "cli/CheckLogCommand.h"

#include <QCoreApplication>
#include <QFile>

#include "cli/CliOptionList.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliUsage.h"
#include "rip/RunLog.h"

int checkLogCommand(const QStringList& args) {
  if (wantsHelp(args)) {
    printOut(commandUsage(CliCommand::CheckLog));
    return 0;
  }
  Options o;
  const QString fault = parseOptions(args, commandDeclaration(CliCommand::CheckLog), o);
  if (!fault.isEmpty()) return usageError(fault);
  if (o.arguments.size() != 1)
    return usageError(QCoreApplication::translate("CheckLogCommand", "нужен один файл журнала"));
  const QString path = o.arguments.front();
  QFile f(path);
  // Far more than the log of a whole disc with its report takes.
  constexpr qint64 kMaxLogBytes = 4 << 20;
  // The size is tested before readAll, so a huge file is never loaded; exactly 4 MiB still passes.
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxLogBytes) {
    printErr(QCoreApplication::translate("CheckLogCommand", "не читается журнал: %1").arg(path));
    return 1;
  }
  // A foreign file and an altered log fail the same test, so they share one message.
  if (!logSealHolds(f.readAll())) {
    printOut(QCoreApplication::translate("CheckLogCommand",
                                         "Журнал изменён после записи или это не журнал Velkor: %1")
                 .arg(path));
    return 1;
  }
  printOut(QCoreApplication::translate("CheckLogCommand", "Журнал не изменён после записи: %1")
               .arg(path));
  return 0;
}
