/*
 * Carries out a run's three stages by handing each engine hooks that lead back to this object.
 * LoadRipSettings gathers the choices once; ShowStage then resets a stage's counters, the hooks
 * report through progress and ask pollStop as the work goes on, and AdvanceStage counts a finished
 * file. The counters and cancel flags are arrays indexed by Stage.
 */
#include "app/EngineRip.h"

#include <QLocale>

#include "app/IniFile.h"
#include "mp3/LameCoder.h"
#include "naming/NamingSchemes.h"
#include "wave/WaveProcessConfig.h"
#include "wave/StageProgress.h"

RipSettings LoadRipSettings(const IniFile& ini) {
  RipSettings s;
  const QString main = QStringLiteral("VELKOR");
  s.UseWav = ini.readBool(main, QStringLiteral("WaveProcessing"), true);
  s.UseMp3 = ini.readBool(main, QStringLiteral("Mp3Encoding"), true);
  s.Wave = ReadWaveProcessKeys(ini).Settings();
  s.Mp3 = ReadLameSettings(ini);
  s.Scheme = ReadFileNameMethod(ini);
  return s;
}

EngineRipFrontEnd::EngineRipFrontEnd(RipSettings settings, FinalReport& report)
    : settings_(std::move(settings)), report_(report) {}

void EngineRipFrontEnd::ShowStage(Stage s, const QString&, int total) {
  // Only the stage's own flag is cleared; stopRequested stays set, so after a stop the next stage
  // is cancelled again at its first poll.
  cancelled_[s] = false;
  done_[s] = 0;
  total_[s] = total;
  if (onProgress) onProgress(s, 0, 0, total);
}

bool EngineRipFrontEnd::StageCancelled(Stage s) { return pollStop(s); }

void EngineRipFrontEnd::AdvanceStage(Stage s) {
  // Counted before reporting: ending the third of 12 files reports 100, 3, 12.
  ++done_[s];
  if (onProgress) onProgress(s, 100, done_[s], total_[s]);
}

bool EngineRipFrontEnd::pollStop(Stage s) {
  // The flag latches: once set, by a stop request or by CancelStage, it holds until ShowStage,
  // even if stopRequested is cleared.
  if (stopRequested.load()) cancelled_[s] = true;
  return cancelled_[s];
}

void EngineRipFrontEnd::progress(Stage s, int64_t done, int64_t total) {
  // done_ leaves out the file in progress: halfway through the third of 12 files the callback gets
  // 50, 2, 12.
  if (onProgress) onProgress(s, PercentDone(done, total), done_[s], total_[s]);
}

CaptureResult EngineRipFrontEnd::CaptureTrack(int drive, int track, const QString& wavePath) {
  CaptureHooks hooks;
  hooks.progress = [this](int64_t done, int64_t length) { progress(Capture, done, length); };
  hooks.cancelled = [this] { return pollStop(Capture); };
  const CaptureOutcome outcome = CaptureTrackToFile(drive, track, wavePath, hooks);
  const QString message = CaptureMessage(outcome, track, QLocale::system());
  if (!message.isEmpty() && onMessage) onMessage(message);
  return outcome.result;
}

void EngineRipFrontEnd::ProcessFile(const QString& wavePath, int32_t leadSilenceEnd,
                                    int32_t tailSilenceStart, double levelFactor) {
  WaveProcessHooks hooks;
  hooks.progress = [this](int64_t done, int64_t total) { progress(Processing, done, total); };
  hooks.cancelled = [this] { return pollStop(Processing); };
  ProcessWaveFile(wavePath, leadSilenceEnd, tailSilenceStart, levelFactor, settings_.Wave,
                  hooks);
}

std::vector<EncodeStatus> EngineRipFrontEnd::EncodeAll(const QStringList& inputs,
                                                       const QStringList& outputs) {
  // The callbacks below hold references to this local coder and to the front end, so they must not
  // be called after EncodeAll returns.
  TLameCoder coder;
  ApplyLameSettings(coder, settings_.Mp3);
  coder.InputFiles() = inputs;
  coder.OutputFiles() = outputs;
  // As the compression window does: each MP3 path goes to the report as it begins.
  coder.OnBeginFile = [this, &coder](TLameCoder*, uint16_t num, const QString&) {
    report_.AddLine(coder.OutputFiles().value(num));
  };
  // A stop request reaches the coder after the chunk in progress, as Cancel does.
  coder.OnProgress = [this, &coder](TLameCoder*, uint16_t percent) {
    if (pollStop(Compression)) {
      // Returning here keeps a cancelled file from reporting further progress.
      coder.Cancel();
      return;
    }
    if (onProgress) onProgress(Compression, percent, done_[Compression], total_[Compression]);
  };
  coder.OnEndFile = [this](TLameCoder*, uint16_t, const QString&) { AdvanceStage(Compression); };
  return EncodeEach(coder, report_, [this] { return pollStop(Compression); });
}
