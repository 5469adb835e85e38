#pragma once

#include "app/AppWindows.h"
#include "app/RipRun.h"

class Tmain;
class TStageWindow;

// The run's front end in the windows: the main window hidden, one stage window at a time,
// the switches read from the main window and the settings dialogs.
class WindowRipFrontEnd : public RipFrontEnd {
 public:
  WindowRipFrontEnd(Tmain& main, const AppWindows& windows, FinalReport& report)
      : main_(main), w_(windows), report_(report) {}

  void HideMain() override;
  void ShowMain() override;
  void ProcessMessages() override;

  void ShowStage(Stage s, const QString& caption, int total) override;
  void CloseStage(Stage s) override;
  bool StageCancelled(Stage s) override;
  void CancelStage(Stage s) override;
  void AdvanceStage(Stage s) override;

  CaptureResult CaptureTrack(int drive, int track, const QString& wavePath) override;
  void ProcessFile(const QString& wavePath, int32_t leadSilenceEnd, int32_t tailSilenceStart,
                   double levelFactor) override;
  std::vector<EncodeStatus> EncodeAll(const QStringList& inputs,
                                      const QStringList& outputs) override;

  bool UseWav() override;
  bool UseMp3() override;
  bool TagV1() override;
  bool TagV2() override;
  bool DeleteWavs() override;
  int NamingScheme() override;

 private:
  // The capture or processing window; null for the compression window, which is not one.
  TStageWindow* stageWindow(Stage s) const;

  Tmain& main_;
  const AppWindows& w_;
  FinalReport& report_;
};
