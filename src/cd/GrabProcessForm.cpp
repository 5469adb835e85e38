#include "cd/GrabProcessForm.h"

#include <QKeyEvent>
#include <QLocale>
#include <atomic>

#include "base/Dialogs.h"
#include "base/ProcessMessages.h"
#include "base/StageProgress.h"
#include "base/Translations.h"
#include "cd/TrackCapture.h"

TGrabProcess::TGrabProcess(QWidget* parent) : StageWindow(parent) {
  setupUi(this);
  bindStageControls(OutFileName, TotalProgress, FileProgress);
  connect(CancelButton, &QPushButton::clicked, this, &TGrabProcess::CancelButtonClick);
}

void TGrabProcess::FormShow() {
  showStage();
  FileProgress->setValue(0);
}

void TGrabProcess::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CancelButton->click();
    return;
  }
  StageWindow::keyPressEvent(event);
}

void TGrabProcess::CaptureTrack(int drive, int track, const QString& fileName, int readOffset) {
  LeadSilenceEnd = 0;
  TailSilenceStart = 0;
  LevelFactor = 1.0;
  Outcome = {};
  FileSizeLabel->clear();

  const QLocale locale = installedLocale();
  // The capture runs aside; the window shows what it hands over here, between messages.
  std::atomic<int64_t> length{-1}, done{0};  // bytes; length -1 until the track is open
  bool stop = false;                         // read and written in steps on this thread
  CaptureHooks hooks;
  hooks.started = [&](int64_t bytes) { length = bytes; };
  hooks.progress = [&](int64_t bytes, int64_t) { done = bytes; };
  bool shown = false;
  auto show = [&] {
    if (length < 0) return;
    if (!shown) {
      showFileName(fileName);
      FileSizeLabel->setText(sizeText(length, locale));
      shown = true;
    }
    FileProgress->setValue(percentDone(done, length));
  };
  FileProgress->setValue(0);
  runAside(
      [&](const OnOwner& onOwner) {
        // After each block, the messages run here once: a Cancel pressed while they are
        // handled is noticed after the next block.
        hooks.cancelled = [&] {
          if (stop) return true;
          onOwner([&] {
            show();
            ProcessMessages();
            stop = ModalResult == Rejected;
          });
          return false;
        };
        Outcome = captureTrackToFile(drive, track, fileName, hooks, readOffset);
      },
      [&] {
        show();
        ProcessMessages();
      });
  show();
  const CaptureOutcome& outcome = Outcome;
  LevelFactor = outcome.result.LevelFactor;
  LeadSilenceEnd = outcome.result.LeadSilenceEnd;
  TailSilenceStart = outcome.result.TailSilenceStart;
  const QString message = captureMessage(outcome, track, locale);
  if (message.isEmpty()) return;
  // What the run counts as an error comes in the error box.
  if (isCaptureError(outcome.status))
    Dialogs::instance().error(message);
  else
    Dialogs::instance().message(message);
}
