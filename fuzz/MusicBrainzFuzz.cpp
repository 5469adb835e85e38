// The MusicBrainz reply parsing: any bytes as the reply to a disc id lookup, its releases as
// candidates, the chosen one written into a track table.
// Properties: every candidate is whole (one title, one artist place per track, lengths for
// every track or none), its year is empty or four characters, its genre empty or a name of
// the ID3 table; every text written into the table is valid UTF-16 and no row is left out.
#include "FuzzSupport.h"
#include "base/TrackTable.h"
#include "cddb/DiscCandidate.h"
#include "cddb/MusicBrainz.h"
#include "tags/ID3v1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzInput in(bytes, size);
  const int tracks = 1 + in.byte() % 99;
  const QString discId = QString::fromLatin1(in.bytes(28));
  const QByteArray reply = in.rest();

  QList<DiscCandidate> candidates;
  if (!parseMusicBrainzReply(reply, discId, tracks, candidates)) {
    FUZZ_CHECK(candidates.isEmpty());
    return 0;
  }
  for (const DiscCandidate& c : candidates) {
    FUZZ_CHECK(c.source == DiscCandidate::MusicBrainz);
    FUZZ_CHECK(c.trackCount == c.titles.size() && c.trackArtists.size() == c.titles.size());
    FUZZ_CHECK(c.lengthsSeconds.isEmpty() || c.lengthsSeconds.size() == c.titles.size());
    FUZZ_CHECK(c.year.isEmpty() || c.year.size() == 4);
    FUZZ_CHECK(c.genre.isEmpty() || genreIndex(c.genre) != kOtherGenre ||
               c.genre == QLatin1String("Other"));
  }
  QList<int> discLengths;
  for (int i = 0; i < tracks; ++i) discLengths << 60 + i;
  orderCandidates(candidates, discLengths);
  for (const DiscCandidate& c : candidates) FUZZ_CHECK(!candidateFitText(c, discLengths).isEmpty());
  if (candidates.isEmpty()) return 0;

  TrackRows table;
  for (int n = 0; n < tracks; ++n) table.addRow(trackCaption(n + 1));
  DiscNames names;
  applyCandidate(candidates.front(), table, names);
  FUZZ_CHECK(table.rowCount() == tracks);
  FUZZ_CHECK(names.artist.isValidUtf16() && names.album.isValidUtf16());
  for (const TrackRows::Row& row : table.rows) {
    FUZZ_CHECK(!row.cells[TrackTable::Title].isEmpty());
    for (const QString& cell : row.cells) FUZZ_CHECK(cell.isValidUtf16());
  }
  return 0;
}
