/*
 * Runs a loopback script over a temporary folder and builds the binary data it hands out. A test
 * calls start(), whose port url() needs, and puts files in the folder under the path of the
 * request they answer.
 */
#include "support/AccurateRipServer.h"

#include <QtEndian>

#include "cddb/AccurateRip.h"
#include "support/LoopbackProcess.h"
#include "support/TestFiles.h"

// Stopped before the members go, so the folder is not removed under a running script.
AccurateRipServer::~AccurateRipServer() { stopProcess(server_); }

bool AccurateRipServer::start() {
  QString error;
  port_ =
      startLoopbackScript(server_, QStringLiteral(ACCURATERIP_SERVER_SCRIPT), {dir_.path()}, error);
  return port_ > 0;
}

QString AccurateRipServer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

namespace {
void serveAt(const QString& path, const QByteArray& bytes, AccurateRipServer::Reply reply) {
  // The suffix carries the kind of reply. A later call with another Reply writes a second file and
  // leaves the earlier one.
  writeFileBytes(path + (reply == AccurateRipServer::Cut     ? QStringLiteral(".cut")
                         : reply == AccurateRipServer::Stall ? QStringLiteral(".stall")
                                                             : QString()),
                 bytes);
}
}  // namespace

void AccurateRipServer::serve(const AccurateRipDiscId& disc, const QByteArray& bytes, Reply reply) {
  serveAt(dir_.path() + QString::fromUtf8(accurateRipUrl(QString(), disc)), bytes, reply);
}

void AccurateRipServer::serveDriveOffsets(const QByteArray& bytes, Reply reply) {
  serveAt(dir_.path() + QStringLiteral("/accuraterip/DriveOffsets.bin"), bytes, reply);
}

QByteArray driveOffsetRecord(int offset, const QByteArray& name, int submissions) {
  // The offset takes bytes 0 and 1, little-endian (-24 is E8 FF), the name starts at 2 and the
  // submissions are the single byte 35; a name over 33 bytes would run into it.
  QByteArray r(69, '\0');
  qToLittleEndian<int16_t>(static_cast<int16_t>(offset), r.data());
  r.replace(2, name.size(), name);
  r[35] = static_cast<char>(submissions);
  return r;
}

// Takes 13 bytes and 9 more per track, so two tracks make 31. The track count and each confidence
// have one byte, so they must stay below 256.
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

std::vector<TrackChecksums> discChecksums(const std::vector<QByteArray>& tracks) {
  std::vector<TrackChecksums> sums;
  for (size_t t = 0; t < tracks.size(); ++t) {
    // Four bytes are one stereo 16-bit sample. A single track is both first and last.
    ChecksumMeter m(tracks[t].size() / 4, t == 0, t + 1 == tracks.size());
    m.measure(reinterpret_cast<const uint8_t*>(tracks[t].constData()),
              static_cast<size_t>(tracks[t].size()));
    sums.push_back(m.checksums());
  }
  return sums;
}
