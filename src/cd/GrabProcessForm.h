#pragma once

#include <QString>
#include <cstdint>

#include "base/StageWindow.h"
#include "cd/TrackCapture.h"
#include "ui_GrabProcessForm.h"

// The capture stage window: captures one track at a time into a WAVE file and keeps what it
// measured for the processing stage. Shown (not modally) by the run, which calls
// CaptureTrack per track and reads ModalResult and the capture result after each call.
class TGrabProcess : public StageWindow, private Ui::TGrabProcess {
  Q_OBJECT

 public:
  explicit TGrabProcess(QWidget* parent = nullptr);

  // Captures track (counted from 0) of drive into fileName, replacing any file of that name,
  // undoing the drive's read offset (samples). A refusal or a short read is told in a message
  // box; the run goes on. A file error (the file cannot be created or written) raises
  // EFileError.
  void CaptureTrack(int drive, int track, const QString& fileName, int readOffset = 0);

  // The capture result of the last call (1.0, 0, 0 when it did not capture).
  double LevelFactor = 1.0;
  int32_t LeadSilenceEnd = 0;
  int32_t TailSilenceStart = 0;
  // All of the last call's outcome: how the read ended, the checksums.
  CaptureOutcome Outcome;

 public slots:
  void FormShow() override;

 protected:
  // Esc presses Cancel and leaves the window open.
  void keyPressEvent(QKeyEvent* event) override;
};
