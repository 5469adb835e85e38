#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>

#include "cd/TrackCapture.h"

class RipStages;

// What the reads of a track after its first one found.
struct SecureReads {
  int reads = 1;          // reads of the track, the first included
  int agreed = 1;         // reads with the CRC of the read its WAVE file holds
  uint32_t testCrc = 0;   // the second read's CRC (when there was one)
  QStringList differing;  // no two reads agreed: the byte ranges of the track where they differ
  // What the reads after the first add to the track's read quality, the first read's sectors
  // that differ from the read kept taken off.
  ReadQuality quality;
  bool failed() const { return reads > 1 && agreed < 2; }
};

// Reads track of drive again (through stages, into part files beside wavePath) after its first
// read, which wavePath holds and first tells, until two reads give one CRC: a second read, and
// on a difference up to maxRereads more. The WAVE file then holds a read of the CRC that two
// reads gave (the first read when it is one of them), and first becomes that read's outcome.
// A read that fails or is stopped (stopped() true) ends the reads. replacing is called before
// another read takes the WAVE file's name.
SecureReads readAgain(RipStages& stages, const std::function<bool()>& stopped,
                      const std::function<void()>& replacing, int drive, int track,
                      const QString& wavePath, CaptureOutcome& first, int maxRereads);
