/*
 * Runs each fetch on its own QThread and hands the result back by a queued call, so images_ and
 * underWay_ change only on this object's thread and need no lock.
 */
#include "cddb/CoverFetcher.h"

#include <QThread>
#include <algorithm>

CoverFetcher::CoverFetcher(QObject* parent) : QObject(parent) {}

CoverFetcher::~CoverFetcher() { waitForAll(); }

void CoverFetcher::setFetch(Fetch fetch) {
  fetch_ = std::move(fetch);
  images_.clear();
  underWay_.clear();
  // Threads already running are not stopped; their results come back with the old number and are
  // dropped on arrival.
  ++generation_;
}

bool CoverFetcher::request(const QString& releaseId) {
  if (releaseId.isEmpty() || !fetch_) return false;
  if (images_.contains(releaseId) || underWay_.contains(releaseId)) return true;
  underWay_.insert(releaseId);
  std::erase_if(threads_, [](const std::unique_ptr<QThread>& t) { return t->isFinished(); });
  // The result comes back through this object's thread; the destructor joins the thread first,
  // so the queued call never outlives this object.
  threads_.emplace_back(
      QThread::create([this, fetch = fetch_, releaseId, generation = generation_] {
        QString failure;
        const QByteArray image = fetch(releaseId, failure);
        QMetaObject::invokeMethod(
            this,
            [this, releaseId, image, failure, generation] {
              if (generation != generation_) return;
              underWay_.remove(releaseId);
              // An empty image is stored too, so a release whose fetch failed counts as known and
              // is not asked for again.
              images_.insert(releaseId, image);
              emit fetched(releaseId, image, failure);
            },
            Qt::QueuedConnection);
      }));
  threads_.back()->start();
  return true;
}

void CoverFetcher::waitForAll() {
  // Joins the threads only: their queued results are delivered later, by the event loop.
  for (const std::unique_ptr<QThread>& t : threads_) t->wait();
  threads_.clear();
}
