#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Plays one stream of CD audio (44100 Hz, 16-bit stereo frames) into an output of the same
// format, doing what the output device does not: pause, seek, software volume, a faster rate
// by resampling, the position now heard and the frames last heard. The engine owns no thread
// and no device: a reader thread calls fill(), the output's audio thread calls render(), and
// the window thread controls it; every call is safe from any of them.
//
// Frames are kept in one circular buffer in the order of the source: the frames already
// heard (kept for recent()) followed by the frames read ahead (for render()).
class PlayerEngine {
 public:
  static constexpr int kOutputRate = 44100;  // Hz, the device's rate and the disc's

  // Reads up to `frames` frames starting at source frame `from` into out (interleaved left,
  // right). The count read, 0 at the end, negative on a read error. Called from fill() only,
  // without the engine's lock held, so it may take as long as a drive needs.
  using Reader = std::function<int32_t(uint64_t from, int16_t* out, uint32_t frames)>;

  PlayerEngine(uint64_t lengthFrames, Reader reader);

  uint64_t lengthFrames() const { return length_; }

  // Starts playing: from frame 0 when fromStart, else from the current position.
  void play(bool fromStart);
  // False unless playing (a stalled stream counts as playing).
  bool pause();
  // False unless paused.
  bool resume();
  enum class State { Stopped, Playing, Stalled, Paused };
  // Stalled: playing, but the reader has not kept up. A stream that played to its end is
  // stopped, its position at the end.
  State state() const;

  // The source frame heard next, within one device buffer of what is heard now.
  uint64_t position() const;
  // Moves to that frame (clamped to the length); the state does not change.
  void seek(uint64_t frame);

  // Source frames a second: 44100 plays as recorded, 100000 plays 2.27 times faster and
  // higher. 1..1000000.
  void setRate(int hz);
  int rate() const;
  // 0..100 percent of the recorded amplitude.
  void setVolume(int percent);
  int volume() const;

  // Writes `frames` output frames: the source at the rate and volume in force while playing,
  // silence otherwise and where the read-ahead ran dry.
  void render(int16_t* out, uint32_t frames);
  // Reads ahead while there is room, in chunks; true when it read anything.
  bool fill();
  // Copies up to `frames` of the source frames last heard, oldest first; the count copied
  // (fewer at the start of the stream or just after a seek).
  uint32_t recent(int16_t* out, uint32_t frames) const;

  static constexpr uint32_t kHistoryFrames = 4096;       // kept for recent()
  static constexpr uint32_t kReadAheadFrames = 88200;    // two seconds at the normal rate
  static constexpr uint32_t kReadChunkFrames = 588 * 8;  // eight CD sectors a read

 private:
  // Drops frames older than the history before pos_, so the read-ahead has room.
  void trimHistory();
  void restartAt(uint64_t frame);
  const int16_t* frameAt(uint64_t frame) const;

  const uint64_t length_;
  const Reader reader_;
  mutable std::mutex mutex_;
  std::vector<int16_t> ring_;  // frame f at slot f % capacity
  uint64_t capacity_ = 0;      // frames
  uint64_t begin_ = 0;         // oldest frame kept
  uint64_t end_ = 0;           // one past the newest frame read
  uint64_t pos_ = 0;           // the frame heard next
  uint32_t phase_ = 0;         // fraction of a frame past pos_, in units of 1/kOutputRate
  uint64_t dataEnd_;           // where the source ends: the length, or where a read failed
  uint64_t generation_ = 0;    // bumped by every jump, so a read in flight is discarded
  State state_ = State::Stopped;
  bool starved_ = false;  // the last render ran out of read-ahead
  int rate_ = kOutputRate;
  int volume_ = 100;
};
