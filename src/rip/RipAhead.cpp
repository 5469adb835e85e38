#include "rip/RipAhead.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "base/NewFile.h"
#include "mp3/LameCoder.h"
#include "rip/RipLists.h"

RipAhead::RipAhead(TLameCoder* coder, bool process, const WaveProcessSettings& settings)
    : coder_(coder), process_(process), settings_(settings) {}

RipAhead::~RipAhead() { drop(); }

void RipAhead::captured(const QString& wavePath, const QString& mp3Path, int32_t leadSilenceEnd,
                        int32_t tailSilenceStart, double levelFactor, int64_t stillToCapture) {
  if (!coder_) return;
  // Room for a processed copy and an MP3 file, and for the copy or file of the track before,
  // which may still be in the making, beside what the capture needs.
  const int64_t wave = QFileInfo(wavePath).size();
  if (freeBytesAt(QFileInfo(wavePath).path()) < stillToCapture + 2 * wave + kRipSpareBytes) return;
  waves_ << wavePath;
  if (!process_) {
    coder_->EncodeAhead(mp3Path, [wavePath](const auto&) { return wavePath; });
    return;
  }
  coder_->EncodeAhead(mp3Path, [=, settings = settings_](const std::function<bool()>& stopped) {
    WaveProcessHooks hooks;
    hooks.cancelled = stopped;
    if (processWaveCopy(wavePath, leadSilenceEnd, tailSilenceStart, levelFactor, settings, hooks) ==
        WaveProcessStatus::Cancelled)
      throw std::runtime_error("stopped");
    return waveTempName(wavePath);
  });
}

bool RipAhead::fits(bool process, const WaveProcessSettings& settings) const {
  return !coder_ || (process == process_ && (!process || settings == settings_));
}

bool RipAhead::processedAhead(const QString& mp3Path, const std::function<void()>& pump) {
  if (!coder_ || !process_) return false;
  for (;;) {
    switch (coder_->AheadState(mp3Path)) {
      case TLameCoder::Ahead::Prepared:
        return true;
      case TLameCoder::Ahead::None:
      case TLameCoder::Ahead::PrepareFailed:
        return false;
      case TLameCoder::Ahead::Queued:
        if (coder_->TakeBack(mp3Path)) return false;
        break;  // a worker has just begun it
      case TLameCoder::Ahead::Preparing:
        break;
    }
    pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void RipAhead::forget(const QString& mp3Path) {
  if (coder_) coder_->Forget(mp3Path);
}

void RipAhead::drop() {
  if (!coder_) return;
  coder_->DropAhead();
  // Only now, with every worker stopped: a processed copy no phase took goes.
  for (const QString& wave : waves_) QFile::remove(waveTempName(wave));
  waves_.clear();
  coder_ = nullptr;
}
