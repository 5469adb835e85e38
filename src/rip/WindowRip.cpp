/*
 * Runs a rip through the program's own windows: one half shows and hides them, the other does the
 * stages' work in them. Each stage maps to one window, whose ModalResult is the shared cancel
 * flag: showing the window sets it to accepted, cancelStage turns it to rejected, and both
 * stageCancelled and the encoding loop read it. Capture and wave processing are handed to their
 * windows with values from the run's settings, while encoding goes through one coder per output.
 * The settings come from the settings file, with the dialogs' current values laid over them.
 */
#include "rip/WindowRip.h"

#include <QCoreApplication>
#include "base/AppPaths.h"
#include "base/IniFile.h"

#include "base/ProcessMessages.h"
#include "cd/GrabProcessForm.h"
#include "mp3/LameCoder.h"
#include "mp3/LameConfigForm.h"
#include "mp3/LameProcessForm.h"
#include "mp3/LameSettings.h"
#include "naming/Form_OtherConfig.h"
#include "wave/WaveProcessForm.h"

void WindowRipView::hideMain() { w_.main->hide(); }

void WindowRipView::showMain() { w_.main->show(); }

void WindowRipView::processMessages() { ProcessMessages(); }

// Compression leaves the switch for the final return, so a stage without a case of its own would
// also get the compression window.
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

// An empty caption keeps the title the window already has. The total bar is set to start from 0
// before the window appears, and advanceStage then moves it on.
void WindowRipView::showStage(Stage s, const QString& caption, int total) {
  StageWindow* w = stageWindow(s);
  if (!caption.isEmpty()) w->setWindowTitle(caption);
  w->setTotalProgress(0, total);
  // Every stage window comes up over where the main window was (hidden by now).
  const QRect main = w_.main->frameGeometry();
  // Centres one frame on the other: with the main window's centre at (500, 400) and a stage window
  // of 300 by 200, the top left corner goes to (350, 300).
  w->move(main.center() - QPoint(w->frameGeometry().width() / 2, w->frameGeometry().height() / 2));
  w->show();  // showing sets the outcome to OK
}

void WindowRipView::closeStage(Stage s) { stageWindow(s)->hide(); }

bool WindowRipView::stageCancelled(Stage s) {
  return stageWindow(s)->ModalResult != QDialog::Accepted;
}

// Only records the outcome and leaves the window open; the work ends when the code that polls the
// flag sees it, and closeStage does the hiding.
void WindowRipView::cancelStage(Stage s) { stageWindow(s)->ModalResult = QDialog::Rejected; }

void WindowRipView::advanceStage(Stage s) { stageWindow(s)->advanceTotal(); }

// The window keeps the outcome as a member, so it is read after the capture returns. The caller
// gets a copy, which lets readAgain hold the outcomes of several reads side by side.
CaptureOutcome WindowRipStages::CaptureTrack(int drive, int track, const QString& wavePath) {
  TGrabProcess& g = *w_.grabProcess;
  g.CaptureTrack(drive, track, wavePath, settings_.reading.readOffset);
  return g.Outcome;
}

void WindowRipStages::ProcessFile(const QString& wavePath, int32_t leadSilenceEnd,
                                  int32_t tailSilenceStart, double levelFactor,
                                  const WaveProcessSettings& settings, bool copyReady) {
  w_.waveProcess->ProcessFile(wavePath, leadSilenceEnd, tailSilenceStart, levelFactor, settings,
                              copyReady);
}

// Keeps references to settings and report, so both must outlive this object. Each output adds
// exactly one entry to coders_, in order, so that an output's number is its index: for FLAC, MP3,
// Opus the entries are own coder, null, own coder.
WindowRipStages::WindowRipStages(const RipWindows& windows, const RunSettings& settings,
                                 FinalReport& report)
    : w_(windows), settings_(settings), report_(report) {
  for (const RunOutput& o : settings_.outputs()) {
    if (dynamic_cast<const Mp3Format*>(o.format.get())) {
      coders_.push_back(nullptr);
      continue;
    }
    auto c = std::make_unique<FileEncoder>();
    c->setFormat(o.format);
    c->SetThreads(o.threads);
    // The window is given the coder itself, not the pointer; moving the unique_ptr into the vector
    // afterwards leaves the coder at the same address.
    w_.lameProcess->attach(*c);
    coders_.push_back(std::move(c));
  }
}

WindowRipStages::~WindowRipStages() = default;

// A null entry and an index past the end both lead to the window's LAME coder. That coder belongs
// to the window and not to the run, so the run's MP3 settings are applied on every request.
FileEncoder* WindowRipStages::coder(size_t output) {
  if (output < coders_.size() && coders_[output]) return coders_[output].get();
  TLameCoder* lame = w_.lameProcess->Lame;
  applyLameSettings(*lame, settings_.mp3);
  return lame;
}

FileEncoder* WindowRipStages::encoderAhead() { return coder(0); }

// Assigning the lists replaces what an earlier call left in the coder. The first callback is the
// same test as stageCancelled for the compression stage.
std::vector<EncodeStatus> WindowRipStages::EncodeAll(size_t output, const QStringList& inputs,
                                                     const QStringList& outputs) {
  FileEncoder& coder = *this->coder(output);
  coder.InputFiles() = inputs;
  coder.OutputFiles() = outputs;
  TLameProcess* window = w_.lameProcess;
  // A file given up still counts on the total bar, so that it ends full.
  return encodeEach(
      coder, report_, [window] { return window->ModalResult != QDialog::Accepted; },
      [window](qsizetype) { window->advanceTotal(); });
}

// The file is loaded first because it fills the whole structure; loading it after the assignments
// below would overwrite the values taken from the controls.
RunSettings windowRunSettings(const RipWindows& windows, int drive, bool useWav, bool useMp3) {
  RunSettings s = loadRunSettings(IniFile(AppPaths::settingsFile()), drive);
  // The dialogs' controls are the settings in force, unsaved changes included.
  s.useWav = useWav;
  s.useMp3 = useMp3;
  s.wave = windows.waveProcess->Settings();
  s.mp3 = windows.lameConfig->currentSettings();
  s.formats = windows.lameConfig->outputChoice();
  s.flac = windows.lameConfig->flacSettings();
  s.opus = windows.lameConfig->opusSettings();
  s.scheme = windows.otherConfig->selectedRow();
  s.program = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
  return s;
}
