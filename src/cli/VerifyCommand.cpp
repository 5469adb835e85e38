#include "cli/VerifyCommand.h"

#include <unistd.h>

#include <memory>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "cd/BASSCD.h"
#include "cd/TrackCapture.h"
#include "cddb/AccurateRip.h"
#include "cli/CliCommon.h"
#include "cli/CliOptions.h"
#include "cli/CliProgress.h"
#include "cli/CliSignals.h"
#include "rip/RunSettings.h"

namespace {

constexpr int kNotInDatabase = 4;

}  // namespace

int verifyCommand(const QStringList& args) {
  if (wantsHelp(args)) {
    printOut(QStringLiteral("использование:\n") + verifyUsage());
    return 0;
  }
  Options o;
  QString fault = parseOptions(
      args,
      {{QStringLiteral("--drive"), QStringLiteral("--image"), QStringLiteral("--offset"),
        QStringLiteral("--speed"), QStringLiteral("--settings")},
       {{QStringLiteral("--progress"), QStringLiteral("--quiet")}},
       {}},
      o);
  if (fault.isEmpty()) fault = driveOptionFault(o);
  DriveReading reading;
  if (fault.isEmpty()) fault = readingOptionFault(o, reading);
  if (!fault.isEmpty()) return usageError(fault);
  const int drive = openSettingsAndDrive(o);
  if (drive < 0) return kUsageError;
  const IniFile ini(AppPaths::settingsFile());
  readSavedReading(o, ini, drive, reading);
  BASS_CD_SetSpeed(drive, reading.speed);

  std::vector<int> tracks;
  std::vector<ProgressTrack> progressTracks;
  for (int t = 0; t < BASS_CD_GetTracks(drive); ++t) {
    const int32_t bytes = BASS_CD_GetTrackLength(drive, t);
    if (bytes < 0) continue;
    tracks.push_back(t);
    progressTracks.push_back(
        {QStringLiteral("%1").arg(t + 1, 2, 10, QLatin1Char('0')), bytes / (44100.0 * 4)});
  }
  if (tracks.empty()) {
    printErr(QStringLiteral("на диске нет аудио-дорожек"));
    return 1;
  }
  const int progressChoice = o.pair(QStringLiteral("--progress"));
  std::unique_ptr<ProgressLine> progress;
  if (progressChoice == 1 || (progressChoice == -1 && isatty(STDERR_FILENO)))
    progress = std::make_unique<ProgressLine>(stderr, progressTracks,
                                              std::vector<RipView::Stage>{RipView::Capture});

  std::atomic<bool> stop{false};
  StopSignals stopSignals(stop);
  std::vector<CaptureOutcome> read;
  const int n = static_cast<int>(tracks.size());
  for (int k = 0; k < n && !stop.load(); ++k) {
    CaptureHooks hooks;
    hooks.progress = [&](int64_t done, int64_t length) {
      if (progress) progress->update(RipView::Capture, static_cast<int>(done * 100 / length), k, n);
    };
    hooks.cancelled = [&] { return stop.load(); };
    read.push_back(readTrack(drive, tracks[k], hooks, reading.readOffset));
  }
  if (progress) progress->clear();
  stopSignals.reraise();

  const AccurateRipCheck check = loadAccurateRipCheck(ini);
  AccurateRipDiscId disc;
  accurateRipDiscIdFromText(BASS_CD_GetID(drive, BASS_CDID_ACCURATERIP), disc);
  const AccurateRipLookup lookup =
      lookupAccurateRip(check.settings.Server, disc, check.connection, check.limits);
  int accurate = 0, failed = 0;
  for (int k = 0; k < n; ++k) {
    const CaptureOutcome& o2 = read[k];
    const TrackChecksums& sums = o2.result.Checksums;
    const bool whole = o2.status == CaptureStatus::Done || o2.status == CaptureStatus::Damaged;
    const AccurateRipVerdict v = whole ? matchAccurateRip(lookup, k, sums) : AccurateRipVerdict{};
    QString result = QStringLiteral("unknown");
    if (!whole) {
      ++failed;
      printErr(captureMessage(o2, tracks[k], QLocale::system()));
    } else if (v.kind == AccurateRipVerdict::Accurate) {
      result = QStringLiteral("accurate");
      ++accurate;
    } else if (v.kind == AccurateRipVerdict::Mismatch) {
      result = QStringLiteral("mismatch");
      ++failed;
    }
    printOut(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                 .arg(progressTracks[k].caption, checksumText(sums.crc), checksumText(sums.v1),
                      checksumText(sums.v2), result)
                 .arg(v.confidence));
  }
  QString summary = QStringLiteral("Точно: %1 из %2, AccurateRip: ").arg(accurate).arg(n) +
                    (lookup.kind == AccurateRipLookup::Found ? QStringLiteral("диск есть в базе")
                     : lookup.kind == AccurateRipLookup::NotInDatabase
                         ? QStringLiteral("диска нет в базе")
                         : QStringLiteral("не проверялся (%1)").arg(lookup.reason));
  printOut(summary);
  if (failed > 0) return 1;
  return accurate == n ? 0 : kNotInDatabase;
}
