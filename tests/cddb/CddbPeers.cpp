/*
 * Runs the CDDB test server and an authenticating tinyproxy as child processes on loopback, and
 * builds the connection settings that reach the server directly or through the proxy. The server
 * starts first, and the proxy is tried only if that succeeds. Requests are read back from a log
 * file in the temporary folder, whose path is handed to the server script. The fixture starts one
 * set for a whole suite and turns a failed start into a skip.
 */
#include "CddbPeers.h"

#include "support/LoopbackProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

bool listening(int port) {
  QTcpSocket s;
  s.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
  return s.waitForConnected(200);
}

}  // namespace

CddbPeers::~CddbPeers() {
  stopProcess(proxy_);
  stopProcess(server_);
}

int CddbPeers::closedPort() {
  QTcpServer s;
  // Port 0 lets the system choose a free port.
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();  // closed again when s goes
}

bool CddbPeers::start() {
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return false;
  }
  return startServer() && startProxy();
}

bool CddbPeers::startServer() {
  serverPort_ = startLoopbackScript(server_, QStringLiteral(CDDB_SERVER_SCRIPT),
                                    {dir_.filePath(QStringLiteral("log"))}, error_);
  return serverPort_ > 0;
}

bool CddbPeers::startProxy() {
  proxyPort_ = closedPort();
  const QString conf = dir_.filePath(QStringLiteral("tinyproxy.conf"));
  QFile f(conf);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nAllow 127.0.0.1\n"
                         "MaxClients 20\nLogLevel Critical\nBasicAuth %2 %3\n")
              .arg(proxyPort_)
              .arg(QLatin1String(kProxyUser), QString::fromUtf8(kProxyPassword))
              .toUtf8());
  // Closing writes the buffered text out before tinyproxy reads the file.
  f.close();
  proxy_ = std::make_unique<QProcess>();
  proxy_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // With -d tinyproxy stays in the foreground, so the QProcess remains the proxy itself and can
  // stop it.
  proxy_->start(QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), conf});
  if (!proxy_->waitForStarted(5000)) {
    error_ = QStringLiteral("tinyproxy is missing (package tinyproxy-bin)");
    return false;
  }
  // A started process may not be listening yet, so the port is tried up to 50 times, 100 ms apart.
  for (int i = 0; i < 50; ++i) {
    if (listening(proxyPort_)) return true;
    QThread::msleep(100);
  }
  error_ = QStringLiteral("tinyproxy does not listen");
  return false;
}

QString CddbPeers::serverText() const {
  return QStringLiteral("127.0.0.1:%1 (Loopback)").arg(serverPort_);
}

QList<QJsonObject> CddbPeers::requests() const {
  return readRequestLog(dir_.filePath(QStringLiteral("log")));
}

void CddbPeers::clearRequests() { QFile::remove(dir_.filePath(QStringLiteral("log"))); }

CddbConnection CddbPeers::direct() const {
  CddbConnection c;
  c.server = serverText();
  return c;
}

CddbConnection CddbPeers::viaProxy() const {
  CddbConnection c = direct();
  c.useProxy = true;
  c.proxyServer = QStringLiteral("127.0.0.1");
  c.proxyPort = QString::number(proxyPort_);
  c.needLogin = true;
  c.userName = QLatin1String(kProxyUser);
  c.password = QString::fromUtf8(kProxyPassword);
  c.schemeIndex = 0;
  c.schemeText = QStringLiteral("Basic");
  return c;
}

CddbPeers* WithCddbPeers::peers_ = nullptr;
QString WithCddbPeers::skip_;

void WithCddbPeers::SetUpTestSuite() {
  peers_ = new CddbPeers;
  // An empty text means that the peers are running; SetUp tests for just that.
  skip_ = peers_->start() ? QString() : peers_->error();
}

void WithCddbPeers::TearDownTestSuite() {
  delete peers_;
  peers_ = nullptr;
}

void WithCddbPeers::SetUp() {
  if (!skip_.isEmpty()) GTEST_SKIP() << skip_.toStdString();
  peers_->clearRequests();
}
