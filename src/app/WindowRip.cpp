/*
 * Carries out a run's steps on the program's windows and hands their results back to the caller.
 * Calls that take a stage pick their window through stageWindow, and a null from it sends them to
 * the compression window. Cancelling is shared state: the chosen window's ModalResult is written
 * by CancelStage and read by StageCancelled. The switches are read from the windows at each call,
 * and nothing is cached here.
 */
#include "app/WindowRip.h"

#include "app/ProcessMessages.h"
#include "app/VelkorForm.h"
#include "cd/GrabProcessForm.h"
#include "mp3/LameCoder.h"
#include "mp3/LameConfigForm.h"
#include "mp3/LameProcessForm.h"
#include "naming/Form_OtherConfig.h"
#include "wave/WaveProcessForm.h"

void WindowRipFrontEnd::HideMain() { main_.hide(); }

void WindowRipFrontEnd::ShowMain() { main_.show(); }

// The leading :: reaches the free function; without it the method would call itself without end.
void WindowRipFrontEnd::ProcessMessages() { ::ProcessMessages(); }

TStageWindow* WindowRipFrontEnd::stageWindow(Stage s) const {
  if (s == Capture) return w_.grabProcess;
  if (s == Processing) return w_.waveProcess;
  return nullptr;
}

void WindowRipFrontEnd::ShowStage(Stage s, const QString& caption, int total) {
  if (TStageWindow* w = stageWindow(s)) {
    w->SetTotalProgress(0, total);
    w->show();  // showing sets the outcome to OK
  } else {
    w_.lameProcess->setWindowTitle(caption);
    w_.lameProcess->ResetTotalProgress(total);
    w_.lameProcess->show();
  }
}

void WindowRipFrontEnd::CloseStage(Stage s) {
  if (TStageWindow* w = stageWindow(s))
    w->hide();
  else
    w_.lameProcess->hide();
}

// Any outcome other than Accepted counts as cancelled. For capture and processing, showing the
// window resets the outcome, so a CancelStage made before ShowStage is lost.
bool WindowRipFrontEnd::StageCancelled(Stage s) {
  const TStageWindow* w = stageWindow(s);
  return (w ? w->ModalResult : w_.lameProcess->ModalResult) != QDialog::Accepted;
}

void WindowRipFrontEnd::CancelStage(Stage s) {
  (stageWindow(s) ? stageWindow(s)->ModalResult : w_.lameProcess->ModalResult) =
      QDialog::Rejected;
}

void WindowRipFrontEnd::AdvanceStage(Stage s) {
  // The compression window advances its own bar as each file ends.
  if (TStageWindow* w = stageWindow(s)) w->AdvanceTotal();
}

CaptureResult WindowRipFrontEnd::CaptureTrack(int drive, int track, const QString& wavePath) {
  TGrabProcess& g = *w_.grabProcess;
  g.CaptureTrack(drive, track, wavePath);
  // The capture leaves its measurements in the window's fields, so they are read straight after
  // it. The order here is level, lead, tail, while ProcessFile takes the level last.
  return {g.LevelFactor, g.LeadSilenceEnd, g.TailSilenceStart};
}

void WindowRipFrontEnd::ProcessFile(const QString& wavePath, int32_t leadSilenceEnd,
                                    int32_t tailSilenceStart, double levelFactor) {
  w_.waveProcess->ProcessFile(wavePath, leadSilenceEnd, tailSilenceStart, levelFactor);
}

std::vector<EncodeStatus> WindowRipFrontEnd::EncodeAll(const QStringList& inputs,
                                                       const QStringList& outputs) {
  TLameCoder& lame = *w_.lameProcess->Lame;
  lame.InputFiles() = inputs;
  lame.OutputFiles() = outputs;
  // The lambda lets EncodeEach ask for the compression window's current outcome, not a copy taken
  // at the start.
  return EncodeEach(lame, report_, [this] { return StageCancelled(Compression); });
}

bool WindowRipFrontEnd::UseWav() { return main_.UseWavTicked(); }

bool WindowRipFrontEnd::UseMp3() { return main_.UseMp3Ticked(); }

bool WindowRipFrontEnd::TagV1() { return w_.lameConfig->CurrentSettings().ID3v1; }

bool WindowRipFrontEnd::TagV2() { return w_.lameConfig->CurrentSettings().ID3v2; }

bool WindowRipFrontEnd::DeleteWavs() { return w_.lameConfig->CurrentSettings().DeleteWavs; }

int WindowRipFrontEnd::NamingScheme() { return w_.otherConfig->SelectedRow(); }
