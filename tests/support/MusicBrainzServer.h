#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// The loopback MusicBrainz-shaped service (musicbrainz_server.py) on 127.0.0.1: the test puts
// the replies in place by disc id or TOC, the server records the requests it got.
class MusicBrainzServer {
 public:
  ~MusicBrainzServer();
  // False with the reason in error() when it cannot start.
  bool start();
  QString error() const { return error_; }
  // "http://127.0.0.1:<port>".
  QString url() const;

  // The reply to the disc id (or, with toc, to that TOC lookup): a body, a body cut in the
  // middle of the transfer, a fixed status line, or "503" for the first count requests.
  void setReply(const QString& key, const QByteArray& json);
  void setCutReply(const QString& key, const QByteArray& json);
  void setStatus(const QString& key, const QByteArray& statusLine);
  void setBusy(const QString& key, int count);
  // The key of a TOC lookup ("1 3 900 150 …").
  static QString tocKey(const QString& toc);
  void clear();

  // The requests received, oldest first: path, headers (lower-case names), time (seconds).
  QList<QJsonObject> requests() const;

 private:
  void put(const QString& name, const QByteArray& bytes);

  QTemporaryDir dir_;
  std::unique_ptr<QProcess> server_;
  int port_ = 0;
  QString error_;
};

// Builders of MusicBrainz-shaped replies.
namespace MbJson {
// A credit of artists: name, joinphrase, name, joinphrase…
QJsonArray credit(const QStringList& namesAndJoins);
// A track; lengthMs < 0 gives a null length; an empty credit leaves the field out.
QJsonObject track(int position, const QString& title, int lengthMs, const QJsonArray& credit = {});
QJsonObject medium(int position, const QList<QJsonObject>& tracks, const QStringList& discIds);
QJsonObject release(const QString& title, const QJsonArray& credit, const QString& date,
                    const QString& country, const QList<QJsonObject>& media,
                    const QStringList& genres = {});
QByteArray reply(const QList<QJsonObject>& releases);
}  // namespace MbJson
