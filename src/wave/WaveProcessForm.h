#pragma once

#include <QString>
#include <cstdint>

#include "base/StageWindow.h"
#include "ui_WaveProcessForm.h"
#include "wave/WaveProcessor.h"

class TWaveProcessConfig;

// The sound processing stage window: cuts the measured silence from a captured WAVE file and
// raises its level, replacing the file in place. Shown (not modally) by the run, which calls
// ProcessFile per file and reads ModalResult after each call.
class TWaveProcess : public StageWindow, private Ui::TWaveProcess {
  Q_OBJECT

 public:
  // config: the processing settings dialog, whose controls are the switches in force (not
  // owned; lives as long as this window).
  explicit TWaveProcess(const TWaveProcessConfig& config, QWidget* parent = nullptr);

  // Processes fileName with the capture result of its track: the bytes from startCut up to
  // endCut (0 or less: no cut) are kept, scaled by levelFactor. After a Cancel the file is
  // left as captured. Raises EFileError when the file cannot be opened, read, written or
  // replaced; the file then stays as it was. copyReady: the processed copy was made ahead
  // (processWaveCopy) and only takes the file's name, the window showing it as processed.
  void ProcessFile(const QString& fileName, int32_t startCut, int32_t endCut, double levelFactor);
  // The same with the given settings in place of the controls' (a run's, read as it started).
  void ProcessFile(const QString& fileName, int32_t startCut, int32_t endCut, double levelFactor,
                   const WaveProcessSettings& settings, bool copyReady = false);
  // The processing settings in force.
  WaveProcessSettings Settings() const;

 public slots:
  void FormShow() override;

 protected:
  // Esc is not bound to Cancel here: the key does nothing.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const TWaveProcessConfig& config_;
};
