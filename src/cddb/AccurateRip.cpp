/*
 * Turns a disc id into the address of its database file, downloads and parses that file, and
 * judges captured tracks against it. A lookup runs address, fetch and parse in that order and ends
 * as found, not in the database, or not checked with a reason. The lookup is then an input to the
 * matching, which takes one track's checksums at a time and touches no network. The verdict that
 * comes out is worded twice, translated for the user and in fixed English. The remaining functions
 * read the settings section and convert ids and checksums from and to text.
 */
#include "cddb/AccurateRip.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>

#include "base/IniTable.h"

namespace {

// One byte of count and three 4-byte ids: 1 + 3 × 4.
constexpr qsizetype kHeaderBytes = 13;  // track count, id1, id2, id3
// 1 + 4 + 4 bytes; the second checksum is stepped over and never read.
constexpr qsizetype kEntryBytes = 9;    // confidence, checksum, offset-finding checksum
// Every block of the longest disc, a thousand pressings over: far more than the database has.
constexpr qsizetype kMaxFileBytes = 1000 * (kHeaderBytes + 99 * kEntryBytes);

// Takes any alignment, which the odd offsets here need; the caller makes sure that four bytes are
// there.
uint32_t le32(const char* p) { return qFromLittleEndian<uint32_t>(p); }

}  // namespace

// Walks the blocks by the length each header implies. Pressings read before a cut stay in the
// result beside the fault, so callers test the fault first.
AccurateRipFile parseAccurateRipFile(const QByteArray& bytes, const AccurateRipDiscId& disc) {
  AccurateRipFile file;
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    if (left < kHeaderBytes) {
      file.fault = QCoreApplication::translate("AccurateRip", "файл базы обрезан");
      break;
    }
    // Unsigned, or a count above 127 would turn negative and the block length with it.
    const int count = static_cast<unsigned char>(p[0]);
    // 12 tracks make 13 + 12 × 9 = 121 bytes; the largest count, 255, makes 2308, so this cannot
    // overflow.
    const qsizetype block = kHeaderBytes + count * kEntryBytes;
    // Must come before any entry is read: it keeps every access below inside the buffer.
    if (left < block) {
      file.fault = QCoreApplication::translate("AccurateRip", "файл базы обрезан");
      break;
    }
    // The equal count also means that each kept pressing has exactly audioTracks entries.
    if (count == disc.audioTracks && le32(p + 1) == disc.id1 && le32(p + 5) == disc.id2 &&
        le32(p + 9) == disc.id3) {
      AccurateRipPressing pressing;
      for (int t = 0; t < count; ++t) {
        const char* e = p + kHeaderBytes + t * kEntryBytes;
        pressing.tracks.push_back({static_cast<unsigned char>(e[0]), le32(e + 1)});
      }
      file.pressings.push_back(std::move(pressing));
    }
    p += block;
    left -= block;
  }
  // Whole blocks that are all for other discs are a fault, while an empty input gives neither
  // fault nor pressing, which the lookup takes as "not in the database".
  if (file.fault.isEmpty() && file.pressings.empty() && !bytes.isEmpty())
    file.fault = QCoreApplication::translate("AccurateRip", "файл базы не для этого диска");
  return file;
}

QString accurateRipServerBase(const QString& server) {
  QString base = server.trimmed();
  while (base.endsWith(u'/')) base.chop(1);
  return base;
}

QByteArray accurateRipUrl(const QString& server, const AccurateRipDiscId& disc) {
  const QString base = accurateRipServerBase(server);
  const auto hex = [](uint32_t v) { return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')); };
  // The three directories are the lowest hex digits of id1, last one first: 0012ab3f gives f/3/b.
  // The track count is padded to three decimal digits and the ids to eight hex digits, so 12
  // tracks read 012.
  return QStringLiteral("%1/accuraterip/%2/%3/%4/dBAR-%5-%6-%7-%8.bin")
      .arg(base)
      .arg(disc.id1 & 0xF, 0, 16)
      .arg(disc.id1 >> 4 & 0xF, 0, 16)
      .arg(disc.id1 >> 8 & 0xF, 0, 16)
      .arg(disc.audioTracks, 3, 10, QLatin1Char('0'))
      .arg(hex(disc.id1), hex(disc.id2), hex(disc.id3))
      .toUtf8();
}

AccurateRipFetch fetchFromAccurateRip(const QString& url, qsizetype maxBytes,
                                      const CddbConnection& connection,
                                      const HttpTimeLimits& limits) {
  AccurateRipFetch fetch;
  HttpRequest request;
  request.url = url;
  request.allowHttps = true;
  request.maxBody = maxBytes;
  request.limits = limits;
  CddbMemoLines progress;  // the exchange's lines; the caller tells the outcome
  fetch.reply = httpExchange(connection, request, progress, {});
  const HttpReply& reply = fetch.reply;
  // Tested first because a failed connection is also an incomplete reply and would otherwise be
  // reported as a server error.
  if (reply.connectionFailed) {
    fetch.fault = QCoreApplication::translate("AccurateRip", "нет связи");
  } else if (!reply.complete || reply.status != 200) {
    // The size limit goes first, since going over it also leaves the reply incomplete; then a
    // whole reply is told by its status, a broken one by the transport's error text.
    const QString why =
        reply.tooLarge
            ? QCoreApplication::translate("AccurateRip", "ответ длиннее %1\u00a0байт").arg(maxBytes)
        : reply.complete ? QString::number(reply.status)
                         : QString::fromStdString(reply.error);
    fetch.fault = QCoreApplication::translate("AccurateRip", "ошибка сервера: %1").arg(why);
  }
  return fetch;
}

AccurateRipLookup lookupAccurateRip(const QString& server, const AccurateRipDiscId& disc,
                                    const CddbConnection& connection,
                                    const HttpTimeLimits& limits) {
  AccurateRipLookup lookup;
  const AccurateRipFetch fetch = fetchFromAccurateRip(
      QString::fromUtf8(accurateRipUrl(server, disc)), kMaxFileBytes, connection, limits);
  // Must precede the fault test: the fetch reports every status but 200 as a fault, yet 404 is a
  // real answer, that the disc is unknown.
  if (fetch.reply.complete && fetch.reply.status == 404) {
    lookup.kind = AccurateRipLookup::NotInDatabase;
    return lookup;
  }
  if (!fetch.fault.isEmpty()) {
    // The kind keeps its initial NotChecked here and after a parse fault.
    lookup.reason = fetch.fault;
    return lookup;
  }
  lookup.file = parseAccurateRipFile(fetch.reply.body, disc);
  if (!lookup.file.fault.isEmpty()) {
    lookup.reason = lookup.file.fault;
    return lookup;
  }
  // An empty file names no pressing: the disc is not there.
  lookup.kind =
      lookup.file.pressings.empty() ? AccurateRipLookup::NotInDatabase : AccurateRipLookup::Found;
  return lookup;
}

AccurateRipVerdict matchAccurateRip(const AccurateRipLookup& lookup, int track,
                                    const TrackChecksums& sums) {
  AccurateRipVerdict v;
  if (lookup.kind == AccurateRipLookup::NotChecked) {
    v.reason = lookup.reason;
    return v;
  }
  // Decided before silence, so a silent track of an unknown disc is reported as not in the
  // database.
  if (lookup.kind == AccurateRipLookup::NotInDatabase) {
    v.kind = AccurateRipVerdict::NotInDatabase;
    return v;
  }
  // Silence sums to 0 in both: v1 and v2 of any other audio are both 0 once in 2^64.
  if (sums.v1 == 0 && sums.v2 == 0) {
    v.kind = AccurateRipVerdict::Silent;
    return v;
  }
  // With entries of confidence 5 matching v1 and 12 matching v2, the verdict is version 2 with
  // confidence 12, in either order. If none matches, the highest confidence seen is reported with
  // the mismatch.
  int highest = 0;  // over the entries of this track in every pressing
  for (const AccurateRipPressing& p : lookup.file.pressings) {
    // A track outside a pressing adds nothing; if that holds for all of them, the verdict is
    // TrackNotInDatabase.
    if (track < 0 || track >= static_cast<int>(p.tracks.size())) continue;
    const AccurateRipPressing::Entry& e = p.tracks[track];
    if (e.confidence == 0 || e.checksum == 0) continue;  // an empty slot
    highest = std::max(highest, e.confidence);
    // Stored before the comparison, so the list also holds the entries that do not match.
    v.database.push_back(e);
    if (e.checksum != sums.v1 && e.checksum != sums.v2) continue;
    // The version of the highest entry that matched; v2 where both match the same entry.
    if (v.kind == AccurateRipVerdict::Accurate && e.confidence <= v.confidence) continue;
    v.kind = AccurateRipVerdict::Accurate;
    v.confidence = e.confidence;
    v.version = e.checksum == sums.v2 ? 2 : 1;
  }
  if (v.kind == AccurateRipVerdict::Accurate) return v;
  // Empty slots never raise highest, so above 0 means that at least one usable entry was there to
  // disagree with.
  v.kind = highest > 0 ? AccurateRipVerdict::Mismatch : AccurateRipVerdict::TrackNotInDatabase;
  v.confidence = highest;
  return v;
}

QString accurateRipVerdictText(const AccurateRipVerdict& v) {
  switch (v.kind) {
    case AccurateRipVerdict::Accurate:
      return QCoreApplication::translate("AccurateRip", "совпадает (достоверность %1)")
          .arg(v.confidence);
    case AccurateRipVerdict::Mismatch:
      return QCoreApplication::translate("AccurateRip",
                                         "не совпадает (в базе: достоверность до %1)")
          .arg(v.confidence);
    case AccurateRipVerdict::Silent:
      return QCoreApplication::translate("AccurateRip", "тишина — не проверяется");
    case AccurateRipVerdict::TrackNotInDatabase:
      return QCoreApplication::translate("AccurateRip", "дорожки нет в базе");
    case AccurateRipVerdict::NotInDatabase:
      return QCoreApplication::translate("AccurateRip", "диска нет в базе");
    case AccurateRipVerdict::NotChecked:
      break;
  }
  return QCoreApplication::translate("AccurateRip", "не проверялась (%1)").arg(v.reason);
}

QString accurateRipVerdictWords(const AccurateRipVerdict& v) {
  switch (v.kind) {
    case AccurateRipVerdict::Accurate:
      // The first arg call fills %1 with the version, which leaves %2 as the lowest marker for the
      // confidence.
      return (v.version > 0 ? QStringLiteral("v%1 accurate (confidence %2)").arg(v.version)
                            : QStringLiteral("accurate (confidence %1)"))
          .arg(v.confidence);
    case AccurateRipVerdict::Mismatch:
      return QStringLiteral("mismatch (confidence up to %1)").arg(v.confidence);
    case AccurateRipVerdict::Silent:
      return QStringLiteral("silent");
    case AccurateRipVerdict::TrackNotInDatabase:
      return QStringLiteral("track not in database");
    case AccurateRipVerdict::NotInDatabase:
      return QStringLiteral("disc not in database");
    case AccurateRipVerdict::NotChecked:
      break;
  }
  return QStringLiteral("not checked");
}

AccurateRipSettings readAccurateRipSection(const IniFile& ini) {
  // Built once, on the first call, and reused afterwards.
  static const IniTable<AccurateRipSettings> keys = {
      iniBool(QStringLiteral("Enabled"), &AccurateRipSettings::enabled),
      iniText(QStringLiteral("Server"), &AccurateRipSettings::server),
  };
  return keys.read(ini, QStringLiteral("AccurateRip"));
}

// Expects a decimal track count and three hexadecimal ids joined by hyphens. When a part is
// unreadable, disc has already been written to, so its contents count only after a true result.
bool accurateRipDiscIdFromText(const QString& text, AccurateRipDiscId& disc) {
  const QStringList parts = text.split(u'-');
  if (parts.size() != 4) return false;
  bool ok[4] = {};
  disc.audioTracks = parts[0].toInt(&ok[0]);
  disc.id1 = parts[1].toUInt(&ok[1], 16);
  disc.id2 = parts[2].toUInt(&ok[2], 16);
  disc.id3 = parts[3].toUInt(&ok[3], 16);
  return ok[0] && ok[1] && ok[2] && ok[3] && disc.audioTracks > 0;
}

QString checksumText(uint32_t checksum) {
  // Padding keeps leading zeros: 0x1a2b prints as 00001A2B.
  return QStringLiteral("%1").arg(checksum, 8, 16, QLatin1Char('0')).toUpper();
}
