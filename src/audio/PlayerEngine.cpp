#include "audio/PlayerEngine.h"

#include <algorithm>
#include <cstring>

PlayerEngine::PlayerEngine(uint64_t lengthFrames, Reader reader)
    : length_(lengthFrames), reader_(std::move(reader)), dataEnd_(lengthFrames) {
  capacity_ = kHistoryFrames + kReadAheadFrames;
  ring_.resize(capacity_ * 2);
}

void PlayerEngine::play(bool fromStart) {
  std::lock_guard lock(mutex_);
  // A stream that ran to its end (or to a read failure) plays again from the start.
  if (fromStart || pos_ >= dataEnd_) restartAt(0);
  state_ = State::Playing;
  starved_ = false;
}

bool PlayerEngine::pause() {
  std::lock_guard lock(mutex_);
  if (state_ != State::Playing) return false;
  state_ = State::Paused;
  return true;
}

bool PlayerEngine::resume() {
  std::lock_guard lock(mutex_);
  if (state_ != State::Paused) return false;
  state_ = State::Playing;
  return true;
}

PlayerEngine::State PlayerEngine::state() const {
  std::lock_guard lock(mutex_);
  return state_ == State::Playing && starved_ ? State::Stalled : state_;
}

uint64_t PlayerEngine::position() const {
  std::lock_guard lock(mutex_);
  return std::min(pos_, length_);
}

void PlayerEngine::seek(uint64_t frame) {
  std::lock_guard lock(mutex_);
  restartAt(std::min(frame, length_));
}

void PlayerEngine::setRate(int hz) {
  std::lock_guard lock(mutex_);
  rate_ = std::clamp(hz, 1, 1000000);
}

int PlayerEngine::rate() const {
  std::lock_guard lock(mutex_);
  return rate_;
}

void PlayerEngine::setVolume(int percent) {
  std::lock_guard lock(mutex_);
  volume_ = std::clamp(percent, 0, 100);
}

int PlayerEngine::volume() const {
  std::lock_guard lock(mutex_);
  return volume_;
}

void PlayerEngine::restartAt(uint64_t frame) {
  ++generation_;
  begin_ = end_ = pos_ = frame;
  phase_ = 0;
  dataEnd_ = length_;
  starved_ = false;
}

const int16_t* PlayerEngine::frameAt(uint64_t frame) const {
  return &ring_[(frame % capacity_) * 2];
}

void PlayerEngine::trimHistory() {
  const uint64_t keepFrom = pos_ > kHistoryFrames ? pos_ - kHistoryFrames : 0;
  begin_ = std::max(begin_, std::min(keepFrom, end_));
}

void PlayerEngine::render(int16_t* out, uint32_t frames) {
  std::lock_guard lock(mutex_);
  uint32_t i = 0;
  if (state_ == State::Playing) {
    for (; i < frames; ++i) {
      if (pos_ >= dataEnd_) {
        // The end: stopped, the position kept at the last frame's end.
        pos_ = dataEnd_;
        phase_ = 0;
        state_ = State::Stopped;
        break;
      }
      if (pos_ >= end_) {
        starved_ = true;
        break;
      }
      starved_ = false;
      // Linear interpolation between this frame and the next, phase_/kOutputRate of the way.
      const int16_t* a = frameAt(pos_);
      const int16_t* b = pos_ + 1 < end_ ? frameAt(pos_ + 1) : a;
      for (int ch = 0; ch < 2; ++ch) {
        const int32_t s = a[ch] + static_cast<int32_t>(static_cast<int64_t>(b[ch] - a[ch]) *
                                                       phase_ / kOutputRate);
        out[2 * i + ch] = static_cast<int16_t>(s * volume_ / 100);
      }
      // Exact stepping: rate_/kOutputRate source frames per output frame, kept as an integer
      // numerator so no drift builds up over a long track.
      phase_ += static_cast<uint32_t>(rate_);
      pos_ += phase_ / kOutputRate;
      phase_ %= kOutputRate;
    }
  }
  std::memset(out + 2 * i, 0, (frames - i) * 2 * sizeof(int16_t));
}

bool PlayerEngine::fill() {
  uint64_t from = 0;
  uint64_t generation = 0;
  uint32_t want = 0;
  {
    std::lock_guard lock(mutex_);
    if (state_ == State::Stopped) return false;
    trimHistory();
    const uint64_t room = capacity_ - (end_ - begin_);
    if (end_ >= dataEnd_ || room == 0) return false;
    want = static_cast<uint32_t>(std::min<uint64_t>({room, kReadChunkFrames, dataEnd_ - end_}));
    from = end_;
    generation = generation_;
  }
  std::vector<int16_t> chunk(want * 2);
  const int32_t got = reader_(from, chunk.data(), want);

  std::lock_guard lock(mutex_);
  // A seek or restart meanwhile, or another filler that got there first: drop this read.
  if (generation != generation_ || from != end_) return true;
  if (got <= 0) {
    // A read error or a source shorter than promised: the stream ends here.
    dataEnd_ = end_;
    return false;
  }
  const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(got), want);
  for (uint32_t i = 0; i < n; ++i) {
    int16_t* slot = &ring_[((end_ + i) % capacity_) * 2];
    slot[0] = chunk[2 * i];
    slot[1] = chunk[2 * i + 1];
  }
  end_ += n;
  return true;
}

uint32_t PlayerEngine::recent(int16_t* out, uint32_t frames) const {
  std::lock_guard lock(mutex_);
  const uint64_t heard = std::min(pos_, end_);
  const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(frames, heard - begin_));
  for (uint32_t i = 0; i < n; ++i) std::memcpy(out + 2 * i, frameAt(heard - n + i), 4);
  return n;
}
