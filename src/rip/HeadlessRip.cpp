/*
 * Runs the rip stages without windows by calling the engines directly and routing their callbacks
 * to the view. The view keeps counts and a cancel flag per stage, and a stop request turns into
 * the current stage's flag when an engine or the run next polls. The encoders are built once, in
 * the order of outputs(), and EncodeAll picks one by that index. The view and the report are held
 * by reference, so both must outlive the stages.
 */
#include "rip/HeadlessRip.h"

#include "base/StageProgress.h"
#include "encode/FileEncoder.h"

void HeadlessRipView::showStage(Stage s, const QString&, int total) {
  // The compression stage is shown again for each output and for tagging, so its flag and counts
  // start afresh. stopRequested is not cleared here: a pending stop cancels the new stage at its
  // first poll.
  cancelled_[s] = false;
  done_[s] = 0;
  total_[s] = total;
  if (onProgress) onProgress(s, 0, 0, total);
}

bool HeadlessRipView::stageCancelled(Stage s) { return pollStop(s); }

void HeadlessRipView::advanceStage(Stage s) {
  ++done_[s];
  if (onProgress) onProgress(s, 100, done_[s], total_[s]);
}

bool HeadlessRipView::pollStop(Stage s) {
  // The flag latches: clearing stopRequested later does not revive the stage, only showStage does.
  if (stopRequested.load()) cancelled_[s] = true;
  return cancelled_[s];
}

void HeadlessRipView::fileProgress(Stage s, int64_t done, int64_t total) {
  if (onProgress) onProgress(s, percentDone(done, total), done_[s], total_[s]);
}

EngineRipStages::EngineRipStages(RunSettings settings, HeadlessRipView& view, FinalReport& report)
    : settings_(std::move(settings)), view_(view), report_(report) {
  for (const RunOutput& o : settings_.outputs()) {
    auto encoder = std::make_unique<FileEncoder>();
    encoder->setFormat(o.format);
    encoder->SetThreads(o.threads);
    encoders_.push_back(std::move(encoder));
  }
}

FileEncoder* EngineRipStages::encoderAhead() {
  return encoders_.empty() ? nullptr : encoders_.front().get();
}

EngineRipStages::~EngineRipStages() = default;

CaptureOutcome EngineRipStages::CaptureTrack(int drive, int track, const QString& wavePath) {
  CaptureHooks hooks;
  hooks.progress = [this](int64_t done, int64_t length) {
    view_.fileProgress(RipView::Capture, done, length);
  };
  hooks.cancelled = [this] { return view_.pollStop(RipView::Capture); };
  // Nobody watches to close a box: what went wrong is the run's report lines alone.
  return captureTrackToFile(drive, track, wavePath, hooks, settings_.reading.readOffset);
}

void EngineRipStages::ProcessFile(const QString& wavePath, int32_t leadSilenceEnd,
                                  int32_t tailSilenceStart, double levelFactor,
                                  const WaveProcessSettings& settings, bool copyReady) {
  WaveProcessHooks hooks;
  hooks.progress = [this](int64_t done, int64_t total) {
    view_.fileProgress(RipView::Processing, done, total);
  };
  hooks.cancelled = [this] { return view_.pollStop(RipView::Processing); };
  processWaveFile(wavePath, leadSilenceEnd, tailSilenceStart, levelFactor, settings, hooks,
                  copyReady);
}

std::vector<EncodeStatus> EngineRipStages::EncodeAll(size_t output, const QStringList& inputs,
                                                     const QStringList& outputs) {
  FileEncoder& coder = *encoders_.at(output);
  coder.InputFiles() = inputs;
  coder.OutputFiles() = outputs;
  // As the compression window does: each output path goes to the report as it begins, with
  // the time its work began when the workers took it up before its turn.
  coder.OnBeginFile = [this, &coder](FileEncoder*, uint16_t num, const QString&) {
    // num counts from the start of the coder's current lists, which encodeEach shortens after a
    // failure. If index 1 of 5 files fails, the lists restart at index 2, so num 0 then means
    // outputs[2].
    const QString path = coder.OutputFiles().value(num);
    report_.AddLine(path, coder.WorkBegan(path).encoding);
  };
  // A stop request reaches the coder after the chunk in progress, as Cancel does.
  coder.OnProgress = [this, &coder](FileEncoder*, uint16_t percent) {
    if (view_.pollStop(RipView::Compression)) {
      coder.Cancel();
      return;
    }
    view_.fileProgress(RipView::Compression, percent, 100);
  };
  coder.OnEndFile = [this](FileEncoder*, uint16_t, const QString&) {
    view_.advanceStage(RipView::Compression);
  };
  // The last callback advances the count for a failed file too, so the stage's total is still
  // reached.
  return encodeEach(
      coder, report_, [this] { return view_.pollStop(RipView::Compression); },
      [this](qsizetype) { view_.advanceStage(RipView::Compression); });
}
