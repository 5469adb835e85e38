#pragma once

#include <functional>
#include <memory>

#include "rip/RipRun.h"

class QWidget;
class TGrabProcess;
class TWaveProcess;
class TLameProcess;
class TLameConfig;
class TOtherConfig;
class TLameCoder;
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

// The stages done by the stage windows, which show their own progress, with the run's
// settings.
class WindowRipStages : public RipStages {
 public:
  WindowRipStages(const RipWindows& windows, const RunSettings& settings, FinalReport& report);
  ~WindowRipStages() override;

  CaptureOutcome CaptureTrack(int drive, int track, const QString& wavePath) override;
  void ProcessFile(const QString& wavePath, int32_t leadSilenceEnd, int32_t tailSilenceStart,
                   double levelFactor, const WaveProcessSettings& settings,
                   bool copyReady) override;
  // The compression window's coder serves the MP3 output, the run's own coders the other
  // formats, shown in the same window.
  std::vector<EncodeStatus> EncodeAll(size_t output, const QStringList& inputs,
                                      const QStringList& outputs) override;
  FileEncoder* encoderAhead() override;

 private:
  // The coder of output number output, set up for the run: the compression window's coder,
  // given the run's MP3 settings, for MP3.
  FileEncoder* coder(size_t output);

  RipWindows w_;
  const RunSettings& settings_;
  FinalReport& report_;
  // By output: null for MP3, else the run's own coder of the format.
  std::vector<std::unique_ptr<FileEncoder>> coders_;
};

// A run's settings as the windows hold them: the settings file (the drive's reading, the
// AccurateRip check, the log), then the main window's two ticks (useWav, useMp3), the
// processing and encoder settings' controls and the naming dialog's scheme.
RunSettings windowRunSettings(const RipWindows& windows, int drive, bool useWav, bool useMp3);
