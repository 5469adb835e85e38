#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "cd/DiscIds.h"
#include "cd/TrackChecksums.h"

// The loopback AccurateRip server (accuraterip_server.py) over a folder of database files the
// test writes. Stopped when destroyed.
class AccurateRipServer {
 public:
  ~AccurateRipServer();
  // False when python3 or the server cannot start.
  bool start();
  // "http://127.0.0.1:<port>"
  QString url() const;

  // Serves bytes as the disc's file; as a reply cut short, or one that never comes.
  enum Reply { Whole, Cut, Stall };
  void serve(const AccurateRipDiscId& disc, const QByteArray& bytes, Reply reply = Whole);
  // Serves bytes as the list of drives' offsets, /accuraterip/DriveOffsets.bin.
  void serveDriveOffsets(const QByteArray& bytes, Reply reply = Whole);

 private:
  QTemporaryDir dir_;
  std::unique_ptr<QProcess> server_;
  int port_ = 0;
};

// One block of a database file: the disc's ids, then each track's confidence and checksum.
struct DatabaseTrack {
  int confidence;
  uint32_t checksum;
};
// One record of the list of drives' offsets: the offset, "VENDOR - MODEL", the submissions.
QByteArray driveOffsetRecord(int offset, const QByteArray& name, int submissions);
QByteArray databaseBlock(const AccurateRipDiscId& disc, const std::vector<DatabaseTrack>& tracks);

// The AccurateRip checksums of the disc's tracks as they are (offset undone).
std::vector<TrackChecksums> discChecksums(const std::vector<QByteArray>& tracks);
