#pragma once

#include <functional>

#include "rip/RipRun.h"

class QWidget;
class TGrabProcess;
class TWaveProcess;
class TLameProcess;
class TLameConfig;
class TOtherConfig;
class StageWindow;

// The windows a run works with (not owned; they outlive the run).
struct RipWindows {
  QWidget* main = nullptr;
  TGrabProcess* grabProcess = nullptr;
  TWaveProcess* waveProcess = nullptr;
  TLameProcess* lameProcess = nullptr;
  TLameConfig* lameConfig = nullptr;
  TOtherConfig* otherConfig = nullptr;
};

// The run as the user sees it in the windows: the main window hidden, one stage window at a
// time.
class WindowRipView : public RipView {
 public:
  explicit WindowRipView(const RipWindows& windows) : w_(windows) {}

  void hideMain() override;
  void showMain() override;
  void processMessages() override;

  void showStage(Stage s, const QString& caption, int total) override;
  void closeStage(Stage s) override;
  bool stageCancelled(Stage s) override;
  void cancelStage(Stage s) override;
  void advanceStage(Stage s) override;

 private:
  StageWindow* stageWindow(Stage s) const;

  RipWindows w_;
};

// The stages done by the stage windows, which show their own progress.
class WindowRipStages : public RipStages {
 public:
  WindowRipStages(const RipWindows& windows, FinalReport& report) : w_(windows), report_(report) {}

  CaptureOutcome CaptureTrack(int drive, int track, const QString& wavePath) override;
  void ProcessFile(const QString& wavePath, int32_t leadSilenceEnd, int32_t tailSilenceStart,
                   double levelFactor, bool copyReady) override;
  WaveProcessSettings processSettings() override;
  std::vector<EncodeStatus> EncodeAll(const QStringList& inputs,
                                      const QStringList& outputs) override;
  // The compression window's coder, given the encoder settings' choice now.
  TLameCoder* coderAhead() override;

 private:
  RipWindows w_;
  FinalReport& report_;
};

// The switches as the windows hold them: the main window's two ticks (useWav, useMp3), the
// encoder settings' tags and deletion, the naming dialog's scheme.
RipSwitches windowRipSwitches(const RipWindows& windows, std::function<bool()> useWav,
                              std::function<bool()> useMp3);
