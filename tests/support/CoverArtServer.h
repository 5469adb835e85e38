/*
 * Starts a loopback script that shares a temporary folder with the test: put() adds images for it
 * and log() reads back its requests. url() is of use only after start() has returned true, since
 * the port comes from there.
 */
#pragma once

#include <QDir>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "support/LoopbackProcess.h"
#include "support/TestFiles.h"

// coverart_server.py: the images by release id, and what it logged.
struct CoverArtServer {
  ~CoverArtServer() { stopProcess(process); }
  bool start() {
    // Made before the script that receives its path starts.
    QDir(dir.path()).mkdir(QStringLiteral("images"));
    port = startLoopbackScript(
        process, QStringLiteral(COVERART_SERVER_SCRIPT),
        {dir.filePath(QStringLiteral("log")), dir.filePath(QStringLiteral("images"))}, error);
    return port > 0;
  }
  void put(const QString& name, const QByteArray& bytes) {
    writeFileBytes(dir.filePath(QStringLiteral("images/") + name), bytes);
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
  QList<QJsonObject> log() const { return readRequestLog(dir.filePath(QStringLiteral("log"))); }

  QTemporaryDir dir;
  std::unique_ptr<QProcess> process;
  int port = 0;
  QString error;
};
