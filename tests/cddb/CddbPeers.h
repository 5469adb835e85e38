#pragma once

#include <gtest/gtest.h>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "cddb/CddbExchange.h"

// The network peers of the CDDB tests, all on 127.0.0.1: the loopback CDDB server
// (cddb_server.py) and a tinyproxy that asks for Basic credentials. Started by start(),
// stopped when destroyed.
class CddbPeers {
 public:
  static constexpr const char* kProxyUser = "velkor";
  static constexpr const char* kProxyPassword = "s3cret";

  ~CddbPeers();
  // False with the reason in error() when a peer cannot start.
  bool start();
  QString error() const { return error_; }

  int serverPort() const { return serverPort_; }
  int proxyPort() const { return proxyPort_; }
  // "127.0.0.1:<port> (Loopback)", as the dialog's server box would hold it.
  QString serverText() const;
  // The requests the server received, oldest first: path, version, headers (lower-case
  // names), body.
  QList<QJsonObject> requests() const;
  void clearRequests();

  // A connection straight to the server.
  CddbConnection direct() const;
  // A connection through the proxy with Basic credentials.
  CddbConnection viaProxy() const;

  // A loopback port where nothing listens.
  static int closedPort();

 private:
  bool startServer();
  bool startProxy();

  QTemporaryDir dir_;
  std::unique_ptr<QProcess> server_, proxy_;
  int serverPort_ = 0, proxyPort_ = 0;
  QString error_;
};

// A test suite that shares one set of peers; its tests skip with the reason when they
// cannot start. Each test starts with an empty request record.
class WithCddbPeers : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  static CddbPeers* peers_;
  static QString skip_;
};
