#include "cddb/CddbLookup.h"

#include "base/Dialogs.h"
#include "base/TrackTable.h"
#include "base/TrimControl.h"
#include "cddb/DecodeFreeDB.h"
#include "cddb/DiscCandidate.h"

#include <QCoreApplication>
#include <algorithm>

QString cddbLookupMessage(int code) {
  switch (code) {
    case -1:
      return QCoreApplication::translate(
          "CddbLookup",
          "При запросе произошла ошибка подключения к серверу CDDB (-1)\n"
          "Возможно, соединение с интернетом не установлено");
    case -2:
      return QCoreApplication::translate(
          "CddbLookup", "При запросе сервер CDDB вернул неопределенные данные (-2)");
    case -3:
      return QCoreApplication::translate("CddbLookup",
                                         "Данные о диске не найдены на сервере CDDB (-3)");
    case -4:
      return QCoreApplication::translate("CddbLookup",
                                         "Данные о диске на нейдены на сервере CDDB (-4)");
    case -5:
      return QCoreApplication::translate("CddbLookup",
                                         "Сервер CDDB вернул нераспознанные данные (-5)");
    case -6:
      return QCoreApplication::translate("CddbLookup",
                                         "Данные о диске на нейдены на сервере CDDB (-6)");
    case -7:
      return QCoreApplication::translate("CddbLookup",
                                         "Сервер CDDB вернул нераспознанные данные (-7)");
    default:
      return {};
  }
}

namespace {

int fail(int code) {
  // No connection and a reply that cannot be read (empty, or a read of one line) are errors;
  // a disc the server does not know is news.
  if (code == -1 || code == -2 || code == -5 || code == -7)
    Dialogs::instance().error(cddbLookupMessage(code));
  else
    Dialogs::instance().message(cddbLookupMessage(code));
  return code;
}

// A list longer than this has only the chosen entry read: each read is an exchange.
constexpr int kReadAllLimit = 5;

// The match line's category and disc id: the words before its first and second blank.
void matchWords(const QString& match, DiscCandidate& c) {
  qsizetype blank = match.indexOf(u' ');
  c.category = trimControl(blank >= 0 ? match.left(blank) : match);
  QString rest = blank >= 0 ? match.mid(blank + 1) : QString();
  blank = rest.indexOf(u' ');
  c.cddbId = trimControl(blank >= 0 ? rest.left(blank) : rest);
  // The rest is the disc title, "artist / album", shown until the entry is read.
  const QString title = blank >= 0 ? rest.mid(blank + 1) : QString();
  const QStringList asEntry = {QStringLiteral("DTITLE=") + title};
  c.artist = GetDiscArtist(asEntry);
  c.album = GetDiscAlbum(asEntry);
}

// The first value of key in an entry, trimmed.
QString entryValue(const QStringList& entry, const QString& key) {
  for (const QString& line : entry)
    if (line.startsWith(key + u'='))
      return trimControl(unescapeEntryValue(line.mid(key.size() + 1)));
  return {};
}

// Track lengths in seconds from the entry's comment lines "# Track frame offsets:", one
// "#  <offset>" line per track, and "# Disc length: <seconds> seconds"; empty when absent.
QList<int> entryLengths(const QStringList& entry) {
  QList<int> frames;
  int seconds = -1;
  bool inOffsets = false;
  for (const QString& line : entry) {
    if (!line.startsWith(u'#')) continue;
    const QString text = line.mid(1).trimmed();
    if (text.startsWith(QLatin1String("Track frame offsets"), Qt::CaseInsensitive)) {
      inOffsets = true;
      continue;
    }
    bool ok = false;
    const int frame = text.toInt(&ok);
    if (inOffsets && ok) {
      frames << frame;
      continue;
    }
    inOffsets = false;
    if (text.startsWith(QLatin1String("Disc length:"), Qt::CaseInsensitive))
      seconds = text.mid(12).trimmed().section(u' ', 0, 0).toInt();
  }
  if (frames.isEmpty() || seconds <= 0) return {};
  QList<int> lengths;
  for (qsizetype i = 0; i < frames.size(); ++i)
    lengths << ((i + 1 < frames.size() ? frames[i + 1] : seconds * 75) - frames[i]) / 75;
  return lengths;
}

// What the chooser shows of a read entry.
void takeEntry(DiscCandidate& c, const QStringList& entry) {
  c.entry = entry;
  c.artist = GetDiscArtist(entry);
  c.album = GetDiscAlbum(entry);
  c.year = entryValue(entry, QStringLiteral("DYEAR"));
  c.genre = entryValue(entry, QStringLiteral("DGENRE"));
  int count = 0;
  for (const QString& line : entry)
    if (line.startsWith(QLatin1String("TTITLE"))) {
      const int n = trimControl(line.mid(6).section(u'=', 0, 0)).toInt();
      if (n >= 0 && n < 100) count = std::max(count, n + 1);
    }
  c.trackCount = count;
  c.lengthsSeconds = entryLengths(entry);
}

}  // namespace

int readCddbCandidate(DiscCandidate& c, const CddbSender& send, CddbMemo& memo) {
  if (send(QStringLiteral("cddb read ") + c.category + u' ' + c.cddbId)) return -4;
  const QStringList reply = memo.lines();
  if (reply.isEmpty()) return -5;
  if (reply[0].section(u' ', 0, 0) != QLatin1String("210")) return -6;
  if (!IsReadReply(reply)) return -7;
  takeEntry(c, reply);
  return 0;
}

int queryCddbCandidates(const QString& discId, const CddbSender& send, CddbMemo& memo,
                        const CddbStepSink& step, QList<DiscCandidate>& out) {
  out.clear();
  step(QCoreApplication::translate("CddbLookup", "Запрос данных с сервера..."));
  if (send(QStringLiteral("cddb query ") + discId)) return fail(-1);
  const QStringList reply = memo.lines();
  if (reply.isEmpty()) return fail(-2);
  const QString code = reply[0].left(3);
  if (code != QLatin1String("200") && code != QLatin1String("210") && code != QLatin1String("211"))
    return fail(-3);
  // 200 names its one match on the status line; 210 and 211 list matches from line 1 on,
  // up to the line ".".
  QStringList matches;
  if (code == QLatin1String("200")) {
    matches << reply[0].mid(4);
  } else {
    for (qsizetype i = 1; i < reply.size() && reply[i] != QLatin1String("."); ++i)
      matches << reply[i];
  }
  // A list without its first match has nothing to read.
  if (matches.isEmpty()) return fail(-3);
  for (const QString& match : matches) {
    DiscCandidate c;
    matchWords(match, c);
    c.exactId = code != QLatin1String("211");
    out << c;
  }
  if (out.size() > kReadAllLimit) return 0;

  // Each entry of a short list is read, so that the order and the chooser know them; an
  // entry that cannot be read drops out, and when none can, the first one's failure shows.
  int firstFailure = 0;
  QList<DiscCandidate> read;
  for (DiscCandidate& c : out) {
    step(QCoreApplication::translate("CddbLookup", "Получение данных с сервера..."));
    const int r = readCddbCandidate(c, send, memo);
    if (r == 0)
      read << c;
    else if (firstFailure == 0)
      firstFailure = r;
  }
  if (read.isEmpty()) return fail(firstFailure);
  out = read;
  return 0;
}

int chooseAndApply(QList<DiscCandidate>& candidates, const QList<int>& discLengths,
                   const CandidateChooser& choose, const CddbSender& send, CddbMemo& memo,
                   const CddbStepSink& step, TrackTable& table, DiscNames& names) {
  orderCandidates(candidates, discLengths);
  int pick = 0;
  if (candidates.size() > 1 && choose) pick = choose(candidates, discLengths);
  if (pick < 0 || pick >= candidates.size()) return kLookupDeclined;
  DiscCandidate& c = candidates[pick];
  if (c.source == DiscCandidate::Cddb && c.entry.isEmpty()) {
    step(QCoreApplication::translate("CddbLookup", "Получение данных с сервера..."));
    const int r = readCddbCandidate(c, send, memo);
    if (r != 0) return fail(r);
  }
  // The memo keeps the reply that the names came from, as after a lookup of one match.
  if (c.source == DiscCandidate::Cddb && memo.lines() != c.entry) memo.setLines(c.entry);
  applyCandidate(c, table, names);
  return 0;
}

int lookupDiscData(const QString& discId, const CddbSender& send, CddbMemo& memo,
                   const CddbStepSink& step, TrackTable& table, DiscNames& names,
                   const CandidateChooser& choose) {
  QList<DiscCandidate> candidates;
  const int code = queryCddbCandidates(discId, send, memo, step, candidates);
  if (code != 0) return code;
  return chooseAndApply(candidates, discLengthsFromCddbQuery(discId), choose, send, memo, step,
                        table, names);
}

int lookupDiscWith(const CddbConnection& connection, const QString& discId, TrackTable& table,
                   DiscNames& names) {
  CddbMemoLines memo;
  return lookupDiscData(
      discId,
      [&](const QString& command) { return sendCddbCommand(connection, command, memo, {}); }, memo,
      [](const QString&) {}, table, names);
}
