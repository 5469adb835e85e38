/*
 * Rebuilds the track table from the disc, writing a default title into each row first and letting
 * CD-Text replace it only where it has a text.
 */
#include "rip/FillTrackTable.h"

#include "base/TimeUtils.h"
#include "cd/BASSCD.h"

CdText fillTrackTable(TrackTable& table, int drive) {
  table.clear();
  const CdText text = BASS_CD_GetCDText(drive);
  const int count = BASS_CD_GetTracks(drive);
  // BASS_CD_GetTracks returns -1 on an error, so the loop is then skipped and the cleared table
  // stays empty.
  for (int i = 0; i < count; ++i) {
    const QString caption = trackCaption(i + 1);
    table.addRow(caption);
    const int row = table.rowCount() - 1;
    table.setCell(row, TrackTable::Title, QStringLiteral("Track ") + caption);
    const int32_t length = BASS_CD_GetTrackLength(drive, i);
    table.setCell(row, TrackTable::Length,
                  length < 1 ? QStringLiteral("--:--") : BytesToTimeText(length));
    // Entry 12 of the ID3v1 genre table.
    table.setCell(row, TrackTable::Genre, QStringLiteral("Other"));
    // A missing entry comes back empty, so the default title stays.
    const QString title = text.trackTitles.value(i);
    if (!title.isEmpty()) table.setCell(row, TrackTable::Title, title);
    const QString performer = text.trackPerformers.value(i);
    if (!performer.isEmpty() && performer != text.performer)
      table.setCell(row, TrackTable::Artist, performer);
  }
  return text;
}
