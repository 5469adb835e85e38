#include "cli/RipCommand.h"

#include "rip/FillTrackTable.h"

#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "cd/BASSCD.h"
#include "cli/CliCommon.h"
#include "cli/CliOptions.h"
#include "cli/CliProgress.h"
#include "cli/CliSignals.h"
#include "cli/LookupCommand.h"
#include "mp3/LameSettings.h"
#include "naming/NamingSchemes.h"
#include "rip/HeadlessRip.h"

namespace {

constexpr double kBytesPerSecond = 44100.0 * 4;  // CD audio: 16-bit stereo at 44.1 kHz

const OptionTable& ripOptions() {
  static const OptionTable table = {
      {QStringLiteral("--drive"), QStringLiteral("--image"), QStringLiteral("--out"),
       QStringLiteral("--artist"), QStringLiteral("--album"), QStringLiteral("--year"),
       QStringLiteral("--genre"), QStringLiteral("--titles"), QStringLiteral("--tracks"),
       QStringLiteral("--scheme"), QStringLiteral("--settings"), QStringLiteral("--bitrate"),
       QStringLiteral("--vbr"), QStringLiteral("--source"), QStringLiteral("--pick"),
       QStringLiteral("--offset"), QStringLiteral("--speed"), QStringLiteral("--threads")},
      {{QStringLiteral("--process"), QStringLiteral("--no-process")},
       {QStringLiteral("--mp3"), QStringLiteral("--no-mp3")},
       {QStringLiteral("--progress"), QStringLiteral("--quiet")},
       {QStringLiteral("--id3v1"), QStringLiteral("--no-id3v1")},
       {QStringLiteral("--id3v2"), QStringLiteral("--no-id3v2")},
       {QStringLiteral("--keep-wav"), QStringLiteral("--delete-wav")}},
      {QStringLiteral("--resume"), QStringLiteral("--lookup")}};
  return table;
}

// The fault of the options taken alone (before the disc is opened); empty when none.
QString optionFault(const Options& o) {
  QString fault = driveOptionFault(o);
  if (!fault.isEmpty()) return fault;
  // With --lookup the names may come from the lookup alone.
  const bool lookup = o.has(QStringLiteral("--lookup"));
  QStringList needed{QStringLiteral("--out")};
  if (!lookup) needed << QStringLiteral("--artist") << QStringLiteral("--album");
  for (const QString& name : needed)
    if (!o.has(name)) return QStringLiteral("нет параметра %1").arg(name);
  if (o.has(QStringLiteral("--artist")) && o.value(QStringLiteral("--artist")).trimmed().isEmpty())
    return QStringLiteral("Укажите исполнителя");
  if (o.has(QStringLiteral("--album")) && o.value(QStringLiteral("--album")).trimmed().isEmpty())
    return QStringLiteral("Укажите название альбома");
  if (!lookup && (o.has(QStringLiteral("--source")) || o.has(QStringLiteral("--pick"))))
    return QStringLiteral("--source и --pick только с --lookup");
  return {};
}

// The encoder and tag flags over the settings file's choice; the fault, or empty.
QString applyEncoderFlags(const Options& o, LameSettings& mp3) {
  const QString bitrate = o.value(QStringLiteral("--bitrate"));
  const QString vbr = o.value(QStringLiteral("--vbr"));
  if (!bitrate.isNull() && !vbr.isNull()) return QStringLiteral("--bitrate и --vbr вместе");
  if (!bitrate.isNull()) {
    const auto at = std::find(BitrateTexts.begin(), BitrateTexts.end(), bitrate);
    if (at == BitrateTexts.end())
      return QStringLiteral("--bitrate: одно из %1")
          .arg(QStringList(BitrateTexts.begin(), BitrateTexts.end()).join(QStringLiteral(", ")));
    mp3.BTR = true;
    mp3.VBR = false;
    mp3.Quality = static_cast<int>(at - BitrateTexts.begin());
  }
  if (!vbr.isNull()) {
    // As the encoder counts it: 0 the best quality, 9 the smallest files.
    bool ok = false;
    const int quality = vbr.toInt(&ok);
    const auto at = std::find(kQualityVBRLevels.begin(), kQualityVBRLevels.end(), quality);
    if (!ok || at == kQualityVBRLevels.end()) return QStringLiteral("--vbr: число от 0 до 9");
    mp3.BTR = false;
    mp3.VBR = true;
    mp3.Quality = static_cast<int>(at - kQualityVBRLevels.begin());
  }
  const QString threads = o.value(QStringLiteral("--threads"));
  if (!threads.isNull() && !parseLameThreads(threads, mp3.Threads))
    return QStringLiteral("--threads: число от 0 до %1").arg(kMaxLameThreads);
  if (o.pair(QStringLiteral("--id3v1")) != -1) mp3.ID3v1 = o.pair(QStringLiteral("--id3v1"));
  if (o.pair(QStringLiteral("--id3v2")) != -1) mp3.ID3v2 = o.pair(QStringLiteral("--id3v2"));
  if (o.pair(QStringLiteral("--keep-wav")) != -1)
    mp3.DeleteWavs = !o.pair(QStringLiteral("--keep-wav"));
  return {};
}

// "1,3,5" as 0-based rows of audio tracks; else the fault, naming the track.
QString parseTracks(const QString& text, int drive, int count, QSet<int>& rows) {
  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int n = part.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > count)
      return QStringLiteral("на диске нет дорожки %1").arg(part.trimmed());
    if (BASS_CD_GetTrackLength(drive, n - 1) <= 0)
      return QStringLiteral("дорожка %1 не аудио-дорожка").arg(n);
    rows << n - 1;
  }
  if (rows.isEmpty()) return QStringLiteral("неверный список дорожек: %1").arg(text);
  return {};
}

struct ResumedTrack {
  int row;
  QString mp3Path;
};

// Unticks the ticked rows whose MP3 file is already there, as the run would name it; the
// headless run writes an MP3 file under its name only when whole. Rows that share a name
// (the run tells them apart by " (2)" in the order of the rows it rips) are all ripped again,
// since leaving one out would move the names of the others.
std::vector<ResumedTrack> leaveOutFinished(TrackTable& table, int scheme, const QString& out,
                                           const QString& extension) {
  QStringList names, taken;
  for (int r = 0; r < table.rowCount(); ++r)
    names << (table.isChecked(r)
                  ? BuildOutputPath(scheme, out, table.cell(r, TrackTable::Artist),
                                    table.cell(r, TrackTable::Album), table.caption(r),
                                    table.cell(r, TrackTable::Title), extension)
                  : QString());
  std::vector<ResumedTrack> done;
  for (int r = 0; r < table.rowCount(); ++r) {
    if (!table.isChecked(r)) continue;
    const QString path = uniqueInRun(names[r], taken);
    taken << path;
    if (names.count(names[r]) > 1 || !QFileInfo(path).isFile()) continue;
    table.setChecked(r, false);
    done.push_back({r, path});
  }
  return done;
}

// The titles of a UTF-8 file, one per line, trimmed as typed text is; none on failure.
std::optional<QStringList> readTitles(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QString text = QString::fromUtf8(f.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);  // a byte-order mark from an editor
  QStringList titles = text.split(QLatin1Char('\n'));
  for (QString& t : titles) t = t.trimmed();
  return titles;
}

// A report line as the terminal shows it: no blanks-only separator, and an error whose text
// says "Ошибка" itself without the report's prefix in front.
QString shownLine(const QString& line) {
  if (line.trimmed().isEmpty()) return {};
  static const QString kDoubled = QStringLiteral(" Ошибка: Ошибка");
  const qsizetype at = line.indexOf(kDoubled);
  if (at < 0) return line;
  return line.left(at) + u' ' + line.mid(at + kDoubled.size() - QStringLiteral("Ошибка").size());
}

// The text of an error line after its time, for stderr.
QString errorText(const QString& shown) {
  const qsizetype at = shown.indexOf(QStringLiteral("Ошибка"));
  return at < 0 ? shown : shown.mid(at);
}

}  // namespace

int ripCommand(const QStringList& args) {
  if (wantsHelp(args)) {
    printOut(QStringLiteral("использование:\n") + ripUsage());
    return 0;
  }
  Options o;
  QString fault = parseOptions(args, ripOptions(), o);
  if (fault.isEmpty()) fault = optionFault(o);
  CliLookupChoice lookupChoice;
  if (fault.isEmpty()) fault = cliLookupFault(o, lookupChoice);
  if (!fault.isEmpty()) return usageError(fault);

  const QString settingsArg = o.value(QStringLiteral("--settings"));
  if (!settingsArg.isNull() && !useSettingsFile(settingsArg)) return kUsageError;
  const int drive =
      openDriveOption(o.value(QStringLiteral("--drive")), o.value(QStringLiteral("--image")));
  if (drive < 0) return kUsageError;
  RunSettings settings = loadRunSettings(IniFile(AppPaths::settingsFile()), drive);
  if (o.pair(QStringLiteral("--process")) != -1)
    settings.UseWav = o.pair(QStringLiteral("--process"));
  if (o.pair(QStringLiteral("--mp3")) != -1) settings.UseMp3 = o.pair(QStringLiteral("--mp3"));
  if (o.has(QStringLiteral("--resume")) && !settings.UseMp3)
    return usageError(QStringLiteral("--resume только со сжатием в MP3"));
  fault = applyEncoderFlags(o, settings.Mp3);
  if (!fault.isEmpty()) return usageError(fault);
  const QString scheme = o.value(QStringLiteral("--scheme"));
  if (!scheme.isNull()) {
    bool ok = false;
    settings.Scheme = scheme.toInt(&ok);
    if (!ok || settings.Scheme < 0 || settings.Scheme > 9)
      return usageError(QStringLiteral("--scheme: число от 0 до 9"));
  }

  settings.Program = QStringLiteral("velkor-cli " VELKOR_VERSION);
  fault = readingOptionFault(o, settings.reading);
  if (!fault.isEmpty()) return usageError(fault);
  TrackRows table;
  fillTrackTable(table, drive);
  // The lookup fills every row's names first; what the command line gives wins over them.
  DiscNames found;
  if (o.has(QStringLiteral("--lookup"))) {
    if (!lookupForCli(drive, lookupChoice, table, found)) return 1;
    if (!o.has(QStringLiteral("--artist")) && found.artist.trimmed().isEmpty())
      return usageError(QStringLiteral("Укажите исполнителя: поиск не дал его"));
    if (!o.has(QStringLiteral("--album")) && found.album.trimmed().isEmpty())
      return usageError(QStringLiteral("Укажите название альбома: поиск не дал его"));
  }

  QStringList titles;
  const QString titlesArg = o.value(QStringLiteral("--titles"));
  if (!titlesArg.isNull()) {
    const auto read = readTitles(titlesArg);
    if (!read) {
      printErr(QStringLiteral("не читается файл названий: %1").arg(titlesArg));
      return kUsageError;
    }
    titles = *read;
  }
  QSet<int> picked;
  const QString tracksArg = o.value(QStringLiteral("--tracks"));
  if (!tracksArg.isNull()) {
    fault = parseTracks(tracksArg, drive, table.rowCount(), picked);
    if (!fault.isEmpty()) return usageError(fault);
  }
  std::vector<ProgressTrack> runTracks;
  for (int r = 0; r < table.rowCount(); ++r) {
    if (o.has(QStringLiteral("--artist")))
      table.setCell(r, TrackTable::Artist, o.value(QStringLiteral("--artist")));
    if (o.has(QStringLiteral("--album")))
      table.setCell(r, TrackTable::Album, o.value(QStringLiteral("--album")));
    if (o.has(QStringLiteral("--year")))
      table.setCell(r, TrackTable::Year, o.value(QStringLiteral("--year")));
    if (o.has(QStringLiteral("--genre")))
      table.setCell(r, TrackTable::Genre, o.value(QStringLiteral("--genre")));
    if (r < titles.size() && !titles[r].isEmpty()) table.setCell(r, TrackTable::Title, titles[r]);
    const int32_t bytes = BASS_CD_GetTrackLength(drive, r);
    const bool checked = tracksArg.isNull() ? bytes > 0 : picked.contains(r);
    table.setChecked(r, checked);
  }
  const QString out = o.value(QStringLiteral("--out"));
  const std::vector<ResumedTrack> resumed =
      o.has(QStringLiteral("--resume"))
          ? leaveOutFinished(table, settings.Scheme, out,
                             settings.outputs().front().format->extension())
          : std::vector<ResumedTrack>();
  for (int r = 0; r < table.rowCount(); ++r)
    if (table.isChecked(r))
      runTracks.push_back({table.caption(r), BASS_CD_GetTrackLength(drive, r) / kBytesPerSecond});

  // Progress only for a person watching: on a terminal, unless asked otherwise.
  const int progressChoice = o.pair(QStringLiteral("--progress"));
  std::unique_ptr<ProgressLine> progress;
  if (progressChoice == 1 || (progressChoice == -1 && isatty(STDERR_FILENO))) {
    std::vector<RipView::Stage> stages = {RipView::Capture};
    if (settings.UseWav) stages.push_back(RipView::Processing);
    if (settings.UseMp3) stages.push_back(RipView::Compression);
    progress = std::make_unique<ProgressLine>(stderr, runTracks, stages);
  }

  FinalReport report;
  int errorsSeen = 0;
  QObject::connect(&report, &FinalReport::cleared, [&] { errorsSeen = 0; });
  QObject::connect(&report, &FinalReport::lineAdded, [&](const QString& line) {
    if (progress) progress->clear();
    const QString shown = shownLine(line);
    if (report.ErrorCount() > errorsSeen) {
      errorsSeen = report.ErrorCount();
      printErr(errorText(shown));
    }
    printOut(shown);
  });
  HeadlessRipView view;
  if (progress)
    view.onProgress = [&](RipView::Stage s, int percent, int done, int total) {
      progress->update(s, percent, done, total);
    };
  EngineRipStages stages(settings, view, report);

  // The finished tracks get their tags again: the run that made them may have stopped
  // before its tagging, and the names given now are the ones wanted.
  for (const ResumedTrack& t : resumed) {
    printOut(QStringLiteral("Уже есть, пропущено: %1").arg(t.mp3Path));
    if (settings.Mp3.ID3v1 || settings.Mp3.ID3v2)
      writeTrackTags(table, t.row, t.mp3Path, t.mp3Path, settings.Mp3.ID3v1, settings.Mp3.ID3v2,
                     report);
  }
  const int resumeErrors = report.ErrorCount();
  if (!resumed.empty() && runTracks.empty()) return resumeErrors > 0 ? 1 : 0;

  StopSignals stopSignals(view.stopRequested);
  RunRip(out, drive, table, {view, stages, settings}, report);
  if (progress) progress->clear();
  std::fflush(stdout);
  // Ended by a signal: end by it too, so that the shell's loop around us stops as well. A
  // run that stopped by itself (a full disk) ended with errors.
  stopSignals.reraise();
  return report.ErrorCount() + resumeErrors > 0 ? 1 : 0;
}
