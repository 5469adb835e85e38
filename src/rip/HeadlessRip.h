#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "rip/RipRun.h"
#include "rip/RunSettings.h"

// The view of a run without windows: stage state kept in memory, progress and messages handed
// to callbacks. The command line and the end-to-end tests use it.
class HeadlessRipView : public RipView {
 public:
  // The stage, the current file's percentage, files done and files in all.
  std::function<void(Stage stage, int percent, int done, int total)> onProgress;
  // Set from anywhere (a signal handler too) to stop the run as a stage window's Cancel does.
  std::atomic<bool> stopRequested{false};
  // Where the windows would let pending work run (repaints, Cancel): the run's fixed points.
  std::function<void()> onProcessMessages;

  void processMessages() override {
    if (onProcessMessages) onProcessMessages();
  }

  void showStage(Stage s, const QString& caption, int total) override;
  void closeStage(Stage) override {}
  bool stageCancelled(Stage s) override;
  void cancelStage(Stage s) override { cancelled_[s] = true; }
  void advanceStage(Stage s) override;

  // For the engines, after each block: a stop request cancels the current stage.
  bool pollStop(Stage s);
  // For the engines: the current file's progress, in bytes or percent.
  void fileProgress(Stage s, int64_t done, int64_t total);

 private:
  bool cancelled_[3] = {false, false, false};
  int done_[3] = {0, 0, 0};
  int total_[3] = {0, 0, 0};
};

// The stages without windows: the engines called directly with the run's settings, progress
// and stops through the view.
class EngineRipStages : public RipStages {
 public:
  EngineRipStages(RunSettings settings, HeadlessRipView& view, FinalReport& report);
  ~EngineRipStages() override;

  CaptureOutcome CaptureTrack(int drive, int track, const QString& wavePath) override;
  void ProcessFile(const QString& wavePath, int32_t leadSilenceEnd, int32_t tailSilenceStart,
                   double levelFactor, const WaveProcessSettings& settings,
                   bool copyReady) override;
  std::vector<EncodeStatus> EncodeAll(size_t output, const QStringList& inputs,
                                      const QStringList& outputs) override;
  FileEncoder* encoderAhead() override;

 private:
  RunSettings settings_;
  // One per output for the run, so that work ahead reaches EncodeAll.
  std::vector<std::unique_ptr<FileEncoder>> encoders_;
  HeadlessRipView& view_;
  FinalReport& report_;
};
