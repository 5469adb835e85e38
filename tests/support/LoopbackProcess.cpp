/*
 * Starts a python3 script, learns its port from the first line it prints, stops it, and reads its
 * log. Error output is forwarded, which leaves standard output to the port.
 */
#include "support/LoopbackProcess.h"

#include <QFile>
#include <QJsonDocument>

int startLoopbackScript(std::unique_ptr<QProcess>& process, const QString& script,
                        const QStringList& args, QString& error) {
  process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->start(QStringLiteral("python3"), QStringList{script} + args);
  if (!process->waitForStarted(5000)) {
    error = QStringLiteral("python3 does not start");
    return 0;
  }
  // Waits for a whole line, up to 50 times 100 ms, since one read may bring only part of the
  // number.
  for (int i = 0; i < 50 && !process->canReadLine(); ++i) process->waitForReadyRead(100);
  const int port = process->readLine().trimmed().toInt();
  if (port <= 0) error = QStringLiteral("%1 gave no port").arg(script);
  return port > 0 ? port : 0;
}

void stopProcess(std::unique_ptr<QProcess>& process) {
  // A second call does nothing, as the first leaves the pointer null.
  if (!process) return;
  process->terminate();
  if (!process->waitForFinished(2000)) {
    process->kill();
    process->waitForFinished(2000);
  }
  process.reset();
}

QList<QJsonObject> readRequestLog(const QString& path) {
  QFile f(path);
  QList<QJsonObject> out;
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (!line.isEmpty()) out << QJsonDocument::fromJson(line).object();
  return out;
}
