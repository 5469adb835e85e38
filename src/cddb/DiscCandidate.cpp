/*
 * Ranks the discs a lookup found against the disc's own track lengths, words their fit and origin
 * for display, and writes a chosen one into the names and the track table. The ordering and the
 * fit text share one measure, the sum of the per-track differences in seconds. applyCandidate
 * treats the two sources differently: a CDDB candidate's names are decoded from its raw entry
 * lines at that moment, while a MusicBrainz one already carries them in its fields.
 */
#include "cddb/DiscCandidate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "base/TrackTable.h"
#include "cddb/DecodeFreeDB.h"
#include "tags/ID3v1.h"

namespace {

// A track within this many seconds of the disc's counts as the same length.
constexpr int kLengthSlackSeconds = 3;

// The sum of the per-track differences in seconds; -1 when it cannot be told.
qint64 lengthDistance(const DiscCandidate& c, const QList<int>& discLengths) {
  // Without lengths, with a different number of them or with a negative one there is nothing to
  // compare; -1 keeps that apart from a true distance of 0.
  if (discLengths.isEmpty() || c.lengthsSeconds.size() != discLengths.size()) return -1;
  qint64 sum = 0;
  for (qsizetype i = 0; i < discLengths.size(); ++i) {
    if (c.lengthsSeconds[i] < 0) return -1;
    sum += std::abs(c.lengthsSeconds[i] - discLengths[i]);
  }
  return sum;
}

QString normalisedGenre(const QString& text) { return QLatin1String(GenreNames[genreIndex(text)]); }

}  // namespace

QString candidateSourceText(const DiscCandidate& c) {
  return c.source == DiscCandidate::MusicBrainz ? QStringLiteral("MusicBrainz")
                                                : QStringLiteral("CDDB");
}

QString candidateFitText(const DiscCandidate& c, const QList<int>& discLengths) {
  if (c.exactId) return QCoreApplication::translate("DiscCandidate", "точно");
  if (c.trackCount == 0) return QStringLiteral("?");
  if (c.trackCount != discLengths.size())
    return QCoreApplication::translate("DiscCandidate", "не то число треков");
  const qint64 distance = lengthDistance(c, discLengths);
  // A distance of 0 or more also proves that both lists are equally long, which the indexing below
  // relies on.
  if (distance < 0) return QCoreApplication::translate("DiscCandidate", "похоже");
  // The slack holds for each track, not for the sum: differences of 3, 3 and 3 still fit by
  // length, while 0, 0 and 4 do not, although they add up to less.
  for (qsizetype i = 0; i < discLengths.size(); ++i)
    if (std::abs(c.lengthsSeconds[i] - discLengths[i]) > kLengthSlackSeconds)
      return QCoreApplication::translate("DiscCandidate", "похоже");
  return QCoreApplication::translate("DiscCandidate", "по длинам");
}

QList<int> discLengthsFromCddbQuery(const QString& query) {
  const QStringList words = query.split(u' ', Qt::SkipEmptyParts);
  bool ok = false;
  const int count = words.value(1).toInt(&ok);
  // The words are the disc id, the count, one offset per track and the total seconds, hence count
  // + 3.
  if (!ok || count <= 0 || words.size() != count + 3) return {};
  QList<int> frames;
  for (int i = 0; i < count; ++i) {
    frames << words[2 + i].toInt(&ok);
    if (!ok) return {};
  }
  const int seconds = words.back().toInt(&ok);
  if (!ok) return {};
  QList<int> lengths;
  for (int i = 0; i < count; ++i) {
    // Offsets are in frames, 75 to a second, and the last track ends where the disc does. Offsets
    // 150 and 15150 with a total of 400 seconds give (15150 - 150) / 75 = 200 and (30000 - 15150)
    // / 75 = 198.
    const int end = i + 1 < count ? frames[i + 1] : seconds * 75;
    lengths << (end - frames[i]) / 75;
  }
  return lengths;
}

void orderCandidates(QList<DiscCandidate>& candidates, const QList<int>& discLengths) {
  struct Key {
    // The members are compared in the order they are declared, and false sorts before true, so
    // both flags are worded as the worse case. A candidate with the right track count but unknown
    // lengths therefore still comes before one with another count.
    bool notExact, otherCount;
    qint64 distance;
    auto operator<=>(const Key&) const = default;
  };
  auto key = [&](const DiscCandidate& c) {
    const qint64 d = lengthDistance(c, discLengths);
    return Key{!c.exactId, c.trackCount != discLengths.size(),
               d < 0 ? std::numeric_limits<qint64>::max() : d};
  };
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const DiscCandidate& a, const DiscCandidate& b) { return key(a) < key(b); });
}

QString namesSourceText(const NamesSource& s) {
  QString text;
  switch (s.kind) {
    case NamesSource::Cddb:
      text = QCoreApplication::translate("DiscCandidate", "CDDB (сервер %1, категория %2, диск %3)")
                 .arg(s.server, s.category, s.id);
      break;
    case NamesSource::MusicBrainz:
      text = QCoreApplication::translate("DiscCandidate", "MusicBrainz (сервер %1, выпуск %2)")
                 .arg(s.server, s.id);
      break;
    case NamesSource::CdText:
      text = QCoreApplication::translate("DiscCandidate", "CD-Text диска");
      break;
    case NamesSource::Typed:
      // Returns at once, past the "edited by hand" ending, which would only repeat what this text
      // says.
      return QCoreApplication::translate("DiscCandidate", "введены вручную");
  }
  return s.edited ? QCoreApplication::translate("DiscCandidate", "%1, изменены вручную").arg(text)
                  : text;
}

NamesSource startingNamesSource(const CdText& text) {
  NamesSource source;
  if (!text.isEmpty()) source.kind = NamesSource::CdText;
  return source;
}

void applyCandidate(const DiscCandidate& c, TrackTable& table, DiscNames& names) {
  const bool cddb = c.source == DiscCandidate::Cddb;
  names.artist = cddb ? GetDiscArtist(c.entry) : c.artist;
  names.album = cddb ? GetDiscAlbum(c.entry) : c.album;
  if (!cddb && !c.year.isEmpty()) names.year = c.year;
  names.ids = c.ids;
  // The whole source is replaced and edited falls back to false, so a mark left by earlier changes
  // by hand does not stick to the new names.
  names.source = {cddb ? NamesSource::Cddb : NamesSource::MusicBrainz, c.server,
                  cddb ? c.category : QString(), cddb ? c.cddbId : c.ids.release};
  static const QRegularExpression cddbId(QStringLiteral("^[0-9a-fA-F]{8}$"));
  // Has to come after names.ids is copied from the candidate, or the copy would overwrite it.
  // "7A0A2B0C" is kept as "7a0a2b0c"; an id of another shape changes nothing here.
  if (cddb && cddbId.match(c.cddbId).hasMatch()) names.ids.cddbDiscId = c.cddbId.toLower();
  // Goes by the table's rows, not the candidate's tracks. value(i) is empty past a list's end, so
  // a short list still fills the remaining rows with default titles and the album artist.
  for (int i = 0; i < table.rowCount(); ++i) {
    QString title = cddb ? GetTrackTitle(i, c.entry) : c.titles.value(i);
    // The default CDDB gives a track it has no title for.
    if (title.isEmpty()) title = GetTrackTitle(i, {});
    table.setCell(i, TrackTable::Title, title);
    const QString own = c.trackArtists.value(i);
    table.setCell(i, TrackTable::Artist, own.isEmpty() ? names.artist : own);
    table.setCell(i, TrackTable::AlbumArtist, names.artist);
    table.setCell(i, TrackTable::Album, names.album);
    if (!cddb && !c.year.isEmpty()) table.setCell(i, TrackTable::Year, c.year);
    // A CDDB entry's genre line is shown in the chooser only: the rows keep their own.
    const bool ownGenre = cddb || c.genre.isEmpty();
    table.setCell(i, TrackTable::Genre,
                  normalisedGenre(ownGenre ? table.cell(i, TrackTable::Genre) : c.genre));
  }
}
