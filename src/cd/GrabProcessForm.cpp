#include "cd/GrabProcessForm.h"

#include <QKeyEvent>
#include <QLocale>

#include "base/Dialogs.h"
#include "base/ProcessMessages.h"
#include "base/StageProgress.h"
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

void TGrabProcess::CaptureTrack(int drive, int track, const QString& fileName) {
  LeadSilenceEnd = 0;
  TailSilenceStart = 0;
  LevelFactor = 1.0;
  Outcome = {};
  FileSizeLabel->clear();

  const QLocale locale = QLocale::system();
  CaptureHooks hooks;
  hooks.started = [&](int64_t length) {
    showFileName(fileName);
    FileSizeLabel->setText(sizeText(length, locale));
    FileProgress->setValue(0);
  };
  hooks.progress = [this](int64_t done, int64_t length) {
    FileProgress->setValue(percentDone(done, length));
  };
  // A Cancel pressed while messages are handled is noticed after the next block.
  hooks.cancelled = [this] {
    if (ModalResult == Rejected) return true;
    ProcessMessages();
    return false;
  };
  Outcome = captureTrackToFile(drive, track, fileName, hooks, ReadOffset);
  const CaptureOutcome& outcome = Outcome;
  LevelFactor = outcome.result.LevelFactor;
  LeadSilenceEnd = outcome.result.LeadSilenceEnd;
  TailSilenceStart = outcome.result.TailSilenceStart;
  const QString message = captureMessage(outcome, track, locale);
  if (message.isEmpty()) return;
  if (outcome.status == CaptureStatus::StreamFailed)
    Dialogs::instance().error(message);
  else
    Dialogs::instance().message(message);
}
