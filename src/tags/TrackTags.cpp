#include "tags/TrackTags.h"

#include "base/TrackTable.h"
#include "base/TrimControl.h"

TrackTags rowTags(const TrackTable& table, int row) {
  TrackTags t;
  t.title = table.cell(row, TrackTable::Title);
  t.artist = table.cell(row, TrackTable::Artist);
  t.album = table.cell(row, TrackTable::Album);
  t.date = table.cell(row, TrackTable::Year);
  t.genre = table.cell(row, TrackTable::Genre);
  t.track = row + 1;
  t.trackTotal = table.rowCount();
  t.albumArtist = albumArtistOf(table, row);
  return t;
}

QStringList vorbisComments(const TrackTags& t) {
  const std::pair<const char*, QString> fields[] = {
      {"TITLE", t.title},
      {"ARTIST", t.artist},
      {"ALBUM", t.album},
      {"ALBUMARTIST", t.albumArtist},
      {"DATE", t.date},
      {"GENRE", t.genre},
      {"TRACKNUMBER", t.track > 0 ? QString::number(t.track) : QString()},
      {"TRACKTOTAL", t.trackTotal > 0 ? QString::number(t.trackTotal) : QString()},
      {"ISRC", t.isrc},
      {"CRC32", t.crc},
      {"ACCURATERIP", t.accurateRip},
  };
  QStringList comments;
  for (const auto& [name, value] : fields) {
    // Spaces and control characters at the ends are no part of a value.
    const QString text = trimControl(value);
    if (!text.isEmpty()) comments << QString::fromLatin1(name) + u'=' + text;
  }
  return comments;
}
