#include "rip/RunLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "base/IniTable.h"
#include "base/NewFile.h"
#include "cd/BASSCD.h"
#include "naming/NamingSchemes.h"

RunLogSettings readRunLogSection(const IniFile& ini) {
  static const IniTable<RunLogSettings> keys = {
      iniBool(QStringLiteral("WriteLog"), &RunLogSettings::writeLog),
      iniBool(QStringLiteral("WritePlaylist"), &RunLogSettings::writePlaylist),
  };
  return keys.read(ini, QStringLiteral("Log"));
}

QStringList runSettingsLines(const RunSettings& s, const std::vector<RunOutput>& outputs) {
  const auto yesNo = [](bool on) {
    return on ? QCoreApplication::translate("RunLog", "да")
              : QCoreApplication::translate("RunLog", "нет");
  };
  QStringList lines;
  lines << QCoreApplication::translate("RunLog", "Обработка звука: %1").arg(yesNo(s.useWav));
  if (s.useWav)
    lines << QCoreApplication::translate(
                 "RunLog", "  тишина в начале срезается: %1, в конце: %2, уровень до максимума: %3")
                 .arg(yesNo(s.wave.cutBegin), yesNo(s.wave.cutEnd), yesNo(s.wave.levelMax));
  QStringList compression;
  for (const RunOutput& o : outputs) compression << o.description;
  lines << QCoreApplication::translate("RunLog", "Сжатие: %1")
               .arg(compression.isEmpty() ? yesNo(false) : compression.join(QStringLiteral(", ")));
  lines << QStringLiteral("ID3v1: %1, ID3v2: %2").arg(yesNo(s.mp3.id3v1), yesNo(s.mp3.id3v2));
  return lines;
}

namespace {

QString minutes(double seconds) {
  const int s = static_cast<int>(seconds + 0.5);
  return QStringLiteral("%1:%2")
      .arg(s / 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Writes text as path's part file, then renames it over path; false when either fails.
bool writeWhole(const QString& path, const QString& text) {
  QFile f(partFileFor(path));
  const QByteArray bytes = text.toUtf8();
  if (!openNewFile(f) || f.write(bytes) != bytes.size() || !f.flush()) {
    f.close();
    f.remove();
    return false;
  }
  f.close();
  if (publishPartFile(path)) return true;
  QFile::remove(partFileFor(path));
  return false;
}

}  // namespace

void writeRunLog(int drive, const TrackTable& table, const RipLists& l,
                 const std::vector<EncodeStatus>& encoded, const RunLogContext& c,
                 FinalReport& report) {
  // The files of the run's first output in disc order (the run goes in table order).
  if (l.OutputPaths.empty()) return;
  const QStringList& paths = l.OutputPaths.front();
  std::vector<int> written;  // run indexes
  for (int k = 0; k < static_cast<int>(l.RunRows.size()); ++k) {
    const qsizetype j = l.OutputFiles.front().indexOf(paths[k]);
    if (j >= 0 && static_cast<size_t>(j) < encoded.size() &&
        encoded[static_cast<size_t>(j)] == EncodeStatus::Complete && QFileInfo::exists(paths[k]))
      written.push_back(k);
  }
  if (written.empty() || (!c.settings.writeLog && !c.settings.writePlaylist)) return;
  const int first = l.RunRows[written.front()];
  const QString folder = QFileInfo(paths[written.front()]).path();
  // The name as the naming schemes clean a file name (as long as a log's may be), with the
  // log's own extensions.
  const QString name =
      QFileInfo(BuildOutputPath(-1, folder, QString(), QString(), QString(),
                                albumArtistOf(table, first) + QStringLiteral(" - ") +
                                    table.cell(first, TrackTable::Album),
                                QStringLiteral(".log")))
          .completeBaseName();
  const QString base = QDir(folder).filePath(name);

  if (c.settings.writePlaylist) {
    QString m3u = QStringLiteral("#EXTM3U\n");
    for (int k : written) {
      const int r = l.RunRows[k];
      m3u += QStringLiteral("#EXTINF:%1,%2 - %3\n")
                 .arg(qRound(BASS_CD_GetTrackLength(drive, r) / (44100.0 * 4)))
                 .arg(table.cell(r, TrackTable::Artist), table.cell(r, TrackTable::Title));
      m3u += QDir(folder).relativeFilePath(paths[k]) + u'\n';
    }
    if (!writeWhole(base + QStringLiteral(".m3u8"), m3u))
      report.AddError(QCoreApplication::translate("RunLog", "Невозможно записать список %1")
                          .arg(base + QStringLiteral(".m3u8")));
  }
  if (!c.settings.writeLog) return;

  QStringList log;
  log << c.program
      << QCoreApplication::translate("RunLog", "Дата: %1")
             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  log << QCoreApplication::translate("RunLog", "Привод: %1, смещение чтения: %2 сэмплов")
             .arg(BASS_CD_GetDriveDescription(drive))
             .arg(c.readOffset);
  log << QStringLiteral("AccurateRip: ") + BASS_CD_GetID(drive, BASS_CDID_ACCURATERIP)
      << QStringLiteral("MusicBrainz: ") + BASS_CD_GetID(drive, BASS_CDID_MUSICBRAINZ)
      << QStringLiteral("CDDB: ") + BASS_CD_GetID(drive, BASS_CDID_CDDB).section(u' ', 0, 0);
  log << c.settingsLines;
  log << QString()
      << (c.processed
              ? QCoreApplication::translate("RunLog",
                                            "Контрольные суммы описывают звук, как он прочитан с "
                                            "диска; обработка звука изменила файлы.")
              : QCoreApplication::translate(
                    "RunLog", "Контрольные суммы описывают звук, как он прочитан с диска."));
  for (int k = 0; k < static_cast<int>(l.RunRows.size()); ++k) {
    if (l.NotAudio[k]) continue;
    const int r = l.RunRows[k];
    const TrackChecksums& sums = l.Checksums[k];
    const QString verdict = k < static_cast<int>(l.Verdicts.size())
                                ? accurateRipVerdictText(l.Verdicts[k])
                                : QCoreApplication::translate("RunLog", "не проверялась");
    log << QString()
        << QCoreApplication::translate("RunLog", "Дорожка %1").arg(r + 1, 2, 10, QLatin1Char('0'))
        << QCoreApplication::translate("RunLog", "  Файл: %1").arg(paths[k])
        << QCoreApplication::translate("RunLog", "  Длина: %1")
               .arg(minutes(BASS_CD_GetTrackLength(drive, r) / (44100.0 * 4)))
        << QCoreApplication::translate("RunLog", "  Пик: %1 %")
               .arg((2.0 - l.LevelFactors[k]) * 100.0, 0, 'f', 1)
        << QStringLiteral("  CRC: ") + checksumText(sums.crc)
        << QStringLiteral("  AccurateRip v1: %1, v2: %2")
               .arg(checksumText(sums.v1), checksumText(sums.v2))
        << QStringLiteral("  AccurateRip: ") + verdict;
  }
  log << QString() << QCoreApplication::translate("RunLog", "Отчёт:");
  // The report's separators are lines of blanks; a text file has them empty.
  for (const QString& line : report.lines()) log << (line.trimmed().isEmpty() ? QString() : line);
  if (!writeWhole(base + QStringLiteral(".log"), log.join(u'\n') + u'\n'))
    report.AddError(QCoreApplication::translate("RunLog", "Невозможно записать журнал %1")
                        .arg(base + QStringLiteral(".log")));
}
