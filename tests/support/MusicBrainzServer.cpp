/*
 * Scripts a loopback service through files. Each setter writes one file into the replies folder,
 * named by the lookup key with a suffix for the kind of reply, and requests() reads the log the
 * script keeps. start() creates that folder, so replies are set after it. The MbJson builders
 * nest: credits and tracks go into media, media into releases, and reply() turns the releases into
 * bytes for setReply().
 */
#include "support/MusicBrainzServer.h"

#include "support/LoopbackProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

MusicBrainzServer::~MusicBrainzServer() { stopProcess(server_); }

bool MusicBrainzServer::start() {
  // Without the folder there is no place for the log or the replies, so the script is not started.
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return false;
  }
  QDir(dir_.path()).mkdir(QStringLiteral("replies"));
  port_ = startLoopbackScript(
      server_, QStringLiteral(MUSICBRAINZ_SERVER_SCRIPT),
      {dir_.filePath(QStringLiteral("log")), dir_.filePath(QStringLiteral("replies"))}, error_);
  return port_ > 0;
}

QString MusicBrainzServer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

void MusicBrainzServer::put(const QString& name, const QByteArray& bytes) {
  QFile f(dir_.filePath(QStringLiteral("replies/") + name));
  // Replaces a file of the same name; a file that cannot be opened is skipped silently. Setting
  // another kind of reply for a key adds a file beside the first.
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

void MusicBrainzServer::setReply(const QString& key, const QByteArray& json) {
  put(key + QStringLiteral(".json"), json);
}
void MusicBrainzServer::setCutReply(const QString& key, const QByteArray& json) {
  put(key + QStringLiteral(".cut"), json);
}
void MusicBrainzServer::setStatus(const QString& key, const QByteArray& statusLine) {
  put(key + QStringLiteral(".status"), statusLine);
}
void MusicBrainzServer::setBusy(const QString& key, int count) {
  // The count is written as decimal text, 2 as "2".
  put(key + QStringLiteral(".busy"), QByteArray::number(count));
}

QString MusicBrainzServer::tocKey(const QString& toc) {
  // "1 3 900 150" becomes "toc-1-3-900-150"; repeated spaces count as one.
  return QStringLiteral("toc-") + toc.split(u' ', Qt::SkipEmptyParts).join(u'-');
}

// Forgets replies and requests while the script runs on at the same port. The folder is made again
// at once because put() does not create it.
void MusicBrainzServer::clear() {
  QDir(dir_.filePath(QStringLiteral("replies"))).removeRecursively();
  QDir(dir_.path()).mkdir(QStringLiteral("replies"));
  QFile::remove(dir_.filePath(QStringLiteral("log")));
}

QList<QJsonObject> MusicBrainzServer::requests() const {
  return readRequestLog(dir_.filePath(QStringLiteral("log")));
}

namespace MbJson {

QJsonArray credit(const QStringList& namesAndJoins) {
  QJsonArray out;
  // Steps by pairs. A missing last joinphrase becomes empty: "A", " & ", "B" gives two artists,
  // the second with nothing after it.
  for (qsizetype i = 0; i < namesAndJoins.size(); i += 2) {
    const QString name = namesAndJoins[i];
    out.append(QJsonObject{{"name", name},
                           {"joinphrase", namesAndJoins.value(i + 1)},
                           {"artist", QJsonObject{{"id", "x"}, {"name", name}}}});
  }
  return out;
}

QJsonObject track(int position, const QString& title, int lengthMs, const QJsonArray& credit) {
  QJsonObject t{{"position", position},
                {"number", QString::number(position)},
                {"title", title},
                {"length", lengthMs < 0 ? QJsonValue() : QJsonValue(lengthMs)}};
  if (!credit.isEmpty()) t.insert(QStringLiteral("artist-credit"), credit);
  return t;
}

// The track count is taken from the list, so the two agree; each disc id gets the same fixed
// sector count.
QJsonObject medium(int position, const QList<QJsonObject>& tracks, const QStringList& discIds) {
  QJsonArray t, d;
  for (const QJsonObject& o : tracks) t.append(o);
  for (const QString& id : discIds) d.append(QJsonObject{{"id", id}, {"sectors", 1000}});
  return {{"position", position},
          {"format", "CD"},
          {"track-count", static_cast<int>(tracks.size())},
          {"discs", d},
          {"tracks", t}};
}

QJsonObject release(const QString& title, const QJsonArray& credit, const QString& date,
                    const QString& country, const QList<QJsonObject>& media,
                    const QStringList& genres) {
  QJsonArray m, g;
  for (const QJsonObject& o : media) m.append(o);
  for (const QString& name : genres) g.append(QJsonObject{{"name", name}, {"count", 1}});
  // Every release built here has the same id, so a test has to tell them apart by other fields.
  return {{"id", "mbid"},
          {"title", title},
          {"date", date},
          {"country", country},
          {"disambiguation", ""},
          {"status", "Official"},
          {"artist-credit", credit},
          {"genres", g},
          {"media", m}};
}

// No releases gives an empty array, not a reply without the field.
QByteArray reply(const QList<QJsonObject>& releases) {
  QJsonArray r;
  for (const QJsonObject& o : releases) r.append(o);
  return QJsonDocument(QJsonObject{{"releases", r}}).toJson();
}

}  // namespace MbJson
