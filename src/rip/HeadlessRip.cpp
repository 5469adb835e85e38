#include "rip/HeadlessRip.h"

#include <QFile>
#include <QLocale>
#include <filesystem>
#include <system_error>

#include "base/StageProgress.h"
#include "mp3/LameCoder.h"

QString partialMp3Path(const QString& mp3Path) { return mp3Path + kPartialSuffix; }

void HeadlessRipView::showStage(Stage s, const QString&, int total) {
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
  if (stopRequested.load()) cancelled_[s] = true;
  return cancelled_[s];
}

void HeadlessRipView::fileProgress(Stage s, int64_t done, int64_t total) {
  if (onProgress) onProgress(s, percentDone(done, total), done_[s], total_[s]);
}

void HeadlessRipView::message(const QString& text) {
  if (onMessage) onMessage(text);
}

EngineRipStages::EngineRipStages(RipSettings settings, HeadlessRipView& view, FinalReport& report)
    : settings_(std::move(settings)), view_(view), report_(report) {}

CaptureResult EngineRipStages::CaptureTrack(int drive, int track, const QString& wavePath) {
  CaptureHooks hooks;
  hooks.progress = [this](int64_t done, int64_t length) {
    view_.fileProgress(RipView::Capture, done, length);
  };
  hooks.cancelled = [this] { return view_.pollStop(RipView::Capture); };
  const CaptureOutcome outcome = captureTrackToFile(drive, track, wavePath, hooks);
  const QString message = captureMessage(outcome, track, QLocale::system());
  if (!message.isEmpty()) view_.message(message);
  return outcome.result;
}

void EngineRipStages::ProcessFile(const QString& wavePath, int32_t leadSilenceEnd,
                                  int32_t tailSilenceStart, double levelFactor) {
  WaveProcessHooks hooks;
  hooks.progress = [this](int64_t done, int64_t total) {
    view_.fileProgress(RipView::Processing, done, total);
  };
  hooks.cancelled = [this] { return view_.pollStop(RipView::Processing); };
  processWaveFile(wavePath, leadSilenceEnd, tailSilenceStart, levelFactor, settings_.Wave, hooks);
}

std::vector<EncodeStatus> EngineRipStages::EncodeAll(const QStringList& inputs,
                                                     const QStringList& outputs) {
  // Each MP3 file is written under a temporary name beside it and renamed when whole, so
  // that a file under its own name is always complete (a resumed run relies on it).
  QStringList partials;
  for (const QString& o : outputs) partials << partialMp3Path(o);
  std::vector<bool> renameFailed(outputs.size(), false);
  TLameCoder coder;
  applyLameSettings(coder, settings_.Mp3);
  coder.InputFiles() = inputs;
  coder.OutputFiles() = partials;
  // As the compression window does: each MP3 path goes to the report as it begins.
  coder.OnBeginFile = [this, &coder](TLameCoder*, uint16_t num, const QString&) {
    const QString partial = coder.OutputFiles().value(num);
    report_.AddLine(partial.left(partial.size() - kPartialSuffix.size()));
  };
  // A stop request reaches the coder after the chunk in progress, as Cancel does.
  coder.OnProgress = [this, &coder](TLameCoder*, uint16_t percent) {
    if (view_.pollStop(RipView::Compression)) {
      coder.Cancel();
      return;
    }
    view_.fileProgress(RipView::Compression, percent, 100);
  };
  coder.OnEndFile = [&](TLameCoder*, uint16_t, const QString& partial) {
    const qsizetype j = partials.indexOf(partial);
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(partial).toStdString()),
                            std::filesystem::path(QFile::encodeName(outputs[j]).toStdString()),
                            error);
    if (error) {
      renameFailed[j] = true;
      report_.AddError(QStringLiteral("не удалось переименовать \"%1\" в \"%2\": %3")
                           .arg(partial, outputs[j], QString::fromLocal8Bit(error.message())));
    }
    view_.advanceStage(RipView::Compression);
  };
  std::vector<EncodeStatus> status =
      encodeEach(coder, report_, [this] { return view_.pollStop(RipView::Compression); });
  for (size_t j = 0; j < status.size(); ++j) {
    // An incomplete file is no use to anyone; its WAVE file is kept.
    if (status[j] != EncodeStatus::Complete) QFile::remove(partials[j]);
    if (renameFailed[j]) {
      QFile::remove(partials[j]);
      status[j] = EncodeStatus::Failed;
    }
  }
  return status;
}
