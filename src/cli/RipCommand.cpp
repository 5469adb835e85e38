#include "cli/RipCommand.h"

#include "rip/FillTrackTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "base/AppPaths.h"
#include "base/FolderLock.h"
#include "base/IniFile.h"
#include "base/TrimControl.h"
#include "cd/BASSCD.h"
#include "cli/CliDriveOptions.h"
#include "cli/CliOptionList.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliProgress.h"
#include "cli/CliSignals.h"
#include "cli/LookupCommand.h"
#include "encode/FileEncoder.h"
#include "mp3/LameSettings.h"
#include "naming/NamingSchemes.h"
#include "rip/HeadlessRip.h"
#include "rip/HiddenTrack.h"
#include "rip/RunResume.h"

namespace {

// The context of the command's texts in the catalogues.
struct RipCommand {
  Q_DECLARE_TR_FUNCTIONS(RipCommand)
};

// The fault of the options taken alone (before the disc is opened); empty when none.
QString optionFault(const Options& o) {
  // With --lookup the names may come from the lookup alone.
  const bool lookup = o.has(QStringLiteral("--lookup"));
  QStringList needed{QStringLiteral("--out")};
  if (!lookup) needed << QStringLiteral("--artist") << QStringLiteral("--album");
  for (const QString& name : needed)
    if (!o.has(name)) return RipCommand::tr("нет параметра %1").arg(name);
  if (o.has(QStringLiteral("--artist")) && o.value(QStringLiteral("--artist")).trimmed().isEmpty())
    return RipCommand::tr("Укажите исполнителя");
  if (o.has(QStringLiteral("--album")) && o.value(QStringLiteral("--album")).trimmed().isEmpty())
    return RipCommand::tr("Укажите название альбома");
  if (!lookup && (o.has(QStringLiteral("--source")) || o.has(QStringLiteral("--pick"))))
    return RipCommand::tr("--source и --pick только с --lookup");
  return {};
}

// The rip command's flags over the settings file's choices; the fault, or empty.
QString applyRipOptions(const Options& o, RunSettings& settings) {
  if (o.pair(QStringLiteral("--process")) != -1)
    settings.useWav = o.pair(QStringLiteral("--process"));
  if (o.pair(QStringLiteral("--deemphasis")) != -1)
    settings.wave.deEmphasis = o.pair(QStringLiteral("--deemphasis"));
  if (o.pair(QStringLiteral("--mp3")) != -1) settings.useMp3 = o.pair(QStringLiteral("--mp3"));
  const QString formats = o.value(QStringLiteral("--format"));
  if (!formats.isNull() && !parseOutputList(formats, settings.formats))
    return RipCommand::tr("--format: список из mp3, flac, opus");
  const auto number = [&o](const QString& name, int low, int high, int& into) {
    const QString text = o.value(name);
    if (text.isNull()) return true;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < low || n > high) return false;
    into = n;
    return true;
  };
  if (!number(QStringLiteral("--flac-level"), 0, kMaxFlacLevel, settings.flac.level))
    return rangeFault(QStringLiteral("--flac-level"), 0, kMaxFlacLevel);
  if (!number(QStringLiteral("--opus-bitrate"), kMinOpusBitrate, kMaxOpusBitrate,
              settings.opus.bitrate))
    return rangeFault(QStringLiteral("--opus-bitrate"), kMinOpusBitrate, kMaxOpusBitrate);
  // The MP3 files tell which tracks are done.
  if (o.has(QStringLiteral("--resume")) && !(settings.useMp3 && settings.formats.mp3))
    return RipCommand::tr("--resume только со сжатием в MP3");
  // The earlier run's log is what shows which tracks it finished.
  if (o.has(QStringLiteral("--resume")) && !(settings.log && settings.log->writeLog))
    return RipCommand::tr("--resume только с журналом ([Log] WriteLog=1)");
  LameSettings& mp3 = settings.mp3;
  const QString bitrate = o.value(QStringLiteral("--bitrate"));
  const QString vbr = o.value(QStringLiteral("--vbr"));
  if (!bitrate.isNull()) {
    const auto at = std::find(BitrateTexts.begin(), BitrateTexts.end(), bitrate);
    if (at == BitrateTexts.end())
      return RipCommand::tr("--bitrate: одно из %1")
          .arg(QStringList(BitrateTexts.begin(), BitrateTexts.end()).join(QStringLiteral(", ")));
    mp3.btr = true;
    mp3.vbr = false;
    mp3.quality = static_cast<int>(at - BitrateTexts.begin());
  }
  if (!vbr.isNull()) {
    // As the encoder counts it: 0 the best quality, 9 the smallest files.
    bool ok = false;
    const int quality = vbr.toInt(&ok);
    const auto at = std::find(kQualityVBRLevels.begin(), kQualityVBRLevels.end(), quality);
    if (!ok || at == kQualityVBRLevels.end()) return rangeFault(QStringLiteral("--vbr"), 0, 9);
    mp3.btr = false;
    mp3.vbr = true;
    mp3.quality = static_cast<int>(at - kQualityVBRLevels.begin());
  }
  const QString threads = o.value(QStringLiteral("--threads"));
  if (!threads.isNull() && !parseLameThreads(threads, mp3.threads))
    return rangeFault(QStringLiteral("--threads"), 0, kMaxLameThreads);
  if (o.pair(QStringLiteral("--id3v1")) != -1) mp3.id3v1 = o.pair(QStringLiteral("--id3v1"));
  if (o.pair(QStringLiteral("--id3v2")) != -1) mp3.id3v2 = o.pair(QStringLiteral("--id3v2"));
  if (o.pair(QStringLiteral("--htoa")) != -1)
    settings.reading.ripHiddenTrack = o.pair(QStringLiteral("--htoa"));
  if (o.pair(QStringLiteral("--keep-wav")) != -1)
    mp3.deleteWavs = !o.pair(QStringLiteral("--keep-wav"));
  const QString scheme = o.value(QStringLiteral("--scheme"));
  if (!scheme.isNull()) {
    bool ok = false;
    settings.scheme = scheme.toInt(&ok);
    if (!ok || settings.scheme < 0 || settings.scheme > 9)
      return rangeFault(QStringLiteral("--scheme"), 0, 9);
  }
  const QString cover = o.value(QStringLiteral("--cover"));
  if (!cover.isNull()) {
    QString failure;
    const std::optional<QByteArray> image = readCoverFile(cover, failure);
    if (!image) return failure;
    settings.coverImage = *image;
  }
  settings.program = QStringLiteral("velkor-cli " VELKOR_VERSION);
  // A stop signal keeps what is whole, so that --resume starts from it.
  settings.stopKeepsWholeFiles = true;
  return {};
}

// A track number of the disc; 0 when the text is none.
int trackNumber(const QString& text, int count) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok && n >= 1 && n <= count ? n : 0;
}

// "1-3,5" as 0-based rows of audio tracks; else the fault, naming the track.
QString parseTracks(const QString& text, int drive, int count, QSet<int>& rows) {
  for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList ends = part.split(QLatin1Char('-'));
    if (ends.size() > 2) return RipCommand::tr("неверный список дорожек: %1").arg(text);
    const int first = trackNumber(ends.front(), count);
    const int last = trackNumber(ends.back(), count);
    if (first == 0) return RipCommand::tr("на диске нет дорожки %1").arg(ends.front().trimmed());
    if (last == 0) return RipCommand::tr("на диске нет дорожки %1").arg(ends.back().trimmed());
    if (last < first) return RipCommand::tr("неверный список дорожек: %1").arg(text);
    for (int n = first; n <= last; ++n) {
      if (BASS_CD_GetTrackLength(drive, n - 1) <= 0)
        return RipCommand::tr("дорожка %1 не аудио-дорожка").arg(n);
      rows << n - 1;
    }
  }
  if (rows.isEmpty()) return RipCommand::tr("неверный список дорожек: %1").arg(text);
  return {};
}

// The titles of a UTF-8 file, one per line, trimmed as typed text is; none on failure.
std::optional<QStringList> readTitles(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QString text = QString::fromUtf8(f.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);  // a byte-order mark from an editor
  QStringList titles = text.split(QLatin1Char('\n'));
  for (QString& t : titles) t = cleanOutsideText(t).trimmed();
  return titles;
}

// The text of a report line as the terminal shows it: an error whose own text begins with the
// word of the report's error prefix ("Ошибка создания папки") without that prefix in front.
QString shownText(const QString& text, bool error) {
  const QString prefix = FinalReport::errorPrefix();
  if (!error || prefix.isEmpty() || !text.startsWith(prefix)) return text;
  qsizetype word = 0;
  while (word < prefix.size() && prefix[word].isLetter()) ++word;
  const QString own = text.mid(prefix.size());
  return word > 0 && own.startsWith(prefix.left(word)) ? own : text;
}

// A rip as its command line asks for it, filled in step by step.
struct RipJob {
  Options options;
  CliLookupChoice lookupChoice;
  RunSettings settings;
  int drive = -1;
  TrackRows table;
  QString out;  // the output folder, whole: the playlist and the log name files from it
  std::unique_ptr<FolderLock> lock;
  ResumePlan resume;
  std::vector<ProgressTrack> runTracks;  // the ticked tracks, in run order
};

// The exit code of a command that ends at a step; none when it goes on.
using StepEnd = std::optional<int>;

// The help, or the options, the settings file and the flags over its choices, before the
// disc is opened.
StepEnd readRipOptions(const QStringList& args, RipJob& job) {
  const Options& o = job.options;
  const StepEnd end = readDiscCommand(CliCommand::Rip, args, job.options, [&] {
    const QString fault = optionFault(o);
    return fault.isEmpty() ? cliLookupFault(o, job.lookupChoice) : fault;
  });
  if (end) return end;
  if (!useSettingsOption(o)) return kUsageError;
  return std::nullopt;
}

// Opens the disc, then reads the run's settings for it (how the drive reads included), with
// the flags over them.
StepEnd openRipDrive(RipJob& job) {
  job.drive = openDriveOption(job.options);
  if (job.drive < 0) return kUsageError;
  job.settings = loadRunSettings(IniFile(AppPaths::settingsFile()), job.drive);
  QString fault = applyRipOptions(job.options, job.settings);
  if (fault.isEmpty()) fault = readingOptionFault(job.options, job.settings.reading);
  if (!fault.isEmpty()) return usageError(fault);
  return std::nullopt;
}

// The disc's track table, named by the lookup and then by the options, with the tracks to
// rip ticked.
StepEnd fillRipTable(RipJob& job) {
  const Options& o = job.options;
  TrackRows& table = job.table;
  job.settings.namesSource = startingNamesSource(fillTrackTable(table, job.drive));
  // The lookup fills every row's names first; what the command line gives wins over them.
  if (o.has(QStringLiteral("--lookup"))) {
    DiscNames found;
    if (!lookupForCli(job.drive, job.lookupChoice, table, found)) return 1;
    if (!o.has(QStringLiteral("--artist")) && found.artist.trimmed().isEmpty())
      return usageError(RipCommand::tr("Укажите исполнителя: поиск не дал его"));
    if (!o.has(QStringLiteral("--album")) && found.album.trimmed().isEmpty())
      return usageError(RipCommand::tr("Укажите название альбома: поиск не дал его"));
    job.settings.release = found.ids;
    job.settings.namesSource = found.source;
  }
  for (const char* typed : {"--artist", "--album", "--year", "--genre", "--titles"})
    if (o.has(QLatin1String(typed))) job.settings.namesSource.edited = true;

  QStringList titles;
  const QString titlesArg = o.value(QStringLiteral("--titles"));
  if (!titlesArg.isNull()) {
    const auto read = readTitles(titlesArg);
    if (!read) {
      printErr(RipCommand::tr("не читается файл названий: %1").arg(titlesArg));
      return kUsageError;
    }
    titles = *read;
  }
  QSet<int> picked;
  const QString tracksArg = o.value(QStringLiteral("--tracks"));
  if (!tracksArg.isNull()) {
    const QString fault = parseTracks(tracksArg, job.drive, table.rowCount(), picked);
    if (!fault.isEmpty()) return usageError(fault);
  }
  // Typed text is cleaned as a server's is: a line break in a name would split the playlist.
  const auto typed = [&](const char* option, TrackTable::Cell column, int row) {
    const QString name = QLatin1String(option);
    if (o.has(name)) table.setCell(row, column, cleanOutsideText(o.value(name)));
  };
  for (int r = 0; r < table.rowCount(); ++r) {
    typed("--artist", TrackTable::Artist, r);
    typed("--artist", TrackTable::AlbumArtist, r);
    typed("--album", TrackTable::Album, r);
    typed("--year", TrackTable::Year, r);
    typed("--genre", TrackTable::Genre, r);
    if (r < titles.size() && !titles[r].isEmpty()) table.setCell(r, TrackTable::Title, titles[r]);
    const int32_t bytes = BASS_CD_GetTrackLength(job.drive, r);
    const bool checked = tracksArg.isNull() ? bytes > 0 : picked.contains(r);
    table.setChecked(r, checked);
  }
  return std::nullopt;
}

// Takes the output folder for the run: refused while another run writes into it, or waited
// for with --wait.
StepEnd lockOutput(RipJob& job) {
  job.out = QFileInfo(job.options.value(QStringLiteral("--out"))).absoluteFilePath();
  job.lock = std::make_unique<FolderLock>();
  const FolderLock::Outcome outcome = job.lock->lock(
      job.out, job.settings.program, job.options.has(QStringLiteral("--wait")),
      [&](const QString& holder) {
        printErr(RipCommand::tr("в папку %1 пишет %2; жду, пока он закончит").arg(job.out, holder));
      });
  // A folder that cannot be made is the run's first error, in its report.
  if (outcome == FolderLock::Outcome::Locked || outcome == FolderLock::Outcome::NoFolder)
    return std::nullopt;
  printErr(job.lock->fault(outcome));
  return 1;
}

// Leaves out the tracks "--resume" finds finished, and lists those the run rips.
void pickRunTracks(RipJob& job) {
  if (job.options.has(QStringLiteral("--resume")))
    job.resume = planResume(job.drive, job.table, job.settings, job.out);
  HiddenTrackTable table(job.table, true);
  for (const int r : runRows(job.drive, job.table, job.settings, job.resume.kept))
    job.runTracks.push_back(
        {table.caption(r), BASS_CD_GetTrackLength(job.drive, r) / kCdBytesPerSecond});
}

// Every report line to stdout as it comes (none when quiet), with the time its work began,
// each error to stderr as well, without its time; the progress line is wiped first. A line of
// blanks only (the report's separator) is an empty line.
void echoReport(FinalReport& report, ProgressLine* progress, bool quiet) {
  QObject::connect(&report, &FinalReport::workLineAdded,
                   [progress, quiet](const QString& time, const QString& text, bool error) {
                     if (progress) progress->clear();
                     const QString shown = shownText(text, error);
                     if (error) printErr(shown);
                     if (quiet) return;
                     const QString line = time.isEmpty() ? shown : time + u' ' + shown;
                     printOut(line.trimmed().isEmpty() ? QString() : line);
                   });
}

// The run itself: the report on stdout, the progress on stderr. Returns the exit code, or
// ends the process by the signal that stopped the run.
int runRipJob(RipJob& job) {
  std::vector<RipView::Stage> runStages = {RipView::Capture};
  if (job.settings.useWav) runStages.push_back(RipView::Processing);
  if (job.settings.useMp3) runStages.push_back(RipView::Compression);
  const std::unique_ptr<ProgressLine> progress =
      progressLineFor(job.options, job.runTracks, runStages);

  FinalReport report;
  echoReport(report, progress.get(), isQuiet(job.options));
  HeadlessRipView view;
  if (progress)
    view.onProgress = [&](RipView::Stage s, int percent, int done, int total) {
      progress->update(s, percent, done, total);
    };
  EngineRipStages stages(job.settings, view, report);
  if (progress && stages.encoderAhead()) {
    FileEncoder* ahead = stages.encoderAhead();
    progress->setWorkAhead([ahead] { return ahead->AheadEnded(); });
  }

  if (!isQuiet(job.options))
    for (const KeptTrack& t : job.resume.kept)
      printOut(RipCommand::tr("Уже есть, пропущено: %1").arg(t.paths.value(0)));
  StopSignals stopSignals(view.stopRequested);
  RunRip(job.out, job.drive, job.table, {view, stages, job.settings}, report, &job.resume);
  if (progress) progress->clear();
  std::fflush(stdout);
  // Ended by a signal: end by it too, so that the shell's loop around us stops as well. A
  // run that stopped by itself (a full disk) ended with errors.
  stopSignals.reraise();
  return report.ErrorCount() > 0 ? 1 : 0;
}

}  // namespace

int ripCommand(const QStringList& args) {
  RipJob job;
  StepEnd end = readRipOptions(args, job);
  if (!end) end = openRipDrive(job);
  if (!end) end = fillRipTable(job);
  if (!end) end = lockOutput(job);
  if (end) return *end;
  pickRunTracks(job);
  return runRipJob(job);
}
