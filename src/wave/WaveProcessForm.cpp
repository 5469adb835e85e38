#include "wave/WaveProcessForm.h"

#include <QKeyEvent>
#include <QLocale>

#include "base/ProcessMessages.h"
#include "base/StageProgress.h"
#include "wave/WaveProcessConfigForm.h"
#include "wave/WaveProcessor.h"

TWaveProcess::TWaveProcess(const TWaveProcessConfig& config, QWidget* parent)
    : StageWindow(parent), config_(config) {
  setupUi(this);
  bindStageControls(OutFileName, TotalProgress, FileProgress);
  connect(CancelButton, &QPushButton::clicked, this, &TWaveProcess::CancelButtonClick);
}

void TWaveProcess::FormShow() { showStage(); }

void TWaveProcess::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  StageWindow::keyPressEvent(event);
}

void TWaveProcess::ProcessFile(const QString& fileName, int32_t startCut, int32_t endCut,
                               double levelFactor) {
  showFileName(fileName);
  WaveProcessHooks hooks;
  hooks.started = [this](const WaveProcessPlan& plan) {
    const WaveProcessLabels labels = processLabels(plan, QLocale::system());
    AmpLabel->setText(labels.amp);
    CutBeginLabel->setText(labels.cutBegin);
    CutEndLabel->setText(labels.cutEnd);
  };
  hooks.progress = [this](int64_t done, int64_t total) {
    FileProgress->setValue(percentDone(done, total));
    ProcessMessages();
  };
  hooks.cancelled = [this] { return ModalResult != Accepted; };
  try {
    processWaveFile(fileName, startCut, endCut, levelFactor, config_.Settings(), hooks);
  } catch (...) {
    FileProgress->setValue(0);
    throw;
  }
  FileProgress->setValue(0);
}
