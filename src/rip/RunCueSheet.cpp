/*
 * Builds the album's cue sheet once the outputs' statuses are known. The first output gives the
 * sheet its folder and name, while the archive output gives the files it lists, so the two may
 * differ. Tracks of this run and kept ones come merged in disc order from albumTracks, and those
 * not written are left out.
 */
#include "rip/RunCueSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "base/NewFile.h"
#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "cd/CueSheet.h"

namespace {
// The output whose files the sheet names: the lossless archive before the MP3 files.
size_t archiveOutput(const std::vector<RunOutput>& outputs) {
  // The extension order decides, not the output order: with MP3 at 0 and FLAC at 1, the result is
  // 1.
  for (const char* extension : {".flac", ".mp3"}) {
    const auto o = std::find_if(outputs.begin(), outputs.end(), [&](const RunOutput& out) {
      return out.format->extension() == QLatin1String(extension);
    });
    if (o != outputs.end()) return static_cast<size_t>(o - outputs.begin());
  }
  return 0;
}
}  // namespace

void writeRunCueSheet(int drive, const TrackTable& table, const RipLists& l,
                      const std::vector<RunOutput>& outputs,
                      const std::vector<std::vector<EncodeStatus>>& encoded,
                      const std::vector<KeptTrack>& kept, FinalReport& report) {
  if (outputs.empty()) return;
  // A base is found even when no track was written, so the track list is tested again before
  // writing.
  const QString base = albumFileBase(table, albumTracks(l, 0, encoded.front(), kept));
  if (base.isEmpty()) return;
  const size_t archive = archiveOutput(outputs);
  const QDir folder(QFileInfo(base).path());
  // The details as the run read them when it began, which its log and tags tell too.
  const DiscDetails& details = l.Disc;
  CueSheetAlbum album;
  album.catalog = details.catalog;
  // FLAC and every other format but MP3 are declared as WAVE.
  album.fileType = outputs[archive].format->extension() == QLatin1String(".mp3")
                       ? QStringLiteral("MP3")
                       : QStringLiteral("WAVE");
  for (const AlbumTrack& t : albumTracks(l, archive, encoded[archive], kept)) {
    if (!t.written) continue;
    // The first written track names the album, whatever its row.
    if (album.tracks.empty()) {
      album.performer = albumArtistOf(table, t.row);
      album.title = table.cell(t.row, TrackTable::Album);
    }
    CueSheetTrack track;
    track.number = t.row + 1;
    // Relative to the sheet's folder, so an archive in a sibling folder "FLAC" gives
    // "../FLAC/01.flac".
    track.file = folder.relativeFilePath(QFileInfo(t.path).absoluteFilePath());
    track.title = table.cell(t.row, TrackTable::Title);
    track.performer = table.cell(t.row, TrackTable::Artist);
    // A row beyond the disc's details, or a negative one made huge by the cast, leaves the
    // defaults.
    if (static_cast<size_t>(t.row) < details.tracks.size()) track.details = details.tracks[t.row];
    track.sectors = BASS_CD_GetTrackLength(drive, t.row) / kCdSectorBytes;
    album.tracks.push_back(track);
  }
  if (album.tracks.empty()) return;
  const QString path = base + QStringLiteral(".cue");
  if (const int error = writeWholeText(path, cueSheetText(album)))
    report.AddError(
        QCoreApplication::translate("RunCueSheet", "Невозможно записать CUE-файл %1: %2")
            .arg(path, writeErrorCause(error)));
}
