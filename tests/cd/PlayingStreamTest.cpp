// The playing half of the CD layer on a real disc image, through SDL's dummy output.
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include "cd/BASSCD.h"
#include "support/TestFiles.h"

namespace {

// One output serves the whole suite: it is opened before the first test and closed after the last,
// so the tests only create and free streams.
class PlayingStream : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(BASS_Init(-1, 44100, 32, nullptr)); }
  static void TearDownTestSuite() { BASS_Free(); }
};

TEST_F(PlayingStream, DeadHandlesAndDecodeStreamsDoNotPlay) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 9000)}}));
  const HSTREAM decode = BASS_CD_StreamCreate(0, 0, BASS_STREAM_DECODE);
  const HSTREAM freed = BASS_CD_StreamCreate(0, 0, BASS_STREAM_PLAY);
  ASSERT_TRUE(BASS_StreamPlay(freed, true, 0));
  ASSERT_TRUE(BASS_StreamFree(freed));
  EXPECT_FALSE(BASS_StreamFree(freed));
  int16_t buf[8];
  // The three dead handles are zero, one that was valid until it was freed, and one that was never
  // handed out.
  for (HSTREAM h : {HSTREAM{0}, freed, HSTREAM{0xFFFFFFu}}) {
    EXPECT_FALSE(BASS_StreamPlay(h, true, 0)) << h;
    EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_STOPPED) << h;
    EXPECT_FALSE(BASS_ChannelPause(h)) << h;
    EXPECT_FALSE(BASS_ChannelResume(h)) << h;
    EXPECT_EQ(BASS_ChannelGetPosition(h), 0u) << h;
    EXPECT_FALSE(BASS_ChannelSetPosition(h, 4)) << h;
    // These values are in range, so the refusal can only come from the handle.
    EXPECT_FALSE(BASS_ChannelSetAttributes(h, 100000, -1, -101)) << h;
    EXPECT_EQ(BASS_ChannelGetData(h, buf, sizeof buf), -1) << h;
  }
  // A decoding stream is alive but has no playback: it refuses to play and reports stopped, yet
  // its samples can still be fetched.
  EXPECT_FALSE(BASS_StreamPlay(decode, true, 0));
  EXPECT_EQ(BASS_ChannelIsActive(decode), BASS_ACTIVE_STOPPED);
  EXPECT_EQ(BASS_ChannelGetData(decode, buf, sizeof buf), int32_t{sizeof buf}) << "still decodes";
  BASS_StreamFree(decode);
}

// The threads of the process now: the sound output adds its own only while a stream plays.
int threadCount() {
  // Linux keeps one directory per thread of the process here, so counting them shows whether a
  // sound thread is running.
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST_F(PlayingStream, TheSoundDeviceIsOpenOnlyFromPlayUntilTheStreamIsFreed) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 5, 9000)}}));
  // The baseline is taken before any stream exists; the later counts are compared with it.
  const int idle = threadCount();
  const HSTREAM h = BASS_CD_StreamCreate(0, 0, BASS_STREAM_PLAY);
  EXPECT_TRUE(BASS_ChannelSetAttributes(h, -1, 50, -101));
  EXPECT_EQ(threadCount(), idle) << "a stream not played yet opens nothing";
  ASSERT_TRUE(BASS_StreamPlay(h, true, 0));
  EXPECT_GT(threadCount(), idle);
  // Paused, the stream holds the device; resumed, it plays on from where it stood.
  ASSERT_TRUE(BASS_ChannelPause(h));
  // The position is read after the pause, so any change during the next 100 ms would mean that
  // playback had not stopped.
  const QWORD at = BASS_ChannelGetPosition(h);
  QThread::msleep(100);
  EXPECT_EQ(BASS_ChannelGetPosition(h), at);
  ASSERT_TRUE(BASS_ChannelResume(h));
  QElapsedTimer waited;
  waited.start();
  while (BASS_ChannelGetPosition(h) <= at && waited.elapsed() < 2000) QThread::msleep(10);
  EXPECT_GT(BASS_ChannelGetPosition(h), at);
  ASSERT_TRUE(BASS_StreamFree(h));
  // The count is taken right after the free, so the sound thread must have ended before
  // BASS_StreamFree returns.
  EXPECT_EQ(threadCount(), idle) << "stopped: no sound thread left";
  // Playing again opens it again.
  const HSTREAM again = BASS_CD_StreamCreate(0, 0, BASS_STREAM_PLAY);
  ASSERT_TRUE(BASS_StreamPlay(again, true, 0));
  EXPECT_GT(threadCount(), idle);
  BASS_StreamFree(again);
  EXPECT_EQ(threadCount(), idle);
}

TEST_F(PlayingStream, AttributesOutOfRangeAreRefused) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 9000)}}));
  const HSTREAM h = BASS_CD_StreamCreate(0, 0, BASS_STREAM_PLAY);
  EXPECT_TRUE(BASS_ChannelSetAttributes(h, 100000, 50, -101));
  // This call is the base for the four refusals below: each changes just one of its arguments, so
  // the refusal is due to that value.
  EXPECT_TRUE(BASS_ChannelSetAttributes(h, -1, -1, -101));
  EXPECT_FALSE(BASS_ChannelSetAttributes(h, 0, -1, -101));
  EXPECT_FALSE(BASS_ChannelSetAttributes(h, -1, 101, -101));
  EXPECT_FALSE(BASS_ChannelSetAttributes(h, -1, -2, -101));
  EXPECT_FALSE(BASS_ChannelSetAttributes(h, -1, -1, 0));
  BASS_StreamFree(h);
}

TEST_F(PlayingStream, PlaysOnWhileTheWindowThreadIsBusyAndGivesTheSamplesHeard) {
  // Each channel holds its own constant, so the expected samples are known at any position and
  // swapped channels would show.
  const QByteArray pcm = makePcm(44100 * 20, [](int, int ch) { return ch ? -1234 : 4321; });
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, pcm}}));
  const HSTREAM h = BASS_CD_StreamCreate(0, 0, BASS_STREAM_PLAY);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(BASS_StreamGetLength(h), static_cast<QWORD>(pcm.size()));
  ASSERT_TRUE(BASS_StreamPlay(h, true, 0));
  QElapsedTimer t;
  t.start();
  while (BASS_ChannelGetPosition(h) == 0 && t.elapsed() < 5000) QThread::msleep(5);

  // No events handled, no layer call made: the output and its reader carry on alone, far
  // beyond what was read ahead at the start.
  const QWORD before = BASS_ChannelGetPosition(h);
  QThread::msleep(2500);
  // One second is 44100 * 4 = 176400 bytes. The wait is 2.5 seconds, which leaves 1.5 seconds of
  // slack for a slow machine.
  EXPECT_GT(BASS_ChannelGetPosition(h), before + 176400) << "at least a second further";
  EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_PLAYING);

  ASSERT_TRUE(BASS_ChannelPause(h));
  const QWORD paused = BASS_ChannelGetPosition(h);
  // 600 values are 300 stereo frames, left and right in turn.
  int16_t heard[600];
  ASSERT_EQ(BASS_ChannelGetData(h, heard, sizeof heard), int32_t{sizeof heard});
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(heard[2 * i], 4321) << i;
    ASSERT_EQ(heard[2 * i + 1], -1234) << i;
  }
  EXPECT_EQ(BASS_ChannelGetPosition(h), paused) << "fetching the samples leaves playback alone";

  // The target is 3351628 bytes: 19 seconds are exactly 1425 sectors of 2352 bytes, and 7 more
  // frames put it inside a sector, so the seek must be exact to the frame. 176372 bytes remain,
  // just under a second.
  ASSERT_TRUE(BASS_ChannelSetPosition(h, 44100 * 4 * 19 + 4 * 7));
  EXPECT_EQ(BASS_ChannelGetPosition(h), QWORD{44100 * 4 * 19 + 4 * 7});
  ASSERT_TRUE(BASS_ChannelResume(h));
  t.restart();
  while (BASS_ChannelIsActive(h) != BASS_ACTIVE_STOPPED && t.elapsed() < 5000) QThread::msleep(5);
  EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_STOPPED) << "the last second played out";
  // A stream that has played out keeps its end position instead of going back to 0.
  EXPECT_EQ(BASS_ChannelGetPosition(h), static_cast<QWORD>(pcm.size()));
  BASS_StreamFree(h);
}

}  // namespace

namespace {

// A plain TEST in a suite of its own, because it opens and closes the output itself and must not
// disturb the one shared by the suite above.
TEST(PlayingStreamOutput, FreeingTheOutputEndsItsStreams) {
  ASSERT_TRUE(BASS_Init(-1, 44100, 32, nullptr));
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 5, 9000)}}));
  const HSTREAM h = BASS_CD_StreamCreate(0, 0, BASS_STREAM_PLAY);
  ASSERT_TRUE(BASS_StreamPlay(h, true, 0));
  // Under a slow build the reader may not have kept up yet: stalled still counts as playing.
  EXPECT_NE(BASS_ChannelIsActive(h), BASS_ACTIVE_STOPPED);
  EXPECT_NE(BASS_ChannelIsActive(h), BASS_ACTIVE_PAUSED);
  BASS_Free();
  EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_STOPPED);
  // A new output does not bring the old stream back.
  ASSERT_TRUE(BASS_Init(-1, 44100, 32, nullptr));
  EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_STOPPED);
  // The handle died with its output, so there is nothing left to free.
  EXPECT_FALSE(BASS_StreamFree(h));
  BASS_Free();
}

}  // namespace
