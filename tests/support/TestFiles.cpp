#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "cd/CdDrive.h"

QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray SinePcm(int frames, int peak) {
  return MakePcm(frames, [peak](int i, int ch) {
    return std::lround(peak * std::sin(i * (ch ? 0.031 : 0.017)));
  });
}

bool TestDisc::make(const std::vector<DiscImageTrack>& tracks) {
  cuePath = dir.filePath(QStringLiteral("disc.cue"));
  if (!WriteDiscImage(cuePath, tracks)) return false;
  auto drive = OpenCdioImage(cuePath);
  if (!drive) return false;
  CdDrives::Set({std::shared_ptr<CdDrive>(std::move(drive))});
  return true;
}
