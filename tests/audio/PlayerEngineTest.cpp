/*
 * Drives a PlayerEngine by hand and checks the samples, position and state it reports. Frames go
 * from a vector through the reader callback on fill() and come out on render(), both called by the
 * test itself, so each test decides when data arrives and when it is consumed. Hence the usual
 * order of play, fill, render, with another fill after a seek. Frame n sits at samples 2n and 2n +
 * 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/PlayerEngine.h"

namespace {

// An engine over frames in memory, filled and rendered by hand: no device, no thread.
struct MemoryPlayer {
  std::vector<int16_t> source;   // interleaved frames
  uint64_t failAt = UINT64_MAX;  // reads from this frame on fail
  // Declared after `source`, whose size its constructor needs. The reader captures `this`, so a
  // MemoryPlayer must stay where it was built.
  PlayerEngine engine;

  explicit MemoryPlayer(std::vector<int16_t> frames)
      : source(std::move(frames)),
        engine(source.size() / 2, [this](uint64_t from, int16_t* out, uint32_t n) -> int32_t {
          // Only the starting frame decides: a read that begins before failAt succeeds even when
          // it runs past it.
          if (from >= failAt) return -1;
          const uint64_t left = source.size() / 2 - from;
          // Near the end a read comes back short, and at the end it returns 0: from frame 900 of
          // 1000, a request for 200 gives 100, copied from sample 1800 on.
          const uint32_t got = static_cast<uint32_t>(std::min<uint64_t>(n, left));
          std::copy_n(source.begin() + 2 * from, 2 * got, out);
          return static_cast<int32_t>(got);
        }) {}

  void fillAll() {
    while (engine.fill()) {
    }
  }
  std::vector<int16_t> render(uint32_t frames) {
    // Prefilled with a non-zero value, so samples that render() left untouched would fail the
    // silence checks.
    std::vector<int16_t> out(frames * 2, 12345);
    engine.render(out.data(), frames);
    return out;
  }
};

// Left = frame × 3 and right = −frame, so any frame and channel can be told apart.
std::vector<int16_t> ramp(int frames) {
  std::vector<int16_t> s(frames * 2);
  for (int i = 0; i < frames; ++i) {
    // The remainders keep values within int16_t. Left alone repeats after 10000 frames, the pair
    // after 30000: frame 7 is (21, -7), frame 10007 is (21, -10007).
    s[2 * i] = static_cast<int16_t>((i * 3) % 30000);
    s[2 * i + 1] = static_cast<int16_t>(-(i % 30000));
  }
  return s;
}

bool allSilent(const std::vector<int16_t>& v) {
  return std::all_of(v.begin(), v.end(), [](int16_t s) { return s == 0; });
}

TEST(PlayerEngine, PlaysTheSourceExactlyAtTheNormalRate) {
  MemoryPlayer p(ramp(20000));
  EXPECT_EQ(p.engine.state(), PlayerEngine::State::Stopped);
  EXPECT_TRUE(allSilent(p.render(100))) << "a stream not played yet is silent";
  p.engine.play(true);
  p.fillAll();
  const auto out = p.render(5000);
  EXPECT_EQ(out, std::vector<int16_t>(p.source.begin(), p.source.begin() + 10000));
  EXPECT_EQ(p.engine.position(), 5000u);
  EXPECT_EQ(p.engine.state(), PlayerEngine::State::Playing);
}

TEST(PlayerEngine, PauseHoldsThePositionAndOutputsSilenceThenResumesThere) {
  MemoryPlayer p(ramp(20000));
  p.engine.play(true);
  p.fillAll();
  p.render(1000);
  EXPECT_FALSE(p.engine.resume()) << "resume only a paused stream";
  ASSERT_TRUE(p.engine.pause());
  EXPECT_EQ(p.engine.state(), PlayerEngine::State::Paused);
  EXPECT_TRUE(allSilent(p.render(3000)));
  EXPECT_EQ(p.engine.position(), 1000u);
  EXPECT_FALSE(p.engine.pause()) << "a paused stream does not pause again";
  ASSERT_TRUE(p.engine.resume());
  const auto out = p.render(1);
  EXPECT_EQ(out[0], p.source[2000]);
  EXPECT_EQ(out[1], p.source[2001]);
}

TEST(PlayerEngine, FastRateStepsExactlyAndInterpolates) {
  // Left = 100 × frame: an interpolated output frame k shows where the source point is.
  std::vector<int16_t> src(2 * 300);
  for (int i = 0; i < 300; ++i) src[2 * i] = src[2 * i + 1] = static_cast<int16_t>(100 * i);
  MemoryPlayer p(src);
  p.engine.setRate(100000);
  p.engine.play(true);
  p.fillAll();
  const auto out = p.render(120);
  // k = 1 stands at source frame 2.2676, between the values 200 and 300, and gives 226; k = 119
  // stands near 269.8, still inside the 300 frames.
  for (int k = 0; k < 120; ++k) {
    // k output frames in: k × 100000/44100 source frames, 100 per frame.
    ASSERT_EQ(out[2 * k], static_cast<int16_t>(int64_t{k} * 100000 * 100 / 44100)) << k;
  }
  EXPECT_EQ(p.engine.position(), 120u * 100000 / 44100);

  // Over a long stretch the position keeps to the exact ratio, without drift.
  MemoryPlayer q(ramp(400000));
  q.engine.setRate(100000);
  q.engine.play(true);
  uint64_t rendered = 0;
  // Each pass uses up about 2268 source frames, so the engine is refilled every time; 150000
  // output frames end at source frame 340136, short of the 400000 available.
  while (rendered < 150000) {
    q.fillAll();
    q.render(1000);
    rendered += 1000;
  }
  EXPECT_EQ(q.engine.position(), rendered * 100000 / 44100);
  q.engine.setRate(44100);
  q.render(1000);
  EXPECT_EQ(q.engine.position(), rendered * 100000 / 44100 + 1000);
}

TEST(PlayerEngine, VolumeScalesTheOutputButNotTheFramesHeard) {
  const std::vector<int16_t> src = {1000, -1000, 32767, -32768, 7, -7, 0, 1};
  MemoryPlayer p(src);
  p.engine.setVolume(50);
  p.engine.play(true);
  p.fillAll();
  // Halves go toward zero on both sides: 32767 gives 16383, and -7 gives -3, not -4 as an
  // arithmetic shift would.
  EXPECT_EQ(p.render(4), (std::vector<int16_t>{500, -500, 16383, -16384, 3, -3, 0, 0}));
  std::vector<int16_t> heard(8);
  ASSERT_EQ(p.engine.recent(heard.data(), 4), 4u);
  EXPECT_EQ(heard, src);

  MemoryPlayer q(src);
  q.engine.setVolume(0);
  q.engine.play(true);
  q.fillAll();
  EXPECT_TRUE(allSilent(q.render(4)));
}

TEST(PlayerEngine, SeekLandsOnTheExactFrameAndKeepsTheState) {
  MemoryPlayer p(ramp(50000));
  p.engine.play(true);
  p.fillAll();
  p.render(100);
  p.engine.seek(40001);
  EXPECT_EQ(p.engine.position(), 40001u);
  p.fillAll();
  const auto out = p.render(2);
  EXPECT_EQ(out, std::vector<int16_t>(p.source.begin() + 80002, p.source.begin() + 80006));
  EXPECT_EQ(p.engine.position(), 40003u);

  p.engine.pause();
  p.engine.seek(10);
  EXPECT_EQ(p.engine.state(), PlayerEngine::State::Paused);
  EXPECT_EQ(p.engine.position(), 10u);
  p.engine.seek(999999);
  EXPECT_EQ(p.engine.position(), 50000u) << "clamped to the length";
}

TEST(PlayerEngine, TheEndStopsWithThePositionKeptAndPlayStartsAgain) {
  MemoryPlayer p(ramp(1000));
  p.engine.setRate(100000);  // steps past the last frame
  p.engine.play(true);
  p.fillAll();
  // Output frame 440 stands at source frame 997.7 and frame 441 at exactly 1000, one past the
  // last, so 441 frames sound and the rest must be silence.
  const auto out = p.render(1000);
  EXPECT_EQ(p.engine.state(), PlayerEngine::State::Stopped);
  EXPECT_EQ(p.engine.position(), 1000u);
  EXPECT_TRUE(allSilent(std::vector<int16_t>(out.begin() + 2 * 441, out.end())));
  EXPECT_FALSE(p.engine.pause());

  p.engine.setRate(44100);
  p.engine.play(false);  // where it stands is the end: from the start again
  p.fillAll();
  EXPECT_EQ(p.render(1)[0], p.source[0]);
}

TEST(PlayerEngine, RecentGivesTheFramesLastHeard) {
  MemoryPlayer p(ramp(30000));
  std::vector<int16_t> heard(600);
  p.engine.play(true);
  EXPECT_EQ(p.engine.recent(heard.data(), 300), 0u) << "nothing heard yet";
  p.fillAll();
  p.render(100);
  ASSERT_EQ(p.engine.recent(heard.data(), 300), 100u) << "only what was heard";
  EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + 200, p.source.begin()));

  for (int i = 0; i < 20; ++i) {  // well past the history the ring keeps
    p.fillAll();
    p.render(1000);
  }
  ASSERT_EQ(p.engine.recent(heard.data(), 300), 300u);
  // 100 + 20 × 1000 frames have been heard, so the last 300 start at frame 19800.
  EXPECT_TRUE(std::equal(heard.begin(), heard.end(), p.source.begin() + 2 * (20100 - 300)));

  p.engine.seek(5000);
  EXPECT_EQ(p.engine.recent(heard.data(), 300), 0u) << "a jump starts the history afresh";
}

TEST(PlayerEngine, ARunDryStallsAndAReadErrorEndsTheStream) {
  MemoryPlayer p(ramp(100000));
  p.engine.play(true);
  ASSERT_TRUE(p.engine.fill());  // one chunk only
  // Asks for exactly what was read: the engine is still Playing afterwards and stalls on the next
  // render, which finds nothing.
  p.render(PlayerEngine::kReadChunkFrames);
  EXPECT_EQ(p.engine.state(), PlayerEngine::State::Playing);
  EXPECT_TRUE(allSilent(p.render(10)));
  EXPECT_EQ(p.engine.state(), PlayerEngine::State::Stalled);
  EXPECT_EQ(p.engine.position(), PlayerEngine::kReadChunkFrames) << "no frame skipped";
  p.fillAll();
  p.render(1);
  EXPECT_EQ(p.engine.state(), PlayerEngine::State::Playing);

  MemoryPlayer q(ramp(100000));
  q.failAt = 10000;
  q.engine.play(true);
  q.fillAll();
  // Frames read before the failure are still played. The read at two chunks has to start before
  // frame 10000 and the one at three not, which holds for a chunk size from 3334 to 4999 frames.
  q.render(20000);
  EXPECT_EQ(q.engine.state(), PlayerEngine::State::Stopped);
  // Chunks read from 0, 1×, 2× the chunk size; the read after them failed.
  EXPECT_EQ(q.engine.position(), 3u * PlayerEngine::kReadChunkFrames);
}

}  // namespace
