#include "support/AccurateRipServer.h"

#include <QtEndian>

#include "cddb/AccurateRip.h"
#include "support/LoopbackProcess.h"
#include "support/TestFiles.h"

AccurateRipServer::~AccurateRipServer() { stopProcess(server_); }

bool AccurateRipServer::start() {
  QString error;
  port_ =
      startLoopbackScript(server_, QStringLiteral(ACCURATERIP_SERVER_SCRIPT), {dir_.path()}, error);
  return port_ > 0;
}

QString AccurateRipServer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

void AccurateRipServer::serve(const AccurateRipDiscId& disc, const QByteArray& bytes, Reply reply) {
  const QString path = dir_.path() + QString::fromUtf8(accurateRipUrl(QString(), disc)) +
                       (reply == Cut     ? QStringLiteral(".cut")
                        : reply == Stall ? QStringLiteral(".stall")
                                         : QString());
  writeFileBytes(path, bytes);
}

QByteArray databaseBlock(const AccurateRipDiscId& disc, const std::vector<DatabaseTrack>& tracks) {
  QByteArray b;
  const auto put32 = [&b](uint32_t v) {
    char le[4];
    qToLittleEndian(v, le);
    b.append(le, 4);
  };
  b.append(static_cast<char>(tracks.size()));
  put32(disc.id1);
  put32(disc.id2);
  put32(disc.id3);
  for (const DatabaseTrack& t : tracks) {
    b.append(static_cast<char>(t.confidence));
    put32(t.checksum);
    put32(0);
  }
  return b;
}
