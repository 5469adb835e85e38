#pragma once

#include <QByteArray>
#include <utility>

#include "cd/CdDrive.h"

// A drive whose door, readiness and disc the test sets: what a disc image cannot do. Its
// disc is a TOC with PCM that the test gives (silence where none is given).
class ScriptedDrive : public CdDrive {
 public:
  explicit ScriptedDrive(QString description = QStringLiteral("Scripted drive"))
      : description_(std::move(description)) {}

  // Inserts a disc with these track lengths in sectors (negative: a data track of that many
  // sectors), door closed and ready.
  void insertDisc(const std::vector<int>& trackSectors);
  void insertToc(const CdToc& toc);
  void openDoor() {
    doorOpen_ = true;
    ready_ = false;
  }
  void closeDoorNotReady() {
    doorOpen_ = false;
    ready_ = false;
  }
  void setReady(bool ready) { ready_ = ready; }
  void setInfo(const BASS_CD_INFO& info) { info_ = info; }
  // Reads from this sector on fail (a scratch); -1 for none.
  void failReadsFrom(int32_t lsn) { failFrom_ = lsn; }
  // Sectors from lsn on, count of them, read as damaged: their bytes come, but not exactly.
  void damageSectors(int32_t lsn, int32_t count) {
    damagedFrom_ = lsn;
    damagedCount_ = count;
  }
  // Sector lsn reads with one byte changed, differently each time, on its first `times` reads
  // (-1: on every read): a drive that does not read it alike twice.
  void garbleSector(int32_t lsn, int times) {
    garbled_ = lsn;
    garbleTimes_ = times;
  }
  // The audio bytes of the disc from LSN 0 on.
  QByteArray pcm;

  QString description() const override { return description_; }
  bool isReady() override { return ready_; }
  bool doorIsOpen() override { return doorOpen_; }
  bool readToc(CdToc& toc) override;
  bool readAudio(int32_t lsn, uint32_t count, uint8_t* buffer) override;
  BASS_CD_INFO info() override { return info_; }
  uint32_t takeDamagedSectors() override { return std::exchange(damagedSeen_, 0); }

 private:
  QString description_;
  CdToc toc_;
  bool doorOpen_ = false;
  bool ready_ = false;
  int32_t failFrom_ = -1;
  int32_t damagedFrom_ = 0;
  int32_t damagedCount_ = 0;
  uint32_t damagedSeen_ = 0;
  int32_t garbled_ = -1;
  int garbleTimes_ = 0;
  int garbledReads_ = 0;
  BASS_CD_INFO info_;
};
