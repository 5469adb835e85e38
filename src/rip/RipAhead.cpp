#include "rip/RipAhead.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "base/NewFile.h"
#include "encode/FileEncoder.h"
#include "rip/RipLists.h"

RipAhead::RipAhead(FileEncoder* encoder, bool process) : encoder_(encoder), process_(process) {}

RipAhead::~RipAhead() { drop(); }

void RipAhead::captured(const QString& wavePath, const QString& outputPath, int32_t leadSilenceEnd,
                        int32_t tailSilenceStart, double levelFactor,
                        const WaveProcessSettings& settings, int64_t stillToCapture) {
  if (!encoder_) return;
  // Room for a processed copy and an output file, and for the copy or file of the track before,
  // which may still be in the making, beside what the capture needs.
  const int64_t wave = QFileInfo(wavePath).size();
  if (freeBytesAt(QFileInfo(wavePath).path()) < stillToCapture + 2 * wave + kRipSpareBytes) return;
  waves_ << wavePath;
  if (!process_) {
    encoder_->EncodeAhead(outputPath, [wavePath](const auto&) { return wavePath; });
    return;
  }
  encoder_->EncodeAhead(outputPath, [=](const std::function<bool()>& stopped) {
    WaveProcessHooks hooks;
    hooks.cancelled = stopped;
    if (processWaveCopy(wavePath, leadSilenceEnd, tailSilenceStart, levelFactor, settings, hooks) ==
        WaveProcessStatus::Cancelled)
      throw std::runtime_error("stopped");
    return waveTempName(wavePath);
  });
}

bool RipAhead::processedAhead(const QString& outputPath, const std::function<void()>& pump) {
  if (!encoder_ || !process_) return false;
  for (;;) {
    switch (encoder_->AheadState(outputPath)) {
      case FileEncoder::Ahead::Prepared:
        return true;
      case FileEncoder::Ahead::None:
      case FileEncoder::Ahead::PrepareFailed:
        return false;
      case FileEncoder::Ahead::Queued:
        if (encoder_->TakeBack(outputPath)) return false;
        break;  // a worker has just begun it
      case FileEncoder::Ahead::Preparing:
        break;
    }
    pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

int64_t RipAhead::processingBegan(const QString& outputPath) const {
  return encoder_ && process_ ? encoder_->WorkBegan(outputPath).preparing : 0;
}

void RipAhead::forget(const QString& outputPath) {
  if (encoder_) encoder_->Forget(outputPath);
}

QStringList RipAhead::drop(bool keepWhole) {
  if (!encoder_) return {};
  const QStringList whole = encoder_->DropAhead(keepWhole);
  // Only now, with every worker stopped: a processed copy no phase took goes.
  for (const QString& wave : waves_) QFile::remove(waveTempName(wave));
  waves_.clear();
  encoder_ = nullptr;
  return whole;
}
