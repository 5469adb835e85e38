#include "cli/CliRunner.h"

#include <QCoreApplication>
#include <QProcess>

CliResult runCli(const QStringList& args, int timeoutMs) {
  QProcess p;
  p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velkor-cli"), args);
  p.waitForFinished(timeoutMs);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAllStandardOutput()),
          QString::fromLocal8Bit(p.readAllStandardError())};
}
