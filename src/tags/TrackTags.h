#pragma once

#include <QString>
#include <QStringList>

class TrackTable;

// What a track's file is tagged with, whatever the kind of tag: the track table's row and the
// disc's data, and for the archive the provenance of its rip. Empty texts (and 0 numbers) are
// left out of every tag.
struct TrackTags {
  QString title;
  QString artist;
  QString album;
  QString albumArtist;
  QString date;
  QString genre;
  int track = 0;       // 1-based
  int trackTotal = 0;  // tracks on the disc
  QString isrc;
  QString crc;          // the capture's CRC32, 8 hex digits
  QString accurateRip;  // the AccurateRip verdict, as the log tells it
};

// The table's row: its texts, its track number, the table's track count, and as album artist
// the artist every row shares (none when they differ).
TrackTags rowTags(const TrackTable& table, int row);

// The tags as Vorbis comments, "NAME=value" in a fixed order, with the names the common
// taggers read (TITLE, ARTIST, ALBUM, ALBUMARTIST, DATE, GENRE, TRACKNUMBER, TRACKTOTAL, ISRC)
// and CRC32 and ACCURATERIP for the provenance.
QStringList vorbisComments(const TrackTags& tags);
