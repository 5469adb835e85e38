/*
 * Prints the list of drives, or what is known of one disc, as plain lines on stdout. Both commands
 * settle their options first and return early on a usage fault. infoCommand then fills the track
 * table from the opened drive and goes on to the disc's details and ids, leaving out most lines
 * that would have nothing to show.
 */
#include "cli/InfoCommand.h"

#include "base/TrackTable.h"
#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "cddb/DriveOffsets.h"
#include "cli/CliDriveOptions.h"
#include "cli/CliOptionList.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliUsage.h"
#include "rip/FillTrackTable.h"

int drivesCommand(const QStringList& args) {
  if (wantsHelp(args)) {
    printOut(commandUsage(CliCommand::Drives));
    return 0;
  }
  Options none;
  const QString fault = parseOptions(args, commandDeclaration(CliCommand::Drives), none);
  if (!fault.isEmpty()) return usageError(fault);
  // Counts up from 0 until the first null name, so the drives must be numbered without gaps. An
  // empty but non-null name would still get its line.
  for (int d = 0;; ++d) {
    const QString name = driveShownName(d);
    if (name.isNull()) break;
    printOut(QStringLiteral("%1\t%2").arg(d).arg(name));
  }
  return 0;
}

int infoCommand(const QStringList& args) {
  Options o;
  // An exit code from readDiscCommand ends the command here; without one, o is ready for use.
  if (const auto end = readDiscCommand(CliCommand::Info, args, o)) return *end;
  const int drive = openDriveOption(o);
  if (drive < 0) return kUsageError;
  TrackRows table;
  // A disc with CD-Text shows its titles in the table, and its names below.
  const CdText text = fillTrackTable(table, drive);
  for (int r = 0; r < table.rowCount(); ++r)
    printOut(table.caption(r) + QLatin1Char('\t') + table.cell(r, TrackTable::Title) +
             QLatin1Char('\t') + table.cell(r, TrackTable::Length));
  if (!text.performer.isEmpty()) printOut(QStringLiteral("cd-text artist ") + text.performer);
  if (!text.title.isEmpty()) printOut(QStringLiteral("cd-text album ") + text.title);
  // The disc's details in lines of their own: the catalogue number, then per track.
  const DiscDetails details = BASS_CD_GetDiscDetails(drive);
  if (!details.catalog.isEmpty()) printOut(QStringLiteral("catalog ") + details.catalog);
  // The number printed is the place in the list plus one, padded to two digits: index 0 gives
  // "track 01".
  for (int t = 0; t < static_cast<int>(details.tracks.size()); ++t) {
    const TrackDetails& d = details.tracks[t];
    const QString track = QStringLiteral("track %1 ").arg(t + 1, 2, 10, QLatin1Char('0'));
    if (!d.isrc.isEmpty()) printOut(track + QStringLiteral("isrc ") + d.isrc);
    if (const QString flags = cueFlags(d.preEmphasis, d.copyPermitted); !flags.isEmpty())
      printOut(track + QStringLiteral("flags ") + flags);
    if (d.pregapSectors > 0) printOut(track + QStringLiteral("pregap ") + msfText(d.pregapSectors));
  }
  // The length is divided by the bytes of a sector because msfText is given sectors, as for the
  // pregap above. Zero prints no line.
  if (const int32_t hidden = BASS_CD_GetHiddenTrackLength(drive))
    printOut(QStringLiteral("hidden track ") + msfText(hidden / kCdSectorBytes));
  printOut(QStringLiteral("cddb query ") + BASS_CD_GetID(drive, BASS_CDID_CDDB));
  printOut(QStringLiteral("accuraterip ") + BASS_CD_GetID(drive, BASS_CDID_ACCURATERIP));
  printOut(QStringLiteral("musicbrainz ") + BASS_CD_GetID(drive, BASS_CDID_MUSICBRAINZ));
  // From the list velkor-cli offset find keeps: no exchange with a server here.
  const DriveOffsetList listed = cachedDriveOffsets();
  // A drive without an entry in the list gets no line, and the command still returns 0.
  if (const DriveOffsetEntry* entry = findDriveOffset(listed, BASS_CD_GetDriveDescription(drive)))
    printOut(listedOffsetText(*entry));
  return 0;
}
