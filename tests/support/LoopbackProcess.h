#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

// Starts a loopback server script (python3 script args…) that prints its port as its first
// line. Returns the port, or 0 with the reason in error.
int startLoopbackScript(std::unique_ptr<QProcess>& process, const QString& script,
                        const QStringList& args, QString& error);
// Ends a process the fixture started: terminate, then kill if it lingers.
void stopProcess(std::unique_ptr<QProcess>& process);
// The requests a loopback server logged, one JSON object a line, oldest first.
QList<QJsonObject> readRequestLog(const QString& path);
