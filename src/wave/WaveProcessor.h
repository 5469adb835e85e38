#pragma once

#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "base/Progress.h"

// The sound processing of one captured WAVE file: the silence measured at capture is cut
// from its start and end, a pre-emphasised track's emphasis undone, and every sample
// multiplied by the level factor. One engine for
// the processing window, the command line and the tests.

// The switches of the processing settings dialog.
struct WaveProcessSettings {
  bool cutBegin = true;
  bool cutEnd = true;
  bool levelMax = true;
  // Undo the disc's pre-emphasis (DeEmphasis). Of a run: of the tracks the disc flags so; of
  // one file's processing: of that file.
  bool deEmphasis = false;
  bool operator==(const WaveProcessSettings&) const = default;
};

// What a call applies once the settings are taken into account.
struct WaveProcessPlan {
  int32_t startCut = 0;  // byte offset into the sample data; 0 or less: no cut
  int32_t endCut = 0;    // byte offset into the sample data; 0 or less: no cut
  double factor = 1.0;
  int64_t dataSize = 0;  // sample bytes of the file as captured
};

// After each block written whole: bytes of the file read so far, of its data size; a cancel
// stops the processing.
struct WaveProcessHooks : Progress {
  // Once the file is open, before anything is written.
  std::function<void(const WaveProcessPlan& plan)> started;
};

enum class WaveProcessStatus {
  Done,       // the file is replaced by its processed copy
  Cancelled,  // the file is left as it was
};

inline constexpr int kProcessBlockBytes = 50000;

// The name the processed copy is written under before it replaces the file.
QString waveTempName(const QString& fileName);

// Multiplies count 16-bit little-endian samples in place by factor, rounding to the nearest
// integer (ties to even) and limiting to -32768..32767.
void scaleSamples(uint8_t* samples, size_t count, double factor);

// Processes fileName in place: keeps the sample bytes from startCut up to, not including,
// endCut, de-emphasised (when settings say so) and scaled by factor, in blocks of 50000 bytes. The
// copy is written to waveTempName (any file of that name is replaced, never read) and renamed over
// fileName only when whole, so fileName is at every moment either the file as captured or fully
// processed. copyReady: the whole copy was made ahead by processWaveCopy; the call only tells its
// plan and full progress through the hooks and renames it. EFileError when the file cannot be
// opened, read, written or replaced, or holds no 16-bit sample data; the file then stays as it was.
WaveProcessStatus processWaveFile(const QString& fileName, int32_t startCut, int32_t endCut,
                                  double factor, const WaveProcessSettings& settings,
                                  const WaveProcessHooks& hooks = {}, bool copyReady = false);

// The first half of processWaveFile: the processed copy, whole and on the disk, at
// waveTempName(fileName), which stays as captured. A cancelled or failed call leaves no copy.
WaveProcessStatus processWaveCopy(const QString& fileName, int32_t startCut, int32_t endCut,
                                  double factor, const WaveProcessSettings& settings,
                                  const WaveProcessHooks& hooks = {});

// The window's three labels for a plan, numbers with four decimals in the locale's format.
struct WaveProcessLabels {
  QString amp;
  QString cutBegin;
  QString cutEnd;
};
WaveProcessLabels processLabels(const WaveProcessPlan& plan, const QLocale& locale);
