#include "rip/WindowRip.h"

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/ProcessMessages.h"
#include "cd/BASSCD.h"
#include "cd/GrabProcessForm.h"
#include "cd/ReadOffset.h"
#include "mp3/LameCoder.h"
#include "mp3/LameConfigForm.h"
#include "mp3/LameProcessForm.h"
#include "mp3/LameSettings.h"
#include "naming/Form_OtherConfig.h"
#include "rip/RipSettings.h"
#include "rip/RunLog.h"
#include "wave/WaveProcessConfig.h"

#include <QCoreApplication>
#include "wave/WaveProcessForm.h"

void WindowRipView::hideMain() { w_.main->hide(); }

void WindowRipView::showMain() { w_.main->show(); }

void WindowRipView::processMessages() { ProcessMessages(); }

StageWindow* WindowRipView::stageWindow(Stage s) const {
  switch (s) {
    case Capture:
      return w_.grabProcess;
    case Processing:
      return w_.waveProcess;
    case Compression:
      break;
  }
  return w_.lameProcess;
}

void WindowRipView::showStage(Stage s, const QString& caption, int total) {
  StageWindow* w = stageWindow(s);
  if (!caption.isEmpty()) w->setWindowTitle(caption);
  w->setTotalProgress(0, total);
  // Every stage window comes up over where the main window was (hidden by now).
  const QRect main = w_.main->frameGeometry();
  w->move(main.center() - QPoint(w->frameGeometry().width() / 2, w->frameGeometry().height() / 2));
  w->show();  // showing sets the outcome to OK
}

void WindowRipView::closeStage(Stage s) { stageWindow(s)->hide(); }

bool WindowRipView::stageCancelled(Stage s) {
  return stageWindow(s)->ModalResult != QDialog::Accepted;
}

void WindowRipView::cancelStage(Stage s) { stageWindow(s)->ModalResult = QDialog::Rejected; }

void WindowRipView::advanceStage(Stage s) { stageWindow(s)->advanceTotal(); }

CaptureOutcome WindowRipStages::CaptureTrack(int drive, int track, const QString& wavePath) {
  TGrabProcess& g = *w_.grabProcess;
  const IniFile ini(AppPaths::settingsFile());
  const QString description = BASS_CD_GetDriveDescription(drive);
  g.ReadOffset = readDriveOffset(ini, description);
  BASS_CD_SetSpeed(drive, readDriveSpeed(ini, description));
  g.CaptureTrack(drive, track, wavePath);
  return g.Outcome;
}

void WindowRipStages::ProcessFile(const QString& wavePath, int32_t leadSilenceEnd,
                                  int32_t tailSilenceStart, double levelFactor, bool copyReady) {
  w_.waveProcess->ProcessFile(wavePath, leadSilenceEnd, tailSilenceStart, levelFactor, copyReady);
}

WaveProcessSettings WindowRipStages::processSettings() { return w_.waveProcess->Settings(); }

TLameCoder* WindowRipStages::coderAhead() {
  TLameCoder* lame = w_.lameProcess->Lame;
  if (w_.lameConfig) applyLameSettings(*lame, w_.lameConfig->currentSettings());
  return lame;
}

std::vector<EncodeStatus> WindowRipStages::EncodeAll(const QStringList& inputs,
                                                     const QStringList& outputs) {
  TLameCoder& lame = *w_.lameProcess->Lame;
  lame.InputFiles() = inputs;
  lame.OutputFiles() = outputs;
  TLameProcess* window = w_.lameProcess;
  // A file given up still counts on the total bar, so that it ends full.
  return encodeEach(
      lame, report_, [window] { return window->ModalResult != QDialog::Accepted; },
      [window](qsizetype) { window->advanceTotal(); });
}

RipSwitches windowRipSwitches(const RipWindows& windows, std::function<bool()> useWav,
                              std::function<bool()> useMp3) {
  const TLameConfig* lame = windows.lameConfig;
  const TOtherConfig* naming = windows.otherConfig;
  return {useWav,
          useMp3,
          [lame] { return lame->currentSettings().ID3v1; },
          [lame] { return lame->currentSettings().ID3v2; },
          [lame] { return lame->currentSettings().DeleteWavs; },
          [naming] { return naming->selectedRow(); },
          [] { return loadAccurateRipCheck(IniFile(AppPaths::settingsFile())); },
          [lame, grab = windows.grabProcess, useWav, useMp3] {
            const IniFile ini(AppPaths::settingsFile());
            const bool processed = useWav();
            return RunLogContext{
                readRunLogSection(ini),
                QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion(),
                runSettingsLines(processed, readWaveProcessKeys(ini).Settings(), useMp3(),
                                 lame->currentSettings()),
                processed, grab->ReadOffset};
          }};
}
