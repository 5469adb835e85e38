#include "cddb/SecretStore.h"

#include <qt6keychain/keychain.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

const QString kService = QStringLiteral("Velkor");

class KeychainStore : public SecretStore {
 public:
  bool read(const QString& key, QByteArray& value) override {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    QKeychain::Error e = run(job);
    value = e == QKeychain::NoError ? job.binaryData() : QByteArray();
    return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
  }
  bool write(const QString& key, const QByteArray& value) override {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setBinaryData(value);
    return run(job) == QKeychain::NoError;
  }
  void remove(const QString& key) override {
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(key);
    run(job);
  }

 private:
  // Jobs answer through signals: wait for the answer in a local loop that leaves the user's
  // clicks queued, so no handler runs twice meanwhile.
  QKeychain::Error run(QKeychain::Job& job) {
    if (unavailable_ || !QCoreApplication::instance()) return QKeychain::NoBackendAvailable;
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
      done = true;
      loop.quit();
    });
    // An unlock prompt nobody answers must not hold the program: after 10 s the store
    // counts as unavailable for the rest of the run.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    job.start();
    if (!done) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!done) {
      unavailable_ = true;
      return QKeychain::NoBackendAvailable;
    }
    QKeychain::Error e = job.error();
    if (e == QKeychain::NoBackendAvailable || e == QKeychain::OtherError) unavailable_ = true;
    return e;
  }

  bool unavailable_ = false;
};

}  // namespace

SecretStore& systemSecretStore() {
  static KeychainStore store;
  return store;
}
