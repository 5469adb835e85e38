#include "cddb/MusicBrainz.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <chrono>

#include "base/TrimControl.h"
#include "tags/ID3v1.h"

namespace {

// The server asks every client for at most one request a second.
constexpr std::chrono::milliseconds kRequestSpacing{1000};
// How often a "503" is asked again before the lookup gives up.
constexpr int kBusyRetries = 1;
// Where the User-Agent points when the user gave no e-mail: the program's own help.
constexpr const char* kHelpPage = "qthelp://velkor.help/doc/index.html";

// A text of the reply, cleaned where it arrives (cleanOutsideText): the table, tags, names,
// log and playlist get it as it is now.
QString textOf(const QJsonObject& o, const char* key) {
  return cleanOutsideText(o.value(QLatin1String(key)).toString());
}

// "name joinphrase name joinphrase…" of an artist credit.
QString creditText(const QJsonValue& credit) {
  QString text;
  for (const QJsonValue& part : credit.toArray()) {
    const QJsonObject o = part.toObject();
    text += textOf(o, "name");
    text += textOf(o, "joinphrase");
  }
  return text.trimmed();
}

// The first genre that the ID3 genre table knows, as the table writes it.
QString id3Genre(const QJsonArray& genres) {
  for (const QJsonValue& g : genres) {
    const QString name = g.toObject().value(QLatin1String("name")).toString().trimmed();
    if (name.isEmpty()) continue;
    const int index = genreIndex(name);
    if (index != kOtherGenre || name.compare(QLatin1String("Other"), Qt::CaseInsensitive) == 0)
      return QLatin1String(GenreNames[index]);
  }
  return {};
}

// An identifier of the reply when it is a well-formed one (a UUID, taken in lower case), else
// empty: nothing else of the server's reaches a tag.
QString idOf(const QJsonObject& o) {
  static const QRegularExpression uuid(
      QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
  const QString id = o.value(QLatin1String("id")).toString().toLower();
  return uuid.match(id).hasMatch() ? id : QString();
}

// The artists' identifiers of a credit, in its order.
QStringList creditIds(const QJsonValue& credit) {
  QStringList ids;
  for (const QJsonValue& part : credit.toArray()) {
    const QString id = idOf(part.toObject().value(QLatin1String("artist")).toObject());
    if (!id.isEmpty()) ids << id;
  }
  return ids;
}

bool holdsDisc(const QJsonObject& medium, const QString& discId) {
  if (discId.isEmpty()) return false;
  for (const QJsonValue& d : medium.value(QLatin1String("discs")).toArray())
    if (d.toObject().value(QLatin1String("id")).toString() == discId) return true;
  return false;
}

int mediumTracks(const QJsonObject& medium) {
  return static_cast<int>(medium.value(QLatin1String("tracks")).toArray().size());
}

DiscCandidate candidateOf(const QJsonObject& release, const QString& discId, int trackCount) {
  DiscCandidate c;
  c.source = DiscCandidate::MusicBrainz;
  c.artist = creditText(release.value(QLatin1String("artist-credit")));
  c.album = textOf(release, "title");
  const QString date = textOf(release, "date");
  if (date.size() >= 4) c.year = date.left(4);
  c.country = textOf(release, "country");
  c.disambiguation = textOf(release, "disambiguation");
  c.genre = id3Genre(release.value(QLatin1String("genres")).toArray());
  c.ids.release = idOf(release);
  c.ids.releaseGroup = idOf(release.value(QLatin1String("release-group")).toObject());
  c.ids.albumArtists = creditIds(release.value(QLatin1String("artist-credit")));
  static const QRegularExpression discIdForm(QStringLiteral("^[0-9A-Za-z._-]{28}$"));
  if (discIdForm.match(discId).hasMatch()) c.ids.discId = discId;

  // The medium that is this disc: the one holding its id, else the first with its track
  // count, else the first.
  const QJsonArray media = release.value(QLatin1String("media")).toArray();
  qsizetype pick = -1;
  for (qsizetype i = 0; i < media.size() && pick < 0; ++i)
    if (holdsDisc(media[i].toObject(), discId)) {
      pick = i;
      c.exactId = true;
    }
  for (qsizetype i = 0; i < media.size() && pick < 0; ++i)
    if (mediumTracks(media[i].toObject()) == trackCount) pick = i;
  if (pick < 0 && !media.isEmpty()) pick = 0;
  if (pick < 0) return c;

  const QJsonObject medium = media[pick].toObject();
  if (media.size() > 1) {
    const int position = medium.value(QLatin1String("position")).toInt(static_cast<int>(pick) + 1);
    c.album += QStringLiteral(" (CD %1)").arg(position);
  }
  bool lengthsKnown = true;
  for (const QJsonValue& t : medium.value(QLatin1String("tracks")).toArray()) {
    const QJsonObject track = t.toObject();
    c.titles << textOf(track, "title");
    const QJsonValue credit = track.value(QLatin1String("artist-credit"));
    const QString artist = creditText(credit);
    c.trackArtists << (artist.isEmpty() || artist == c.artist ? QString() : artist);
    const QStringList artistIds = creditIds(credit);
    c.ids.tracks << TrackIds{idOf(track.value(QLatin1String("recording")).toObject()), idOf(track),
                             artistIds == c.ids.albumArtists ? QStringList() : artistIds};
    const QJsonValue length = track.value(QLatin1String("length"));
    // A length no disc can hold (or none) makes the lengths unknown; the bound also keeps
    // the conversion to int defined for whatever number a server sends.
    constexpr double kMaxLengthMs = 24.0 * 3600 * 1000;
    if (!length.isDouble() || !(length.toDouble() >= 0 && length.toDouble() <= kMaxLengthMs))
      lengthsKnown = false;
    // Milliseconds to whole seconds, rounded.
    c.lengthsSeconds << (lengthsKnown ? static_cast<int>(length.toDouble() / 1000.0 + 0.5) : -1);
  }
  c.trackCount = static_cast<int>(c.titles.size());
  if (!lengthsKnown) c.lengthsSeconds.clear();
  return c;
}

QString serverBase(const QString& server) {
  QString base = server.trimmed();
  if (base.isEmpty()) base = QLatin1String(kMusicBrainzServer);
  if (!base.contains(QLatin1String("://"))) base.prepend(QLatin1String("https://"));
  while (base.endsWith(u'/')) base.chop(1);
  return base;
}

// A track's own artist credit comes only with "artist-credits" ("artists" gives the
// release's alone); the release group and the recordings' ISRCs are for the tags.
const QString kIncludes =
    QStringLiteral("inc=artist-credits+recordings+release-groups+genres+isrcs");

// Waits until a second has passed since the previous request of this process.
void keepPace() {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point last;
  static bool any = false;
  if (any) {
    const auto due = last + kRequestSpacing;
    const auto now = Clock::now();
    if (now < due)
      QThread::msleep(static_cast<unsigned long>(
          std::chrono::ceil<std::chrono::milliseconds>(due - now).count()));
  }
  last = Clock::now();
  any = true;
}

enum class Fetch { Ok, NotFound, Failed };

// One GET, asked again after a "503". On Ok the body is in body; on Failed the message is in
// result.
Fetch fetch(const CddbConnection& connection, const QString& url, CddbMemo& memo,
            const CddbStatusSink& status, QByteArray& body, MusicBrainzResult& result) {
  HttpRequest request;
  request.url = url;
  request.userAgent = musicBrainzUserAgent(connection.email);
  request.allowHttps = true;
  request.maxBody = kMaxMusicBrainzReply;
  request.memoLines = {url};
  HttpReply reply;
  for (int attempt = 0; attempt <= kBusyRetries; ++attempt) {
    keepPace();
    reply = httpExchange(connection, request, memo, status);
    if (!(reply.complete && reply.status == 503)) break;
  }
  if (reply.cancelled) throw ECddbCancelled();
  if (reply.complete && reply.status >= 200 && reply.status <= 299) {
    body = reply.body;
    memo.setLines(QString::fromUtf8(body).split(u'\n'));
    return Fetch::Ok;
  }
  if (reply.complete && reply.status == 404) return Fetch::NotFound;
  if (reply.complete && reply.status == 503) {
    result.failure = QCoreApplication::translate(
        "MusicBrainz", "Сервер MusicBrainz перегружен и просит повторить запрос позже");
  } else if (!reply.statusLine.isEmpty() && (reply.status < 200 || reply.status > 299)) {
    result.failure = QCoreApplication::translate("MusicBrainz", "Сервер MusicBrainz ответил: %1")
                         .arg(QString::fromLatin1(reply.statusLine));
  } else if (reply.connectionFailed) {
    result.failure = QCoreApplication::translate(
        "MusicBrainz",
        "При запросе произошла ошибка подключения к серверу MusicBrainz\n"
        "Возможно, соединение с интернетом не установлено");
  } else if (reply.tooLarge) {
    result.failure =
        QCoreApplication::translate("MusicBrainz", "Ответ сервера MusicBrainz длиннее %1\u00a0байт")
            .arg(kMaxMusicBrainzReply);
  } else {
    result.failure =
        QCoreApplication::translate("MusicBrainz", "Сервер MusicBrainz не ответил до конца: %1")
            .arg(QString::fromStdString(reply.error));
  }
  memo.addLine(result.failure);
  return Fetch::Failed;
}

}  // namespace

bool parseMusicBrainzReply(const QByteArray& body, const QString& discId, int trackCount,
                           QList<DiscCandidate>& out) {
  out.clear();
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
  for (const QJsonValue& r : doc.object().value(QLatin1String("releases")).toArray())
    if (r.isObject()) out << candidateOf(r.toObject(), discId, trackCount);
  return true;
}

QByteArray musicBrainzUserAgent(const QString& email) {
  // Blanks and control characters would break the header or the contact's one word.
  QString contact = email.simplified().remove(u' ');
  for (QChar& ch : contact)
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) ch = u'_';
  if (contact.isEmpty()) contact = QLatin1String(kHelpPage);
  return QByteArrayLiteral("Velkor/" VELKOR_VERSION " ( ") + contact.toUtf8() + " )";
}

QString musicBrainzDiscIdUrl(const QString& server, const QString& discId) {
  return serverBase(server) + QStringLiteral("/ws/2/discid/") +
         QString::fromLatin1(QUrl::toPercentEncoding(discId)) + u'?' + kIncludes +
         QStringLiteral("&fmt=json");
}

QString musicBrainzTocUrl(const QString& server, const QString& toc) {
  QStringList numbers = toc.split(u' ', Qt::SkipEmptyParts);
  for (QString& n : numbers) n = QString::fromLatin1(QUrl::toPercentEncoding(n));
  return serverBase(server) + QStringLiteral("/ws/2/discid/-?toc=") + numbers.join(u'+') + u'&' +
         kIncludes + QStringLiteral("&cdstubs=no&fmt=json");
}

MusicBrainzResult lookupMusicBrainz(const CddbConnection& connection, const MusicBrainzQuery& q,
                                    CddbMemo& memo, const CddbStatusSink& status,
                                    const CddbStepSink& step) {
  MusicBrainzResult result;
  const QString urls[] = {musicBrainzDiscIdUrl(q.server, q.discId),
                          musicBrainzTocUrl(q.server, q.toc)};
  const QString steps[] = {
      QCoreApplication::translate("MusicBrainz", "Запрос данных с сервера MusicBrainz..."),
      QCoreApplication::translate("MusicBrainz", "Поиск диска по длинам треков на MusicBrainz...")};
  for (int i = 0; i < 2; ++i) {
    if (i == 0 && q.discId.isEmpty()) continue;
    if (i == 1 && q.toc.isEmpty()) break;
    step(steps[i]);
    QByteArray body;
    const Fetch f = fetch(connection, urls[i], memo, status, body, result);
    if (f == Fetch::Failed) return result;
    if (f == Fetch::NotFound) continue;
    if (!parseMusicBrainzReply(body, q.discId, q.trackCount, result.candidates)) {
      result.failure = QCoreApplication::translate(
          "MusicBrainz", "Сервер MusicBrainz вернул нераспознанные данные");
      return result;
    }
    if (!result.candidates.isEmpty()) return result;
  }
  result.notFound = true;
  result.failure = QCoreApplication::translate("MusicBrainz",
                                               "Данные о диске не найдены на сервере MusicBrainz");
  return result;
}
