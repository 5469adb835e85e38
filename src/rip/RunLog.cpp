#include "rip/RunLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "base/IniTable.h"
#include "base/NewFile.h"
#include "base/Translations.h"
#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "flac/FlacFormat.h"
#include "mp3/Lame_dll.h"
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
  // Told only when on, so that the logs of runs without it read as before (--resume).
  if (s.useWav && s.wave.deEmphasis)
    lines << QCoreApplication::translate(
        "RunLog", "  предыскажения (pre-emphasis) снимаются с дорожек, помеченных PRE");
  QStringList compression;
  for (const RunOutput& o : outputs) compression << o.description;
  lines << QCoreApplication::translate("RunLog", "Сжатие: %1")
               .arg(compression.isEmpty() ? yesNo(false) : compression.join(QStringLiteral(", ")));
  lines << QStringLiteral("ID3v1: %1, ID3v2: %2").arg(yesNo(s.mp3.id3v1), yesNo(s.mp3.id3v2));
  return lines;
}

RunLogContext runLogContext(const RunSettings& s) {
  RunLogContext c;
  c.settings = s.log.value_or(RunLogSettings{});
  c.program = s.program;
  c.settingsLines = runSettingsLines(s, s.outputs());
  c.processed = s.useWav;
  c.deEmphasised = s.useWav && s.wave.deEmphasis;
  c.readOffset = s.reading.readOffset;
  c.speed = s.reading.speed;
  c.security = s.reading.security;
  c.namesSource = namesSourceText(s.namesSource);
  for (const RunOutput& o : s.outputs()) c.asCaptured << (o.unprocessed || !s.useWav);
  return c;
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

int writeWholeText(const QString& path, const QString& text) {
  return writeWholeFile(path, text.toUtf8());
}

namespace {

// Whether path, a file of output o, was encoded whole (as encoded, o's statuses, says) and is
// under its name.
bool outputWhole(const RipLists& l, size_t o, const std::vector<EncodeStatus>& encoded,
                 const QString& path) {
  const qsizetype j = l.OutputFiles.at(o).indexOf(path);
  return j >= 0 && static_cast<size_t>(j) < encoded.size() &&
         encoded[static_cast<size_t>(j)] == EncodeStatus::Complete && QFileInfo::exists(path);
}

}  // namespace

std::vector<AlbumTrack> albumTracks(const RipLists& l, size_t output,
                                    const std::vector<EncodeStatus>& encoded,
                                    const std::vector<KeptTrack>& kept) {
  // The tracks this run handed on, and the kept ones, in disc order.
  std::vector<AlbumTrack> tracks;
  const bool waveOnly = l.OutputPaths.empty();
  const QStringList& paths = waveOnly ? l.WavePaths : l.OutputPaths.at(output);
  for (int k = 0; k < static_cast<int>(l.RunRows.size()); ++k) {
    if (paths[k].isEmpty() || l.NotAudio[k]) continue;
    if (!waveOnly && !l.OutputFiles.at(output).contains(paths[k])) continue;
    const bool written = waveOnly ? (l.Captures[k] == CaptureStatus::Done ||
                                     l.Captures[k] == CaptureStatus::Damaged) &&
                                        QFileInfo::exists(paths[k])
                                  : outputWhole(l, output, encoded, paths[k]);
    tracks.push_back({l.RunRows[k], paths[k], k, nullptr, written});
  }
  for (const KeptTrack& t : kept)
    tracks.push_back({t.row, t.paths.value(static_cast<qsizetype>(output)), -1, &t, true});
  std::stable_sort(tracks.begin(), tracks.end(),
                   [](const AlbumTrack& a, const AlbumTrack& b) { return a.row < b.row; });
  return tracks;
}

namespace {

// The track whose file places and names the album's files: the first written; after a stop
// that wrote none, the first, where its file would be. Null when there is none.
const AlbumTrack* albumBaseTrack(const std::vector<AlbumTrack>& tracks) {
  if (tracks.empty()) return nullptr;
  const auto firstWritten =
      std::find_if(tracks.begin(), tracks.end(), [](const AlbumTrack& t) { return t.written; });
  return firstWritten == tracks.end() ? &tracks.front() : &*firstWritten;
}

}  // namespace

QString albumFileBase(const TrackTable& table, const std::vector<AlbumTrack>& tracks) {
  const AlbumTrack* first = albumBaseTrack(tracks);
  return first ? runLogBase(table, first->row, first->path) : QString();
}

namespace {

QString minutes(double seconds) {
  const int s = static_cast<int>(seconds + 0.5);
  return QStringLiteral("%1:%2")
      .arg(s / 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The last line of a log: the SHA-256 of every byte above it.
const QString kSealLine = QStringLiteral("SHA-256: ");

QString sealedLog(const QString& text) {
  return text + kSealLine +
         QString::fromLatin1(
             QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex()) +
         u'\n';
}

// The lines every log of the disc in drive made with context begins with after its date: the
// drive and its offset, the disc's ids, the settings and what the checksums describe. A
// resumed run keeps a track only from a log that begins alike.
QStringList identityLines(int drive, const RunLogContext& c) {
  QStringList lines;
  lines << QCoreApplication::translate("RunLog", "Привод: %1, смещение чтения: %2\u00a0сэмплов")
               .arg(driveShownName(drive))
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
  // The literal breaks after the last \u00a0: the catalogue tool would read "dB" as more of its
  // hex digits, and the catalogue would hold a text the program never asks for.
  return {QCoreApplication::translate("RunLog",
                                      "  Громкость: %1\u00a0LUFS, истинный пик: %2\u00a0"
                                      "dBTP")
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

// "1:02.345": a length of sample bytes as minutes, seconds and milliseconds.
QString preciseLength(int64_t bytes) {
  const int64_t ms = bytes * 1000 / (44100 * 4);
  return QStringLiteral("%1:%2.%3")
      .arg(ms / 60000)
      .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
      .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// "12:34.56": a sector address or count as minutes, seconds and frames.
QString msf(int32_t sectors) {
  return QStringLiteral("%1:%2.%3")
      .arg(sectors / (60 * 75), 2, 10, QLatin1Char('0'))
      .arg(sectors / 75 % 60, 2, 10, QLatin1Char('0'))
      .arg(sectors % 75, 2, 10, QLatin1Char('0'));
}

// What the log says of the drive's reading, the disc and its names, after the lines that
// must agree for --resume.
QStringList discLines(int drive, const TrackTable& table, int row, const DiscDetails& disc,
                      const RunLogContext& c) {
  QStringList lines;
  lines << QString()
        << (c.speed > 0 ? QCoreApplication::translate("RunLog", "Скорость чтения: %1x").arg(c.speed)
                        : QCoreApplication::translate("RunLog", "Скорость чтения: наибольшая"))
        << QCoreApplication::translate("RunLog",
                                       "Повторное чтение: %1, до %2 чтений сверх двух при "
                                       "расхождении")
               .arg(secureModeName(c.security.mode))
               .arg(c.security.maxRereads);
  lines
      << QString()
      << QCoreApplication::translate("RunLog", "Источник названий: %1").arg(c.namesSource)
      << QCoreApplication::translate("RunLog", "Исполнитель альбома: %1")
             .arg(albumArtistOf(table, row))
      << QCoreApplication::translate("RunLog", "Альбом: %1").arg(table.cell(row, TrackTable::Album))
      << QCoreApplication::translate("RunLog", "Год: %1").arg(table.cell(row, TrackTable::Year))
      << QCoreApplication::translate("RunLog", "Жанр: %1").arg(table.cell(row, TrackTable::Genre));
  if (!disc.catalog.isEmpty())
    lines << QCoreApplication::translate("RunLog", "Номер каталога (MCN): %1").arg(disc.catalog);
  CdToc toc;
  {
    const auto lock = CdDrives::lock();
    const auto d = CdDrives::at(drive);
    if (!d || !d->isReady() || !d->readToc(toc)) return lines;
  }
  // One row per track: its start and length (minutes:seconds.frames), its first and last
  // sectors and the pause (index 0) before it.
  lines << QString() << QCoreApplication::translate("RunLog", "Оглавление диска:")
        << QCoreApplication::translate("RunLog",
                                       "  Дорожка |   Начало | Длина    | Первый сектор | "
                                       "Последний сектор | Вид   | Пауза перед");
  for (int i = 0; i < static_cast<int>(toc.tracks.size()); ++i) {
    const int32_t sectors = toc.trackSectors(i);
    const int32_t pregap = static_cast<size_t>(i) < disc.tracks.size()
                               ? disc.tracks[static_cast<size_t>(i)].pregapSectors
                               : 0;
    lines << QStringLiteral("  %1 | %2 | %3 | %4 | %5 | %6 | %7")
                 .arg(i + 1, 7)
                 .arg(msf(toc.tracks[i].lsn), 8)
                 .arg(msf(sectors), -8)
                 .arg(toc.tracks[i].lsn, 13)
                 .arg(toc.tracks[i].lsn + sectors - 1, 16)
                 .arg(toc.tracks[i].audio ? QCoreApplication::translate("RunLog", "звук")
                                          : QCoreApplication::translate("RunLog", "данные"),
                      -5)
                 .arg(msf(pregap));
  }
  lines << QCoreApplication::translate("RunLog", "  Конец диска: сектор %1").arg(toc.leadoutLsn);
  return lines;
}

// What the reads after a track's first one found: the second read's CRC and how many reads
// agreed, or where they differed.
QStringList secureLines(const SecureReads& s) {
  if (s.reads < 2) return {};
  QStringList lines{
      QCoreApplication::translate("RunLog", "  CRC проверки: %1").arg(checksumText(s.testCrc))};
  if (s.failed())
    lines << QCoreApplication::translate(
                 "RunLog", "  Ни одно из %1 чтений не совпало с другим, различаются байты %2")
                 .arg(s.reads)
                 .arg(s.differing.join(QStringLiteral(", ")));
  else
    lines << QCoreApplication::translate("RunLog", "  Совпали чтения: %1 из %2")
                 .arg(s.agreed)
                 .arg(s.reads);
  return lines;
}

// The line of a track AccurateRip confirmed, with the version and the confidence that matched.
QString matchedText() {
  return QCoreApplication::translate("RunLog", "  Совпала AccurateRip v%1, достоверность %2");
}

// What the log says of a track's AccurateRip check beyond its verdict: the version that
// matched, or the database's entries to set beside a mismatch.
QStringList accurateRipDetail(const AccurateRipVerdict& v) {
  QStringList lines;
  if (v.kind == AccurateRipVerdict::Accurate)
    lines << matchedText().arg(v.version).arg(v.confidence);
  if (v.kind == AccurateRipVerdict::Mismatch) {
    QStringList entries;
    for (const AccurateRipPressing::Entry& e : v.database)
      entries << QCoreApplication::translate("RunLog", "%1 (достоверность %2)")
                     .arg(checksumText(e.checksum))
                     .arg(e.confidence);
    lines << QCoreApplication::translate("RunLog", "  В базе AccurateRip: %1")
                 .arg(entries.join(QStringLiteral(", ")));
  }
  return lines;
}

}  // namespace

void writeRunLog(int drive, const TrackTable& table, const RipLists& l,
                 const OutputStatuses& encoded, const std::vector<KeptTrack>& kept,
                 const RunLogContext& c, bool stopped, FinalReport& report) {
  if (!c.settings.writeLog && !c.settings.writePlaylist) return;
  // The tracks' files: their first output's, or their WAVE files when the run writes none.
  const std::vector<AlbumTrack> tracks =
      albumTracks(l, 0, encoded.empty() ? std::vector<EncodeStatus>() : encoded.front(), kept);
  const AlbumTrack* first = albumBaseTrack(tracks);
  if (!first) return;
  const bool waveOnly = l.OutputPaths.empty();
  const QString base = runLogBase(table, first->row, first->path);
  const QDir folder(QFileInfo(base).path());

  // The base track is written when any is.
  if (c.settings.writePlaylist && first->written) {
    QString m3u = QStringLiteral("#EXTM3U\n");
    for (const AlbumTrack& t : tracks) {
      if (!t.written) continue;
      m3u += QStringLiteral("#EXTINF:%1,%2 - %3\n")
                 .arg(qRound(BASS_CD_GetTrackLength(drive, t.row) / (44100.0 * 4)))
                 .arg(table.cell(t.row, TrackTable::Artist), table.cell(t.row, TrackTable::Title));
      m3u += folder.relativeFilePath(QFileInfo(t.path).absoluteFilePath()) + u'\n';
    }
    const QString path = base + QStringLiteral(".m3u8");
    if (const int error = writeWholeText(path, m3u))
      report.AddError(QCoreApplication::translate("RunLog", "Невозможно записать список %1: %2")
                          .arg(path, writeErrorCause(error)));
  }
  if (!c.settings.writeLog) return;

  QStringList log;
  log << c.program
      << QCoreApplication::translate("RunLog", "Библиотеки: libcdio %1, LAME %2, libFLAC %3")
             .arg(cdioLibraryVersion(), QString::fromLatin1(lameLibraryVersion()),
                  flacLibraryVersion())
      << QCoreApplication::translate("RunLog", "Дата: %1")
             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  log << identityLines(drive, c) << discLines(drive, table, first->row, l.Disc, c);
  QStringList unconfirmed;  // the tracks AccurateRip did not confirm
  for (const AlbumTrack& t : tracks) {
    log << QString();
    if (t.kept) {
      log << t.kept->logLines;
      if (!t.kept->accurate)
        unconfirmed << QStringLiteral("%1").arg(t.row + 1, 2, 10, QLatin1Char('0'));
      continue;
    }
    const int k = t.k;
    const TrackChecksums& sums = l.Checksums[k];
    const bool checked = k < static_cast<int>(l.Verdicts.size());
    const AccurateRipVerdict verdict = checked ? l.Verdicts[k] : AccurateRipVerdict{};
    const bool faulty =
        isCaptureError(l.Captures[k]) || (checked && verdict.kind == AccurateRipVerdict::Mismatch);
    if (verdict.kind != AccurateRipVerdict::Accurate)
      unconfirmed << QStringLiteral("%1").arg(t.row + 1, 2, 10, QLatin1Char('0'));
    log << trackHeadingText().arg(t.row + 1, 2, 10, QLatin1Char('0'))
        << QCoreApplication::translate("RunLog", "  Название: %1")
               .arg(table.cell(t.row, TrackTable::Title));
    // Each file of the track with the length of the audio it holds and its size.
    for (size_t o = 0; o < std::max<size_t>(1, l.OutputPaths.size()); ++o) {
      const QString& path = waveOnly ? t.path : l.OutputPaths[o][k];
      log << fileLineText().arg(QFileInfo(path).absoluteFilePath());
      if (!(o == 0 ? t.written : outputWhole(l, o, encoded[o], path))) continue;
      const bool asCaptured =
          waveOnly ? !c.processed : c.asCaptured.value(static_cast<qsizetype>(o));
      log << QCoreApplication::translate("RunLog", "    длина %1, %2\u00a0байт")
                 .arg(preciseLength(asCaptured ? l.CapturedBytes[k] : l.ProcessedBytes[k]))
                 .arg(QFileInfo(path).size());
    }
    log << QCoreApplication::translate("RunLog", "  Длина: %1")
               .arg(minutes(BASS_CD_GetTrackLength(drive, t.row) / (44100.0 * 4)))
        << QCoreApplication::translate("RunLog", "  Пик: %1\u00a0%")
               .arg((2.0 - l.LevelFactors[k]) * 100.0, 0, 'f', 1)
        << loudnessLines(l, k)
        << QCoreApplication::translate("RunLog", "  Качество чтения: %1")
               .arg(readQualityText(l.Quality.at(static_cast<size_t>(k)), QLocale::c()))
        << QStringLiteral("  CRC: ") + checksumText(sums.crc) << secureLines(l.Secure[k])
        << QStringLiteral("  AccurateRip v1: %1, v2: %2")
               .arg(checksumText(sums.v1), checksumText(sums.v2))
        << QStringLiteral("  AccurateRip: ") +
               (checked ? accurateRipVerdictText(verdict)
                        : QCoreApplication::translate("RunLog", "не проверялась"))
        << accurateRipDetail(verdict);
    if (static_cast<size_t>(t.row) < l.Disc.tracks.size()) {
      const TrackDetails& d = l.Disc.tracks[static_cast<size_t>(t.row)];
      if (!d.isrc.isEmpty()) log << QStringLiteral("  ISRC: ") + d.isrc;
      if (d.preEmphasis)
        log << (c.deEmphasised && t.row != kHiddenTrack
                    ? QCoreApplication::translate(
                          "RunLog",
                          "  Предыскажения (pre-emphasis): есть, сняты в файлах "
                          "обработанного звука")
                    : QCoreApplication::translate("RunLog",
                                                  "  Предыскажения (pre-emphasis): есть"));
    }
    log << outcomeLine(!t.written ? TrackOutcome::NotWritten
                                  : (faulty ? TrackOutcome::Faulty : TrackOutcome::Clean));
  }
  log << QString();
  if (stopped) log << QCoreApplication::translate("RunLog", "Прогон прерван.");
  log << (unconfirmed.isEmpty()
              ? QCoreApplication::translate("RunLog", "Все дорожки проверены AccurateRip")
              : QCoreApplication::translate("RunLog", "Не подтверждены AccurateRip дорожки: %1")
                    .arg(unconfirmed.join(QStringLiteral(", "))));
  log << QString() << reportHeading();
  // The report's separators are lines of blanks; a text file has them empty.
  for (const QString& line : report.lines()) log << (line.trimmed().isEmpty() ? QString() : line);
  const QString path = base + QStringLiteral(".log");
  if (const int error = writeWholeText(path, sealedLog(log.join(u'\n') + u'\n')))
    report.AddError(QCoreApplication::translate("RunLog", "Невозможно записать журнал %1: %2")
                        .arg(path, writeErrorCause(error)));
}

bool logSealHolds(const QByteArray& bytes) {
  if (!bytes.endsWith('\n')) return false;
  const qsizetype last = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
  if (last == 0) return false;  // no text above the seal
  const QByteArray above = bytes.left(last);
  return bytes.mid(last) == sealedLog(QString::fromUtf8(above)).toUtf8().mid(last);
}

namespace {

// The texts a log is read back by, in the language installed.
struct LogTexts {
  QStringList identity;
  QString reportHeading, trackHeading, fileLine, clean, kept, matched;
};
LogTexts logTexts(int drive, const RunSettings& settings) {
  return {identityLines(drive, runLogContext(settings)),
          reportHeading(),
          trackHeadingText(),
          fileLineText(),
          outcomeLine(TrackOutcome::Clean),
          outcomeLine(TrackOutcome::Kept),
          matchedText().left(matchedText().indexOf(u'%'))};
}

}  // namespace

EarlierLog readEarlierLog(const QString& path, int drive, const RunSettings& settings) {
  EarlierLog earlier;
  QFile f;
  // Far more than the log of a whole disc with its report takes.
  constexpr qint64 kMaxLogBytes = 4 << 20;
  if (!openRegularFile(f, path, QIODevice::ReadOnly) || f.size() > kMaxLogBytes) return earlier;
  const QByteArray bytes = f.readAll();
  // A log changed since it was written is no proof of what the files hold.
  if (!logSealHolds(bytes)) return earlier;
  const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
  // The log may be written in any language of the program, and a track it kept from a log
  // before it in another: every line is read by the texts of all of them.
  const QString keptLine = outcomeLine(TrackOutcome::Kept);
  std::vector<LogTexts> languages;
  inEachLanguage([&] { languages.push_back(logTexts(drive, settings)); });
  const auto any = [&](auto&& holds) {
    return std::any_of(languages.begin(), languages.end(), holds);
  };
  const auto isReportHeading = [&](const QString& line) {
    return any([&](const LogTexts& t) { return line == t.reportHeading; });
  };
  earlier.found = std::any_of(lines.begin(), lines.end(), isReportHeading);
  // The program's name, its libraries and the date go before what must agree.
  constexpr qsizetype kHeadLines = 3;
  qsizetype identitySize = 0;
  for (const LogTexts& t : languages)
    if (earlier.found && lines.mid(kHeadLines, t.identity.size()) == t.identity) {
      earlier.sameDiscAndSettings = true;
      identitySize = t.identity.size();
    }
  if (!earlier.sameDiscAndSettings) return earlier;
  for (qsizetype i = kHeadLines + identitySize; i < lines.size() && !isReportHeading(lines[i]);
       ++i) {
    // A track's lines run from its heading to the next empty line.
    QString number, file;
    if (!any([&](const LogTexts& t) { return matchLine(lines[i], t.trackHeading, number); }))
      continue;
    bool ok = false;
    const int track = number.toInt(&ok);
    qsizetype end = i + 1;
    while (end < lines.size() && !lines[end].isEmpty()) ++end;
    QStringList block = lines.mid(i, end - i);
    i = end;
    const bool named = std::any_of(block.begin(), block.end(), [&](const QString& line) {
      return any([&](const LogTexts& t) { return matchLine(line, t.fileLine, file); });
    });
    bool finished = false, accurate = false;
    for (QString& line : block) {
      if (any([&](const LogTexts& t) { return line == t.clean || line == t.kept; })) {
        finished = true;
        line = keptLine;
      }
      accurate = accurate || any([&](const LogTexts& t) { return line.startsWith(t.matched); });
    }
    if (!ok || track < 0 || !named || !finished) continue;
    earlier.finished[track] = {file, block, accurate};
  }
  return earlier;
}
