/*
 * Runs the processing of one file off the window's thread while the window keeps answering. The
 * work leaves its plan and byte counts in locals of ProcessFile; a local function turns them into
 * labels and a percentage, both after each reported block and while messages are pumped in
 * between. A Cancel travels the other way, as a flag the work asks for through its hooks.
 */
#include "wave/WaveProcessForm.h"

#include <QKeyEvent>
#include <QLocale>
#include <atomic>
#include <mutex>
#include <optional>

#include "base/ProcessMessages.h"
#include "base/StageProgress.h"
#include "base/Translations.h"
#include "wave/WaveProcessConfigForm.h"
#include "wave/WaveProcessor.h"

TWaveProcess::TWaveProcess(const TWaveProcessConfig& config, QWidget* parent)
    : StageWindow(parent), config_(config) {
  setupUi(this);
  bindStageControls(OutFileName, TotalProgress, FileProgress);
  connect(CancelButton, &QPushButton::clicked, this, &TWaveProcess::CancelButtonClick);
}

void TWaveProcess::FormShow() { showStage(); }

WaveProcessSettings TWaveProcess::Settings() const { return config_.Settings(); }

void TWaveProcess::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  StageWindow::keyPressEvent(event);
}

void TWaveProcess::ProcessFile(const QString& fileName, int32_t startCut, int32_t endCut,
                               double levelFactor) {
  ProcessFile(fileName, startCut, endCut, levelFactor, config_.Settings());
}

void TWaveProcess::ProcessFile(const QString& fileName, int32_t startCut, int32_t endCut,
                               double levelFactor, const WaveProcessSettings& settings,
                               bool copyReady) {
  showFileName(fileName);
  // The processing runs aside; the window shows what it hands over here, between messages.
  std::mutex lock;
  std::optional<WaveProcessPlan> plan;  // guarded by lock until the work ends
  // total starts at 1, so a show before the first report works out 0 of 1, not 0 of 0.
  std::atomic<int64_t> done{0}, total{1};
  bool stop = false;  // read and written in steps on this thread
  auto show = [&] {
    std::optional<WaveProcessPlan> started;
    {
      // Swapping empties plan, so the labels are set once per plan handed over, and the lock is
      // free again before their texts are made.
      const std::lock_guard<std::mutex> guard(lock);
      started.swap(plan);
    }
    if (started) {
      const WaveProcessLabels labels = processLabels(*started, installedLocale());
      AmpLabel->setText(labels.amp);
      CutBeginLabel->setText(labels.cutBegin);
      CutEndLabel->setText(labels.cutEnd);
    }
    FileProgress->setValue(percentDone(done, total));
  };
  try {
    runAside(
        [&](const OnOwner& onOwner) {
          WaveProcessHooks hooks;
          hooks.started = [&](const WaveProcessPlan& p) {
            const std::lock_guard<std::mutex> guard(lock);
            plan = p;
          };
          // After each block, the messages run here once; a Cancel pressed meanwhile stops
          // the processing at once.
          hooks.progress = [&](int64_t bytes, int64_t of) {
            // total goes first: in the other order a show in between could see 50000 bytes of 1.
            total = of;
            done = bytes;
            onOwner([&] {
              show();
              ProcessMessages();
              stop = ModalResult != Accepted;
            });
          };
          hooks.cancelled = [&] { return stop; };
          processWaveFile(fileName, startCut, endCut, levelFactor, settings, hooks, copyReady);
        },
        [&] {
          show();
          ProcessMessages();
        });
    // Picks up a plan or byte count handed over after the last show.
    show();
  } catch (...) {
    // A plan may have arrived just before the failure; its labels are still shown, then the bar is
    // cleared and the caller gets the error.
    show();
    FileProgress->setValue(0);
    throw;
  }
  FileProgress->setValue(0);
}
