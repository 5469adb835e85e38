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

QString ExeDir() { return QCoreApplication::applicationDirPath(); }

QString SettingsFile() {
  if (!overriddenSettings().isEmpty()) return overriddenSettings();
  static const QString resolved = [] {
    const QString configDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/velkor");
    const QString path = ChooseSettingsFile(ExeDir(), folderWritable(ExeDir()), configDir);
    if (path.startsWith(configDir)) QDir().mkpath(configDir);
    return path;
  }();
  return resolved;
}

QString ChooseSettingsFile(const QString& exeDir, bool exeDirWritable, const QString& configDir) {
  const QString beside = exeDir + QStringLiteral("/velkor.ini");
  return QFileInfo::exists(beside) || exeDirWritable ? beside
                                                     : configDir + QStringLiteral("/velkor.ini");
}

void SetSettingsFile(const QString& path) { overriddenSettings() = path; }

QStringList DataDirs() {
  QStringList dirs{ExeDir()};
  const QString installed = QStringLiteral(VELKOR_DATA_DIR);
  if (!installed.isEmpty() && !dirs.contains(installed)) dirs << installed;
  return dirs;
}

QString FindDataFile(const QString& relative) {
  for (const QString& dir : DataDirs()) {
    const QString path = dir + QLatin1Char('/') + relative;
    if (QFileInfo::exists(path)) return path;
  }
  return {};
}

}  // namespace AppPaths
