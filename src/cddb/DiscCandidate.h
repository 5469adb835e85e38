#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "cd/CdText.h"
#include "tags/TrackTags.h"

class TrackTable;

// Where a disc's names came from, as the log tells it.
struct NamesSource {
  enum Kind { Typed, CdText, Cddb, MusicBrainz };
  Kind kind = Typed;
  QString server;       // the CDDB or MusicBrainz server asked (empty when not known)
  QString category;     // CDDB: the entry's category
  QString id;           // CDDB: the entry's disc id; MusicBrainz: the release id
  bool edited = false;  // changed by hand after they came (a Typed source always is)
  bool operator==(const NamesSource&) const = default;
};
// "CDDB (сервер gnudb.gnudb.org, категория rock, диск 7a0a2b0c)", "MusicBrainz (сервер …,
// выпуск …)", "CD-Text диска", "введены вручную"; an edited source says so after it.
QString namesSourceText(const NamesSource& source);
// The source of the names a disc's table starts with (fillTrackTable): its CD-Text when it
// carries any, else none but typing.
NamesSource startingNamesSource(const CdText& text);

// The disc's artist, album and year edits, read and written by a lookup (a CDDB entry
// leaves the year as it was).
struct DiscNames {
  QString artist;
  QString album;
  QString year = {};
  ReleaseIds ids = {};      // of the candidate applied last
  NamesSource source = {};  // of the candidate applied last
};

// One disc a lookup found: a MusicBrainz release's medium or a CDDB entry.
struct DiscCandidate {
  enum Source { Cddb, MusicBrainz };
  Source source = Cddb;
  QString artist;  // the album artist
  QString album;
  QString year;  // four digits, or empty
  QString country;
  QString disambiguation;
  QString genre;              // a name of the ID3 genre table, or empty
  QStringList titles;         // per track, in disc order
  QStringList trackArtists;   // per track, empty where the album artist holds
  QList<int> lengthsSeconds;  // per track; empty when the lengths are not known
  int trackCount = 0;         // 0 when not known (a CDDB match not read yet)
  bool exactId = false;       // found by the disc's own id
  // CDDB: the match line's category and disc id, and the entry once read.
  QString category;
  QString cddbId;
  QStringList entry;
  // MusicBrainz: the release's identifiers (the CDDB disc id is cddbId).
  ReleaseIds ids;
  QString server;  // the server that gave it (empty when not known)
};

// "CDDB" or "MusicBrainz".
QString candidateSourceText(const DiscCandidate& candidate);
// What the chooser shows of a candidate's fit to the disc: "точно" (found by the disc's id),
// "по длинам" (the disc's track count and lengths within a few seconds each), "похоже" (the
// disc's track count), "?" (not known yet), "не то число треков".
QString candidateFitText(const DiscCandidate& candidate, const QList<int>& discLengths);

// The disc's track lengths in whole seconds from the CDDB query text
// ("discid count offset… seconds"); empty when the text is not one.
QList<int> discLengthsFromCddbQuery(const QString& query);

// Best fit first: found by the disc's id, then with the disc's track count, then by how far
// their track lengths are from the disc's (the sum of the differences; unknown lengths last).
// Ties keep the server's order.
void orderCandidates(QList<DiscCandidate>& candidates, const QList<int>& discLengths);

// Writes the candidate into the names and the table; every row's album artist is the
// candidate's artist, and the names keep its identifiers (a CDDB entry's disc id when it is
// one: 8 hex digits) and where it came from. A CDDB entry fills them as the CDDB lookup always did
// (artist, album, titles, normalised genres). A MusicBrainz release also sets the year (when
// known), puts a track's own artist in its row where it differs from the album artist, and gives
// the rows its genre (when it has one, else normalises theirs).
void applyCandidate(const DiscCandidate& candidate, TrackTable& table, DiscNames& names);
