#include "cli/VerifyCommand.h"

#include <QCoreApplication>
#include <optional>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/Translations.h"
#include "cd/BASSCD.h"
#include "cd/TrackCapture.h"
#include "cddb/AccurateRip.h"
#include "cli/CliDriveOptions.h"
#include "cli/CliOptionList.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliProgress.h"
#include "cli/CliSignals.h"
#include "rip/RunSettings.h"

namespace {

constexpr int kNotInDatabase = 4;

// The context of the command's texts in the catalogues.
struct VerifyCommand {
  Q_DECLARE_TR_FUNCTIONS(VerifyCommand)
};

// The audio tracks of the disc, as the progress line and the rows name them.
struct AudioTracks {
  std::vector<int> numbers;  // 0-based
  std::vector<ProgressTrack> shown;
};

AudioTracks audioTracks(int drive) {
  AudioTracks tracks;
  for (int t = 0; t < BASS_CD_GetTracks(drive); ++t) {
    const int32_t bytes = BASS_CD_GetTrackLength(drive, t);
    if (bytes < 0) continue;
    tracks.numbers.push_back(t);
    tracks.shown.push_back(
        {QStringLiteral("%1").arg(t + 1, 2, 10, QLatin1Char('0')), bytes / kCdBytesPerSecond});
  }
  return tracks;
}

// Reads each track at the read offset, until a stop signal. Ends the process by that signal
// when one came.
std::vector<CaptureOutcome> readTracks(int drive, const AudioTracks& tracks, int offset,
                                       ProgressLine* progress) {
  std::atomic<bool> stop{false};
  StopSignals stopSignals(stop);
  std::vector<CaptureOutcome> read;
  const int n = static_cast<int>(tracks.numbers.size());
  for (int k = 0; k < n && !stop.load(); ++k) {
    CaptureHooks hooks;
    hooks.progress = [&](int64_t done, int64_t length) {
      if (progress) progress->update(RipView::Capture, static_cast<int>(done * 100 / length), k, n);
    };
    hooks.cancelled = [&] { return stop.load(); };
    read.push_back(readTrack(drive, tracks.numbers[k], hooks, offset));
  }
  if (progress) progress->clear();
  stopSignals.reraise();
  return read;
}

// One row per track (number, CRC, AccurateRip v1 and v2, result, confidence: the matching
// entry's, or on a mismatch the highest the database holds; the read quality in percent, "-"
// for a track not read) on stdout, and the summary on
// stderr unless quiet. Returns the exit code: a silent track or one the database has only empty
// slots for proves nothing, so the disc is not all accurate.
int reportVerdicts(int drive, const IniFile& ini, const AudioTracks& tracks,
                   const std::vector<CaptureOutcome>& read, bool quiet) {
  const AccurateRipCheck check = loadAccurateRipCheck(ini);
  AccurateRipDiscId disc;
  accurateRipDiscIdFromText(BASS_CD_GetID(drive, BASS_CDID_ACCURATERIP), disc);
  const AccurateRipLookup lookup =
      lookupAccurateRip(check.settings.server, disc, check.connection, check.limits);
  const int n = static_cast<int>(tracks.numbers.size());
  int accurate = 0, failed = 0;
  for (int k = 0; k < n; ++k) {
    const CaptureOutcome& outcome = read[k];
    const TrackChecksums& sums = outcome.result.Checksums;
    const bool whole =
        outcome.status == CaptureStatus::Done || outcome.status == CaptureStatus::Damaged;
    const AccurateRipVerdict v = whole ? matchAccurateRip(lookup, k, sums) : AccurateRipVerdict{};
    QString result = QStringLiteral("unknown");
    if (!whole) {
      ++failed;
      printErr(captureMessage(outcome, tracks.numbers[k], installedLocale()));
    } else if (v.kind == AccurateRipVerdict::Accurate) {
      result = QStringLiteral("accurate");
      ++accurate;
    } else if (v.kind == AccurateRipVerdict::Mismatch) {
      result = QStringLiteral("mismatch");
      ++failed;
    } else if (v.kind == AccurateRipVerdict::Silent) {
      result = QStringLiteral("silent");
    }
    const int quality = readQualityOf(outcome).permille();
    printOut(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7")
                 .arg(tracks.shown[k].caption, checksumText(sums.crc), checksumText(sums.v1),
                      checksumText(sums.v2), result)
                 .arg(v.confidence)
                 .arg(quality < 0 ? QStringLiteral("-") : QString::number(quality / 10.0, 'f', 1)));
  }
  const QString database = lookup.kind == AccurateRipLookup::Found
                               ? VerifyCommand::tr("диск есть в базе")
                           : lookup.kind == AccurateRipLookup::NotInDatabase
                               ? VerifyCommand::tr("диска нет в базе")
                               : VerifyCommand::tr("не проверялся (%1)").arg(lookup.reason);
  // Standard output holds the rows alone, for scripts; the summary is for the person watching.
  if (!quiet)
    printErr(
        VerifyCommand::tr("Точно: %1 из %2, AccurateRip: %3").arg(accurate).arg(n).arg(database));
  if (failed > 0) return 1;
  return accurate == n ? 0 : kNotInDatabase;
}

}  // namespace

int verifyCommand(const QStringList& args) {
  Options o;
  DriveReading reading;
  if (const auto end = readDiscCommand(CliCommand::Verify, args, o,
                                       [&] { return readingOptionFault(o, reading); }))
    return *end;
  const int drive = openSettingsAndDrive(o);
  if (drive < 0) return kUsageError;
  const IniFile ini(AppPaths::settingsFile());
  readSavedReading(o, ini, drive, reading);
  BASS_CD_SetSpeed(drive, reading.speed);

  const AudioTracks tracks = audioTracks(drive);
  if (tracks.numbers.empty()) {
    printErr(VerifyCommand::tr("на диске нет аудио-дорожек"));
    return 1;
  }
  const std::unique_ptr<ProgressLine> progress =
      progressLineFor(o, tracks.shown, {RipView::Capture});
  return reportVerdicts(drive, ini, tracks,
                        readTracks(drive, tracks, reading.readOffset, progress.get()), isQuiet(o));
}
