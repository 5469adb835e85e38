#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "wave/WaveProcessor.h"

class FileEncoder;

// The work a run does ahead of its phases while it still captures: each captured track is
// processed into its WAVE file's part file and compressed into its first output's part file
// by the encoder's workers, so that the processing and compression phases find it done. Nothing
// of it shows before its phase takes it: a run that ends early leaves what it would have left
// without it.
class RipAhead {
 public:
  // encoder: the encoder the compression phase will run for the first output; null: nothing
  // is done ahead. process: whether the files are processed before they are compressed.
  RipAhead(FileEncoder* encoder, bool process);
  ~RipAhead();
  RipAhead(const RipAhead&) = delete;
  RipAhead& operator=(const RipAhead&) = delete;

  // Hands a captured WAVE file to the workers, with what its capture measured and the
  // processing settings of its track, if the disk
  // has room for its work ahead beside the stillToCapture bytes the capture has yet to write
  // (the capture must never run out of room for it).
  void captured(const QString& wavePath, const QString& outputPath, int32_t leadSilenceEnd,
                int32_t tailSilenceStart, double levelFactor, const WaveProcessSettings& settings,
                int64_t stillToCapture);
  // At the processing phase's file: true when its processed copy is whole, waiting (pump
  // called meanwhile) while a worker makes it; false when the phase must process the file
  // itself (nothing ahead, the work failed, or no worker had begun it: then it is taken back).
  bool processedAhead(const QString& outputPath, const std::function<void()>& pump);
  // When a worker began processing the file ahead, in ms since the epoch; 0 when none did.
  int64_t processingBegan(const QString& outputPath) const;
  // Forgets the work ahead for a file whose processing failed: the compression takes the
  // WAVE file as it now is.
  void forget(const QString& outputPath);
  // Drops all work ahead: the workers stop, their part files and copies go; with keepWhole,
  // except the part files of the outputs already whole, which it returns.
  QStringList drop(bool keepWhole = false);

 private:
  FileEncoder* encoder_;
  bool process_;
  QStringList waves_;  // the WAVE files handed ahead, whose processed copies may exist
};
