/*
 * Settles where the settings file lies and where data files are looked for. settingsFile prefers a
 * path given to setSettingsFile; otherwise it probes the executable's folder, lets
 * chooseSettingsFile decide and keeps that answer for the life of the process.
 */
#include "base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VELKOR_DATA_DIR
#define VELKOR_DATA_DIR ""
#endif

namespace AppPaths {
namespace {
QString& overriddenSettings() {
  static QString path;
  return path;
}

// Creates and removes a small file in dir; a failed open means not writable.
bool folderWritable(const QString& dir) {
  // Ask the file system, not the permission bits: a read-only mount or an installed
  // program's folder refuses even root-owned writes only when tried.
  QFile probe(dir + QStringLiteral("/.velkor-write-probe"));
  if (!probe.open(QIODevice::WriteOnly)) return false;
  probe.close();
  probe.remove();
  return true;
}
}  // namespace

QString exeDir() { return QCoreApplication::applicationDirPath(); }

QString settingsFile() {
  // Tested before the cached path, so an override works even after the first call, and setting an
  // empty path brings the cached one back.
  if (!overriddenSettings().isEmpty()) return overriddenSettings();
  static const QString resolved = [] {
    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/velkor");
    const QString path = chooseSettingsFile(exeDir(), folderWritable(exeDir()), configDir);
    if (path.startsWith(configDir)) QDir().mkpath(configDir);
    return path;
  }();
  return resolved;
}

QString chooseSettingsFile(const QString& exeDir, bool exeDirWritable, const QString& configDir) {
  const QString beside = exeDir + QStringLiteral("/velkor.ini");
  return QFileInfo::exists(beside) || exeDirWritable ? beside
                                                     : configDir + QStringLiteral("/velkor.ini");
}

void setSettingsFile(const QString& path) { overriddenSettings() = path; }

QStringList dataDirs() {
  QStringList dirs{exeDir()};
  const QString installed = QStringLiteral(VELKOR_DATA_DIR);
  // When both folders are the same path it is listed once, so findDataFile does not search it
  // twice.
  if (!installed.isEmpty() && !dirs.contains(installed)) dirs << installed;
  return dirs;
}

QString findDataFile(const QString& relative) {
  for (const QString& dir : dataDirs()) {
    const QString path = dir + QLatin1Char('/') + relative;
    if (QFileInfo::exists(path)) return path;
  }
  return {};
}

}  // namespace AppPaths
