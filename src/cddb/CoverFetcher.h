#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QThread;

// Fetches releases' front covers on threads of their own, so that a window showing them never
// waits, and keeps what it fetched: a release is asked of the server once. Lives on the thread
// that shows the covers; its destructor waits for the fetches still under way.
class CoverFetcher : public QObject {
  Q_OBJECT

 public:
  // The image of the release's front cover (empty, with why in failure, when none was had);
  // called on a fetch's own thread.
  using Fetch = std::function<QByteArray(const QString& releaseId, QString& failure)>;

  explicit CoverFetcher(QObject* parent = nullptr);
  ~CoverFetcher() override;

  // Where covers come from from now on; what was fetched before is forgotten.
  void setFetch(Fetch fetch);
  // Starts fetching the release's cover unless it is known or under way; fetched() tells when
  // it is known. False when nothing can be fetched (no release, no source).
  bool request(const QString& releaseId);
  // The release's image once fetched (empty when it has none or is not fetched yet).
  QByteArray image(const QString& releaseId) const { return images_.value(releaseId); }
  bool known(const QString& releaseId) const { return images_.contains(releaseId); }
  // Waits until no fetch is under way (tests, and the destructor).
  void waitForAll();

 signals:
  // The release's fetch ended: its image, or an empty one with why in failure.
  void fetched(const QString& releaseId, const QByteArray& image, const QString& failure);

 private:
  Fetch fetch_;
  QHash<QString, QByteArray> images_;
  QSet<QString> underWay_;
  std::vector<std::unique_ptr<QThread>> threads_;  // finished ones are let go at the next request
  int generation_ = 0;                             // a fetch started before setFetch is not kept
};
