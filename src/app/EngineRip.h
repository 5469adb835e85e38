#pragma once

#include <atomic>
#include <functional>

#include "app/RipRun.h"
#include "mp3/LameSettings.h"
#include "wave/WaveProcessor.h"

// Every choice a run reads, as the settings file holds it.
struct RipSettings {
  bool UseWav = true;
  bool UseMp3 = true;
  WaveProcessSettings Wave;
  LameSettings Mp3;
  int Scheme = 0;
};

class IniFile;
// Reads every choice of a run from the settings file, as the windows would read it.
RipSettings LoadRipSettings(const IniFile& ini);

// A run's front end without windows: the engines called directly, progress and messages
// handed to callbacks. The command line and the end-to-end tests use it.
class EngineRipFrontEnd : public RipFrontEnd {
 public:
  EngineRipFrontEnd(RipSettings settings, FinalReport& report);

  // A message the capture window would show in a box.
  std::function<void(const QString& text)> onMessage;
  // The stage, the current file's percentage, files done and files in all.
  std::function<void(Stage stage, int percent, int done, int total)> onProgress;
  // Set from anywhere (a signal handler too) to stop the run as a stage window's Cancel does.
  std::atomic<bool> stopRequested{false};

  void ShowStage(Stage s, const QString& caption, int total) override;
  void CloseStage(Stage) override {}
  bool StageCancelled(Stage s) override;
  void CancelStage(Stage s) override { cancelled_[s] = true; }
  void AdvanceStage(Stage s) override;

  CaptureResult CaptureTrack(int drive, int track, const QString& wavePath) override;
  void ProcessFile(const QString& wavePath, int32_t leadSilenceEnd, int32_t tailSilenceStart,
                   double levelFactor) override;
  std::vector<EncodeStatus> EncodeAll(const QStringList& inputs,
                                      const QStringList& outputs) override;

  bool UseWav() override { return settings_.UseWav; }
  bool UseMp3() override { return settings_.UseMp3; }
  bool TagV1() override { return settings_.Mp3.ID3v1; }
  bool TagV2() override { return settings_.Mp3.ID3v2; }
  bool DeleteWavs() override { return settings_.Mp3.DeleteWavs; }
  int NamingScheme() override { return settings_.Scheme; }

 private:
  // Asked after each block: a stop request cancels the current stage.
  bool pollStop(Stage s);
  void progress(Stage s, int64_t done, int64_t total);

  RipSettings settings_;
  FinalReport& report_;
  bool cancelled_[3] = {false, false, false};
  int done_[3] = {0, 0, 0};
  int total_[3] = {0, 0, 0};
};
