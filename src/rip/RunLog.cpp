#include "rip/RunLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>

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

RunLogContext runLogContext(const RunSettings& s) {
  return {s.log.value_or(RunLogSettings{}), s.program, runSettingsLines(s, s.outputs()), s.useWav,
          s.reading.readOffset};
}

QString runLogBase(const TrackTable& table, int row, const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  // The name as the naming schemes clean a file name (as long as a log's may be), with the
  // log's own extensions.
  const QString name = QFileInfo(BuildOutputPath(-1, folder, QString(), QString(), QString(),
                                                 albumArtistOf(table, row) + QStringLiteral(" - ") +
                                                     table.cell(row, TrackTable::Album),
                                                 QStringLiteral(".log")))
                           .completeBaseName();
  return QDir(folder).filePath(name);
}

namespace {

QString minutes(double seconds) {
  const int s = static_cast<int>(seconds + 0.5);
  return QStringLiteral("%1:%2")
      .arg(s / 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Writes text in UTF-8 as path, whole (writeWholeFile).
int writeWhole(const QString& path, const QString& text) {
  return writeWholeFile(path, text.toUtf8());
}

// The lines every log of the disc in drive made with context begins with after its date: the
// drive and its offset, the disc's ids, the settings and what the checksums describe. A
// resumed run keeps a track only from a log that begins alike.
QStringList identityLines(int drive, const RunLogContext& c) {
  QStringList lines;
  lines << QCoreApplication::translate("RunLog", "Привод: %1, смещение чтения: %2 сэмплов")
               .arg(BASS_CD_GetDriveDescription(drive))
               .arg(c.readOffset);
  lines << QStringLiteral("AccurateRip: ") + BASS_CD_GetID(drive, BASS_CDID_ACCURATERIP)
        << QStringLiteral("MusicBrainz: ") + BASS_CD_GetID(drive, BASS_CDID_MUSICBRAINZ)
        << QStringLiteral("CDDB: ") + BASS_CD_GetID(drive, BASS_CDID_CDDB).section(u' ', 0, 0);
  lines << c.settingsLines;
  lines << QString()
        << (c.processed
                ? QCoreApplication::translate("RunLog",
                                              "Контрольные суммы описывают звук, как он прочитан с "
                                              "диска; обработка звука изменила файлы.")
                : QCoreApplication::translate(
                      "RunLog", "Контрольные суммы описывают звук, как он прочитан с диска."));
  return lines;
}

// The loudness the encoder measured of the track's file, when it did.
QStringList loudnessLines(const RipLists& l, int k) {
  if (l.TrackLoudness.empty() || !l.TrackLoudness.front()[static_cast<size_t>(k)]) return {};
  const Loudness& m = *l.TrackLoudness.front()[static_cast<size_t>(k)];
  return {QCoreApplication::translate("RunLog", "  Громкость: %1 LUFS, истинный пик: %2 dBTP")
              .arg(m.lufs, 0, 'f', 2)
              .arg(m.truePeak > 0 ? 20 * std::log10(m.truePeak) : -HUGE_VAL, 0, 'f', 2)};
}

// A track's heading in the log ("Дорожка 01") and the line naming its file, as texts with %1.
QString trackHeadingText() { return QCoreApplication::translate("RunLog", "Дорожка %1"); }
QString fileLineText() { return QCoreApplication::translate("RunLog", "  Файл: %1"); }
QString reportHeading() { return QCoreApplication::translate("RunLog", "Отчёт:"); }

// How a track of the log ended: its file written from a whole, exact read (or kept from an
// earlier run that wrote it so), written though its audio may be wrong, or not written.
enum class TrackOutcome { Clean, Kept, Faulty, NotWritten };
QString outcomeLine(TrackOutcome outcome) {
  switch (outcome) {
    case TrackOutcome::Clean:
      return QCoreApplication::translate("RunLog", "  Итог: записана без ошибок");
    case TrackOutcome::Kept:
      return QCoreApplication::translate("RunLog", "  Итог: сохранена с прежнего прогона");
    case TrackOutcome::Faulty:
      return QCoreApplication::translate("RunLog", "  Итог: записана с ошибкой");
    case TrackOutcome::NotWritten:
      break;
  }
  return QCoreApplication::translate("RunLog", "  Итог: не записана");
}

// A whole line matching a translated text with one %1, its value taken; false when it does not.
bool matchLine(const QString& line, const QString& text, QString& value) {
  const qsizetype at = text.indexOf(QLatin1String("%1"));
  const QString before = text.left(at), after = text.mid(at + 2);
  if (at < 0 || line.size() < text.size() - 2 || !line.startsWith(before) || !line.endsWith(after))
    return false;
  value = line.mid(before.size(), line.size() - before.size() - after.size());
  return true;
}

// One track of the log, in disc order: a track of this run (k), or a kept one.
struct LogTrack {
  int row;
  QString path;
  int k = -1;  // its run index; -1 for a kept track
  const KeptTrack* kept = nullptr;
  bool written = false;  // its file is whole under its name
};

}  // namespace

void writeRunLog(int drive, const TrackTable& table, const RipLists& l,
                 const std::vector<EncodeStatus>& encoded, const std::vector<KeptTrack>& kept,
                 const RunLogContext& c, FinalReport& report) {
  if (l.OutputPaths.empty() || (!c.settings.writeLog && !c.settings.writePlaylist)) return;
  // The tracks this run handed to the encoders, and the kept ones, in disc order.
  std::vector<LogTrack> tracks;
  const QStringList& paths = l.OutputPaths.front();
  for (int k = 0; k < static_cast<int>(l.RunRows.size()); ++k) {
    const qsizetype j = l.OutputFiles.front().indexOf(paths[k]);
    if (j < 0 || l.NotAudio[k]) continue;
    const bool written = static_cast<size_t>(j) < encoded.size() &&
                         encoded[static_cast<size_t>(j)] == EncodeStatus::Complete &&
                         QFileInfo::exists(paths[k]);
    tracks.push_back({l.RunRows[k], paths[k], k, nullptr, written});
  }
  for (const KeptTrack& t : kept) tracks.push_back({t.row, t.paths.value(0), -1, &t, true});
  std::stable_sort(tracks.begin(), tracks.end(),
                   [](const LogTrack& a, const LogTrack& b) { return a.row < b.row; });
  const auto firstWritten =
      std::find_if(tracks.begin(), tracks.end(), [](const LogTrack& t) { return t.written; });
  if (firstWritten == tracks.end()) return;
  const QString base = runLogBase(table, firstWritten->row, firstWritten->path);
  const QDir folder(QFileInfo(base).path());

  if (c.settings.writePlaylist) {
    QString m3u = QStringLiteral("#EXTM3U\n");
    for (const LogTrack& t : tracks) {
      if (!t.written) continue;
      m3u += QStringLiteral("#EXTINF:%1,%2 - %3\n")
                 .arg(qRound(BASS_CD_GetTrackLength(drive, t.row) / (44100.0 * 4)))
                 .arg(table.cell(t.row, TrackTable::Artist), table.cell(t.row, TrackTable::Title));
      m3u += folder.relativeFilePath(QFileInfo(t.path).absoluteFilePath()) + u'\n';
    }
    const QString path = base + QStringLiteral(".m3u8");
    if (const int error = writeWhole(path, m3u))
      report.AddError(QCoreApplication::translate("RunLog", "Невозможно записать список %1: %2")
                          .arg(path, writeErrorCause(error)));
  }
  if (!c.settings.writeLog) return;

  QStringList log;
  log << c.program
      << QCoreApplication::translate("RunLog", "Дата: %1")
             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  log << identityLines(drive, c);
  for (const LogTrack& t : tracks) {
    log << QString();
    if (t.kept) {
      log << t.kept->logLines;
      continue;
    }
    const int k = t.k;
    const TrackChecksums& sums = l.Checksums[k];
    const bool checked = k < static_cast<int>(l.Verdicts.size());
    const QString verdict = checked ? accurateRipVerdictText(l.Verdicts[k])
                                    : QCoreApplication::translate("RunLog", "не проверялась");
    const bool faulty = isCaptureError(l.Captures[k]) ||
                        (checked && l.Verdicts[k].kind == AccurateRipVerdict::Mismatch);
    log << trackHeadingText().arg(t.row + 1, 2, 10, QLatin1Char('0'))
        << fileLineText().arg(QFileInfo(t.path).absoluteFilePath())
        << QCoreApplication::translate("RunLog", "  Длина: %1")
               .arg(minutes(BASS_CD_GetTrackLength(drive, t.row) / (44100.0 * 4)))
        << QCoreApplication::translate("RunLog", "  Пик: %1 %")
               .arg((2.0 - l.LevelFactors[k]) * 100.0, 0, 'f', 1)
        << loudnessLines(l, k) << QStringLiteral("  CRC: ") + checksumText(sums.crc)
        << QStringLiteral("  AccurateRip v1: %1, v2: %2")
               .arg(checksumText(sums.v1), checksumText(sums.v2))
        << QStringLiteral("  AccurateRip: ") + verdict
        << outcomeLine(!t.written ? TrackOutcome::NotWritten
                                  : (faulty ? TrackOutcome::Faulty : TrackOutcome::Clean));
  }
  log << QString() << reportHeading();
  // The report's separators are lines of blanks; a text file has them empty.
  for (const QString& line : report.lines()) log << (line.trimmed().isEmpty() ? QString() : line);
  const QString path = base + QStringLiteral(".log");
  if (const int error = writeWhole(path, log.join(u'\n') + u'\n'))
    report.AddError(QCoreApplication::translate("RunLog", "Невозможно записать журнал %1: %2")
                        .arg(path, writeErrorCause(error)));
}

EarlierLog readEarlierLog(const QString& path, int drive, const RunLogContext& c) {
  EarlierLog earlier;
  QFile f;
  // Far more than the log of a whole disc with its report takes.
  constexpr qint64 kMaxLogBytes = 4 << 20;
  if (!openRegularFile(f, path, QIODevice::ReadOnly) || f.size() > kMaxLogBytes) return earlier;
  const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
  earlier.found = lines.contains(reportHeading());
  // The program's name and the date go before what must agree.
  const QStringList identity = identityLines(drive, c);
  earlier.sameDiscAndSettings = earlier.found && lines.mid(2, identity.size()) == identity;
  if (!earlier.sameDiscAndSettings) return earlier;
  for (qsizetype i = 2 + identity.size(); i < lines.size() && lines[i] != reportHeading(); ++i) {
    // A track's lines run from its heading to the next empty line.
    QString number, file;
    if (!matchLine(lines[i], trackHeadingText(), number)) continue;
    bool ok = false;
    const int track = number.toInt(&ok);
    qsizetype end = i + 1;
    while (end < lines.size() && !lines[end].isEmpty()) ++end;
    QStringList block = lines.mid(i, end - i);
    i = end;
    const QString clean = outcomeLine(TrackOutcome::Clean), kept = outcomeLine(TrackOutcome::Kept);
    const bool named = std::any_of(block.begin(), block.end(), [&](const QString& line) {
      return matchLine(line, fileLineText(), file);
    });
    if (!ok || track < 1 || !named || (!block.contains(clean) && !block.contains(kept))) continue;
    for (QString& line : block)
      if (line == clean) line = kept;
    earlier.finished[track] = {file, block};
  }
  return earlier;
}
