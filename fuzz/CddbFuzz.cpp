// The CDDB reply parsing and the lookup's decisions: a query reply and a read reply, as a
// server could send them, through the whole lookup.
// Properties: a failed lookup changes nothing; a title is at most 255 UTF-16 units and never
// ends in half a character; every text the lookup writes is valid UTF-16.
#include "FuzzSupport.h"
#include "base/TrackTable.h"
#include "cddb/CddbExchange.h"
#include "cddb/CddbLookup.h"
#include "cddb/DecodeFreeDB.h"

namespace {

QStringList replyLines(const QByteArray& body) { return splitReplyLines(decodeCddbReply(body)); }

bool sameTable(const TrackRows& a, const TrackRows& b) {
  if (a.rowCount() != b.rowCount()) return false;
  for (int r = 0; r < a.rowCount(); ++r)
    for (int c = TrackTable::Title; c <= TrackTable::AlbumArtist; ++c)
      if (a.rows[r].cells[c] != b.rows[r].cells[c]) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzInput in(bytes, size);
  const int tracks = 1 + in.byte() % 99;
  const QStringList query = replyLines(in.piece());
  const QStringList read = replyLines(in.rest());

  IsReadReply(read);
  FUZZ_CHECK(GetDiscArtist(read).isValidUtf16() && GetDiscAlbum(read).isValidUtf16());
  for (int n = 0; n < tracks; ++n) {
    const QString title = GetTrackTitle(n, read);
    FUZZ_CHECK(title.size() <= 255 && title.isValidUtf16());
  }

  TrackRows table;
  for (int n = 0; n < tracks; ++n) {
    table.addRow(trackCaption(n + 1));
    table.setCell(n, TrackTable::Title, QStringLiteral("typed %1").arg(n));
  }
  const TrackRows before = table;
  DiscNames names{QStringLiteral("typed artist"), QStringLiteral("typed album")};
  CddbMemoLines memo;
  int sent = 0;
  auto send = [&](const QString&) {
    memo.setLines(sent++ == 0 ? query : read);
    return false;
  };
  const int result = lookupDiscData(
      QStringLiteral("7a0b8c03 3 150 20000 40000 900"), send, memo, [](const QString&) {}, table,
      names);
  if (result != 0) {
    FUZZ_CHECK(sameTable(table, before));
    FUZZ_CHECK(names.artist == QLatin1String("typed artist"));
    return 0;
  }
  FUZZ_CHECK(names.artist.isValidUtf16() && names.album.isValidUtf16());
  for (const TrackRows::Row& row : table.rows)
    for (const QString& cell : row.cells) FUZZ_CHECK(cell.isValidUtf16());
  return 0;
}
