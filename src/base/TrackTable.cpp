/*
 * Caption formatting and the album-artist fallback for track tables.
 */
#include "base/TrackTable.h"

QString trackCaption(int number) {
  return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString albumArtistOf(const TrackTable& table, int row) {
  const QString album = table.cell(row, TrackTable::AlbumArtist);
  // Blanks alone count as empty; other text returns untrimmed.
  return album.trimmed().isEmpty() ? table.cell(row, TrackTable::Artist) : album;
}
