#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Progress.h"
#include "cd/TrackChecksums.h"

// The capture of one CD track into a WAVE file (44100 Hz, 16-bit stereo), measuring in the
// same pass what the sound processing needs. One engine for the capture window, the command
// line and the tests.

// What the processing stage needs of a captured track, and the checksums of its audio as read
// (before any processing); the start values when the capture did not run.
struct CaptureResult {
  double LevelFactor = 1.0;      // 2 - peak / 32768
  int32_t LeadSilenceEnd = 0;    // byte offset in the sample data
  int32_t TailSilenceStart = 0;  // byte offset in the sample data
  TrackChecksums Checksums;
};

enum class CaptureStatus {
  Done,          // the whole track is in the file
  Cancelled,     // stopped by the cancel check; the file holds what was read
  NotReady,      // no disc can be read; no file made
  BadTrack,      // no such track; no file made
  NotAudio,      // a data track; no file made
  StreamFailed,  // the track could not be opened for reading; no file made
  ShortRead,     // the drive stopped answering before the track's end; the file holds what
                 // was read
  Damaged,       // the whole track is in the file, but some sectors could not be read
                 // exactly (a scratched disc) and were filled as well as could be
};

struct CaptureOutcome {
  CaptureStatus status = CaptureStatus::Done;
  CaptureResult result;         // measured over what was read
  int64_t length = 0;           // the track's length in bytes (0 when it was not opened)
  int64_t bytesRead = 0;        // sample bytes in the file
  uint32_t damagedSectors = 0;  // sectors the drive could not read exactly
};

// How well a track was read: of every sector read made of it (each read of the track counts
// all its sectors), those the drive read exactly and that agree with the read kept. A clean
// single read is 100 %; each sector the drive could not read exactly, did not reach (a read
// cut short) or read otherwise than the kept read takes a share off.
struct ReadQuality {
  int64_t sectorReads = 0;
  int64_t exactReads = 0;
  ReadQuality& operator+=(const ReadQuality& more) {
    sectorReads += more.sectorReads;
    exactReads += more.exactReads;
    return *this;
  }
  // Tenths of a percent, rounded down, so that only a clean read shows 1000; -1 when no sector
  // was read.
  int permille() const;
};
// One read's share: the track's sectors, less those damaged or never read.
ReadQuality readQualityOf(const CaptureOutcome& outcome);
// "99,9 %" in locale (a no-break space before the sign); "—" when nothing was read.
QString readQualityText(const ReadQuality& quality, const QLocale& locale);

// After each block is in the file: bytes so far, of the track's length; a cancel stops the
// capture there.
struct CaptureHooks : Progress {
  // Once the track is open, before the file is created: its length in bytes.
  std::function<void(int64_t length)> started;
};

inline constexpr int kCaptureBlockBytes = 100000;

// Captures track (counted from 0; kHiddenTrack the audio before track 1) of drive into fileName,
// replacing any file of that name once the capture ends. A file error (the file cannot be created
// or written) raises EFileError; a file of that name then stays as it was. readOffset: the drive's
// read offset in samples, undone by the capture.
CaptureOutcome captureTrackToFile(int drive, int track, const QString& fileName,
                                  const CaptureHooks& hooks = {}, int readOffset = 0);

// Reads and measures track as the capture does, keeping no file (a check of the disc).
CaptureOutcome readTrack(int drive, int track, const CaptureHooks& hooks = {}, int readOffset = 0);

// Reads track as the drive delivers it (no read offset undone), with margin samples more on
// each side from the tracks beside it (silence beyond the disc's audio), into samples: the
// track's sample j as the drive gives it is samples[margin + j]. Each sample is a 32-bit word,
// left in the low half. The outcome says whether all was read; it takes no checksums.
CaptureOutcome readTrackWithMargin(int drive, int track, int margin, std::vector<uint32_t>& samples,
                                   const CaptureHooks& hooks = {});

// True for an outcome that is an error of a run: the track not read, or its file not whole or
// not exact. A data track passed over and a cancel are not.
bool isCaptureError(CaptureStatus status);

// The message for an outcome that the user must be told of; empty for Done and Cancelled.
// track is counted from 0, as passed to the capture.
QString captureMessage(const CaptureOutcome& outcome, int track, const QLocale& locale);
