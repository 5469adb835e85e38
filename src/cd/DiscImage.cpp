#include "cd/DiscImage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "cd/CdDrive.h"

namespace {
QString msf(qint64 sectors) {
  return QStringLiteral("%1:%2:%3")
      .arg(sectors / 75 / 60, 2, 10, QLatin1Char('0'))
      .arg(sectors / 75 % 60, 2, 10, QLatin1Char('0'))
      .arg(sectors % 75, 2, 10, QLatin1Char('0'));
}

bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}
}  // namespace

bool writeDiscImage(const QString& cuePath, const std::vector<DiscImageTrack>& tracks,
                    QString* error) {
  const QFileInfo cueInfo(cuePath);
  // libcdio finds the data only under the cue file's own base name.
  const QString binName = cueInfo.completeBaseName() + QStringLiteral(".bin");
  QSaveFile bin(cueInfo.absolutePath() + QLatin1Char('/') + binName);
  if (!bin.open(QIODevice::WriteOnly)) return fail(error, bin.errorString());

  QString cue = QStringLiteral("FILE \"%1\" BINARY\n").arg(binName);
  qint64 sector = 0;
  int number = 1;
  for (const DiscImageTrack& t : tracks) {
    cue += QStringLiteral("  TRACK %1 %2\n    INDEX 01 %3\n")
               .arg(number++, 2, 10, QLatin1Char('0'))
               .arg(t.audio ? QStringLiteral("AUDIO") : QStringLiteral("MODE1/2352"))
               .arg(msf(sector));
    QByteArray bytes = t.bytes;
    const qint64 sectors =
        std::max<qint64>(1, (bytes.size() + kCdSectorBytes - 1) / kCdSectorBytes);
    bytes.append(QByteArray(sectors * kCdSectorBytes - bytes.size(), '\0'));
    if (bin.write(bytes) != bytes.size()) return fail(error, bin.errorString());
    sector += sectors;
  }
  if (!bin.commit()) return fail(error, bin.errorString());

  QSaveFile cueFile(cuePath);
  const QByteArray cueBytes = cue.toUtf8();
  if (!cueFile.open(QIODevice::WriteOnly) || cueFile.write(cueBytes) != cueBytes.size() ||
      !cueFile.commit())
    return fail(error, cueFile.errorString());
  return true;
}
