/*
 * Finds a drive's read offset by running a search against the AccurateRip check and prints it. The
 * options and the drive come first, then any offset already listed for the drive's description is
 * shown, and the search runs regardless of that listing. A stop flag set by signals and an
 * optional progress line are shared with the search through its hooks. Only a found offset reaches
 * the settings file, and only with --save.
 */
#include "cli/OffsetCommand.h"

#include <QCoreApplication>
#include <atomic>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "cd/BASSCD.h"
#include "cd/ReadOffset.h"
#include "cddb/DriveOffsets.h"
#include "cddb/OffsetSearch.h"
#include "cli/CliDriveOptions.h"
#include "cli/CliOptionList.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliProgress.h"
#include "cli/CliSignals.h"
#include "cli/CliUsage.h"
#include "rip/RunSettings.h"

namespace {

struct OffsetCommand {
  Q_DECLARE_TR_FUNCTIONS(OffsetCommand)
};

// The search's tracks as the progress line names and weighs them.
std::vector<ProgressTrack> shownTracks(int drive) {
  std::vector<ProgressTrack> shown;
  for (const int t : offsetSearchTracks(drive))
    shown.push_back({QStringLiteral("%1").arg(t + 1, 2, 10, QLatin1Char('0')),
                     BASS_CD_GetTrackLength(drive, t) / kCdBytesPerSecond});
  return shown;
}

// Keeps offset as the drive's read offset; false after a message when the file cannot be
// written.
bool saveOffset(const QString& description, int offset) {
  try {
    IniFile ini(AppPaths::settingsFile());
    writeDriveOffset(ini, description, offset);
  } catch (const EIniFileError& e) {
    printErr(QString::fromUtf8(e.what()));
    return false;
  }
  printOut(OffsetCommand::tr("Записано в файл настроек: [Drive %1] ReadOffset=%2")
               .arg(description)
               .arg(offset));
  return true;
}

}  // namespace

int offsetCommand(const QStringList& args) {
  if (args.value(0) != QLatin1String("find")) {
    // With no arguments value(0) is an empty string, so a bare "offset" ends here as a usage
    // error.
    if (!wantsHelp(args)) return usageError(OffsetCommand::tr("offset: нужна команда find"));
    printOut(commandUsage(CliCommand::OffsetFind));
    return 0;
  }
  Options o;
  if (const auto end = readDiscCommand(CliCommand::OffsetFind, args.mid(1), o)) return *end;
  const int drive = openSettingsAndDrive(o);
  if (drive < 0) return kUsageError;
  const QString description = BASS_CD_GetDriveDescription(drive);
  const AccurateRipCheck check = loadAccurateRipCheck(IniFile(AppPaths::settingsFile()));
  const DriveOffsetsUpdate listed = updateDriveOffsets(check);
  // A fault in updating the list does not end the command: whatever list came back is still looked
  // through.
  if (!listed.fault.isEmpty() && !isQuiet(o)) printErr(listed.fault);
  if (const DriveOffsetEntry* entry = findDriveOffset(listed.list, description))
    printOut(listedOffsetText(*entry));

  // Declared before the signal handler and the hooks, which hold references to it, so it outlives
  // them.
  std::atomic<bool> stop{false};
  StopSignals stopSignals(stop);
  const std::unique_ptr<ProgressLine> progress =
      progressLineFor(o, shownTracks(drive), {RipView::Capture});
  OffsetSearchHooks hooks;
  if (progress)
    hooks.progress = [&](int track, int tracks, int64_t done, int64_t total) {
      // Multiplied before dividing, in 64 bits: 30 of 120 gives 25.
      progress->update(RipView::Capture, static_cast<int>(done * 100 / total), track, tracks);
    };
  hooks.cancelled = [&] { return stop.load(); };
  const OffsetSearchResult result = findReadOffset(drive, check, hooks);
  if (progress) progress->clear();
  // Comes before the result is looked at, so a search ended by a signal neither reports a failure
  // nor saves.
  stopSignals.reraise();

  if (result.kind != OffsetSearchResult::Found) {
    printErr(offsetSearchText(result));
    return 1;
  }
  printOut(offsetSearchText(result));
  if (o.has(QStringLiteral("--save"))) return saveOffset(description, result.offset) ? 0 : 1;
  printOut(OffsetCommand::tr("Сохранить его для привода: добавьте --save или впишите в файл "
                             "настроек [Drive %1] ReadOffset=%2")
               .arg(description)
               .arg(result.offset));
  return 0;
}
