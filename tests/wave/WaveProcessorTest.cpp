// The processing engine: cuts, scaling, and that no cancel, stale file or failure can lose a
// captured file.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "support/TestFiles.h"
#include "wave/WaveFormat.h"
#include "wave/WaveProcessor.h"

namespace {

// Makes the bytes of a finished WAVE file with the real writer. The inner braces close the writer
// before the file is read, and the folder goes away on return, after the bytes have been taken
// into memory.
QByteArray wave(const QByteArray& samples) {
  QTemporaryDir dir;
  const QString p = dir.filePath(QStringLiteral("w.wav"));
  {
    TWaveFileWriter w(p, true, 44100, 16);
    w.Write(samples.constData(), samples.size());
  }
  return readFileBytes(p);
}

// scaleSamples works in place on raw bytes and counts samples, not bytes, so one sample goes
// through a buffer of two with a count of 1.
int16_t scaledOne(int16_t s, double factor) {
  uint8_t b[2];
  std::memcpy(b, &s, 2);
  scaleSamples(b, 1, factor);
  std::memcpy(&s, b, 2);
  return s;
}

// Samples counting up, so any shift or cut shows.
QByteArray rampPcm(int frames) {
  // Left samples are even and right ones odd, from -10000 to 9999, so swapped channels show too.
  // The pattern starts again after 10000 frames, 40000 bytes.
  return makePcm(frames, [](int i, int ch) { return (i * 2 + ch) % 20000 - 10000; });
}

class Processing : public ::testing::Test {
 protected:
  void SetUp() override { file = dir.filePath(QStringLiteral("t.wav")); }
  // Writes the captured file and processes it with every switch on.
  WaveProcessStatus process(const QByteArray& samples, int32_t start, int32_t end, double factor,
                            const WaveProcessHooks& hooks = {}) {
    // The file is written anew on each call, so one test can process several captures in turn
    // without the result of one reaching the next.
    EXPECT_TRUE(writeFileBytes(file, wave(samples)));
    return processWaveFile(file, start, end, factor, WaveProcessSettings{}, hooks);
  }
  // The samples begin at byte 44, after the header that TWaveFileWriter leaves.
  QByteArray dataOut() { return readFileBytes(file).mid(44); }

  QTemporaryDir dir;
  QString file;
};

// Halves go to the even neighbour: 3 * 1.5 = 4.5 gives 4, while 7 * 0.5 = 3.5 also gives 4.
// Results outside the 16-bit range stop at its ends, so -32768 times -1 gives 32767. Zero times
// infinity is not a number and is expected to come out as -32768.
TEST(scaleSamples, RoundsToNearestEvenAndLimits) {
  struct Case {
    int16_t in;
    double factor;
    int16_t out;
  } cases[] = {
      {30000, 1.5, 32767},   {-30000, 1.5, -32768}, {3, 1.25, 4},          {3, 1.5, 4},
      {1, 1.5, 2},           {-3, 1.5, -4},         {-1, 1.5, -2},         {5, 0.5, 2},
      {7, 0.5, 4},           {-5, 0.5, -2},         {-32768, 1.0, -32768}, {32767, 2.0, 32767},
      {-32768, -1.0, 32767}, {100, 1e300, 32767},   {0, 1e300, 0},         {0, INFINITY, -32768},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scaledOne(c.in, c.factor), c.out) << c.in << " x " << c.factor;
}

TEST(scaleSamples, EveryPositionOfABlockMatchesTheOneSampleRule) {
  // 1003 samples: whole groups of eight and a remainder; an odd start address.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> sample(-32768, 32767);
  // The factors reach the edges of the rule: at 1.0000305 a sample of 32767 becomes about
  // 32767.9994, rounds to 32768 and must be limited, while the largest factors push nearly all
  // samples to a limit.
  for (double factor : {1.0, 1.5, 1.0000305, 0.3333, 1.9999, 2.0, -1.5, 65534.9, 1e6}) {
    std::vector<uint8_t> bytes(1 + 1003 * 2);
    std::vector<int16_t> in(1003);
    for (auto& s : in) s = static_cast<int16_t>(sample(random));
    std::memcpy(bytes.data() + 1, in.data(), in.size() * 2);
    scaleSamples(bytes.data() + 1, in.size(), factor);
    for (size_t i = 0; i < in.size(); ++i) {
      // The reference is worked out one sample at a time. nearbyint rounds halves to even in the
      // default rounding mode, and the limit comes after the rounding.
      const double exact = std::clamp(std::nearbyint(in[i] * factor), -32768.0, 32767.0);
      int16_t got;
      // Copied out and not read through a pointer, because the samples start at an odd address.
      std::memcpy(&got, bytes.data() + 1 + 2 * i, 2);
      ASSERT_EQ(got, exact) << "sample " << i << " factor " << factor;
    }
  }
}

TEST_F(Processing, NoCutsAndFactorOneLeaveTheFileByteForByte) {
  const QByteArray before = wave(sinePcm(100000, 32000));
  ASSERT_TRUE(writeFileBytes(file, before));
  EXPECT_EQ(processWaveFile(file, 0, 0, 1.0, {}), WaveProcessStatus::Done);
  EXPECT_EQ(readFileBytes(file), before);
  EXPECT_FALSE(QFile::exists(waveTempName(file)));
}

// Both cuts are byte positions in the sample data, not lengths: a start cut of 60000 drops the
// bytes before it, an end cut of 120000 drops those from it on, and 0 means no cut. Blocks are
// 50000 bytes, so 60000 falls 10000 bytes into the second one. When both cuts fall in the same
// block, as 10000 and 30000 do, the sound is kept from its beginning.
TEST_F(Processing, CutsKeepTheBytesBetweenThem) {
  const QByteArray pcm = rampPcm(75000);  // 300000 bytes: six blocks
  struct Case {
    const char* name;
    int32_t start, end;
    QByteArray expected;
  } cases[] = {
      {"start cut 60000: block one skipped, two from byte 10000", 60000, 0, pcm.mid(60000)},
      {"end cut 120000: two blocks and 20000 bytes", 0, 120000, pcm.left(120000)},
      {"both cuts in one block: end cut wins", 10000, 30000, pcm.left(30000)},
      {"both cuts in different blocks", 60000, 260000, pcm.mid(60000, 200000)},
      {"end cut on a block boundary", 0, 100000, pcm.left(100000)},
      {"negative cuts are no cuts", -4, -8, pcm},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(process(pcm, c.start, c.end, 1.0), WaveProcessStatus::Done) << c.name;
    EXPECT_EQ(dataOut(), c.expected) << c.name;
    // Compared with a file newly written from the expected samples, so both size fields must fit
    // the shortened data.
    EXPECT_EQ(readFileBytes(file), wave(c.expected)) << c.name << ": sizes in the header";
  }
}

TEST_F(Processing, SilentCaptureComesOutAsItsLastFrame) {
  QByteArray silence = makePcm(30000, [](int i, int) { return i % 7 - 3; });
  // The start cut is 119996, the first byte of the last frame, so exactly 4 bytes are left to
  // write.
  process(silence, (30000 - 1) * 4, 0, 2.0);
  // 29999 % 7 is 4, less 3 is 1, and the factor 2 makes it 2 in both channels.
  EXPECT_EQ(dataOut(), makePcm(1, [](int, int) { return (29999 % 7 - 3) * 2; }));
}

TEST_F(Processing, ScalesEverySampleThatIsWritten) {
  const QByteArray pcm = rampPcm(40000);
  process(pcm, 8000, 140000, 1.5);
  QByteArray expected = pcm.mid(8000, 132000);
  // The expected samples are scaled by the function under use, so this comparison shows which
  // samples are scaled. The check of the first sample below gives a value worked out by hand.
  scaleSamples(reinterpret_cast<uint8_t*>(expected.data()), expected.size() / 2, 1.5);
  EXPECT_EQ(dataOut(), expected);
  int16_t first;
  std::memcpy(&first, dataOut().constData(), 2);
  EXPECT_EQ(first, -9000) << "the ramp's sample -6000 at byte 8000, times 1.5";
}

TEST_F(Processing, SwitchesTurnCutsAndLevelOff) {
  const QByteArray pcm = rampPcm(40000);
  // In the rows the settings stand in this order: start cut, end cut, level. Each row turns one of
  // them off and keeps the other two.
  struct Case {
    WaveProcessSettings settings;
    QByteArray expected;
    double factor;
  } cases[] = {
      {{false, true, true}, pcm.left(140000), 1.5},
      {{true, false, true}, pcm.mid(8000), 1.5},
      {{true, true, false}, pcm.mid(8000, 132000), 1.0},
  };
  for (Case& c : cases) {
    ASSERT_TRUE(writeFileBytes(file, wave(pcm)));
    WaveProcessPlan seen;
    WaveProcessHooks hooks;
    // The plan is copied out when processing starts, to check the factor actually used: with the
    // level off it must be 1.0 although 1.5 was passed. Its dataSize is the size before any cut.
    hooks.started = [&](const WaveProcessPlan& p) { seen = p; };
    processWaveFile(file, 8000, 140000, 1.5, c.settings, hooks);
    scaleSamples(reinterpret_cast<uint8_t*>(c.expected.data()), c.expected.size() / 2, c.factor);
    EXPECT_EQ(dataOut(), c.expected);
    EXPECT_EQ(seen.factor, c.factor);
    EXPECT_EQ(seen.dataSize, pcm.size());
  }
}

TEST_F(Processing, ProgressAfterWholeBlocksAndCancelLeavesTheCapture) {
  const QByteArray captured = wave(rampPcm(50000));  // 200000 bytes: four blocks
  ASSERT_TRUE(writeFileBytes(file, captured));
  std::vector<int64_t> done;
  WaveProcessHooks hooks;
  hooks.progress = [&](int64_t d, int64_t total) {
    EXPECT_EQ(total, 200000);
    done.push_back(d);
  };
  // The start cut of 60000 skips the first block and splits the second, so reports come after the
  // third and fourth, at 150000 and 200000. Cancel is asked for after the second report, when the
  // last block has been handled, and even then the captured file must stay as it was.
  hooks.cancelled = [&] { return done.size() == 2; };
  EXPECT_EQ(processWaveFile(file, 60000, 0, 1.5, {}, hooks), WaveProcessStatus::Cancelled);
  EXPECT_EQ(done, (std::vector<int64_t>{150000, 200000})) << "skipped and part blocks move nothing";
  EXPECT_EQ(readFileBytes(file), captured);
  EXPECT_FALSE(QFile::exists(waveTempName(file)));
}

TEST_F(Processing, StaleTemporaryIsNeverReadAndGoesAway) {
  const QByteArray pcm = rampPcm(20000);
  // The leftover is a valid WAVE file with other samples, so reading it or adding to it would
  // change the result.
  ASSERT_TRUE(writeFileBytes(waveTempName(file), wave(sinePcm(5000, 100))));
  process(pcm, 0, 0, 1.0);
  EXPECT_EQ(dataOut(), pcm);
  EXPECT_FALSE(QFile::exists(waveTempName(file)));
}

TEST_F(Processing, FailuresRaiseAndLeaveTheCapturedFileWhole) {
  const QByteArray captured = wave(rampPcm(20000));
  // The damaged files are made from a good one. Its first 36 bytes end just before the data chunk,
  // and bytes 34 and 35 hold the bits per sample, which are changed to 8.
  struct Case {
    const char* name;
    QByteArray file;
    bool blockTemp;  // a folder stands where the copy would be written
  } cases[] = {
      {"copy cannot be created", captured, true},
      {"not a WAVE file", "just text, no RIFF", false},
      {"no data chunk", captured.left(36), false},
      {"8-bit samples", captured.left(34) + QByteArray("\x08\x00", 2) + captured.mid(36), false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(writeFileBytes(file, c.file));
    // A folder under the temporary name keeps a file from being created there. It is removed
    // before the last check, which would otherwise find it.
    if (c.blockTemp) QDir().mkpath(waveTempName(file));
    EXPECT_THROW(processWaveFile(file, 0, 0, 1.5, {}), EFileError) << c.name;
    EXPECT_EQ(readFileBytes(file), c.file) << c.name;
    if (c.blockTemp) QDir().rmdir(waveTempName(file));
    EXPECT_FALSE(QFile::exists(waveTempName(file))) << c.name;
  }
  EXPECT_THROW(processWaveFile(dir.filePath(QStringLiteral("none.wav")), 0, 0, 1.0, {}),
               EFileError);
}

TEST(processLabels, FourDecimalsWithTheLocaleSeparator) {
  const QLocale comma(QLocale::Russian, QLocale::Russia);
  WaveProcessPlan plan;
  plan.factor = 1.5;
  // 176400 bytes are one second of CD audio, so this start cut is 1 second and the data below
  // lasts 2000.
  plan.startCut = 176400;
  plan.dataSize = 176400 * 2000;
  WaveProcessLabels l = processLabels(plan, comma);
  EXPECT_EQ(l.amp, QStringLiteral("Усиление громкости: 1,5000X"));
  EXPECT_EQ(l.cutBegin, QStringLiteral("Тишина в начале: 1,0000 сек."));
  // endCut is still 0, which means no end cut, so the label shows no silence and not the whole
  // length.
  EXPECT_EQ(l.cutEnd, QStringLiteral("Тишина в конце: 0,0000 сек."));
  plan.endCut = 88200;  // 0.5 s in, so 1999.5 s cut, written without a group separator
  EXPECT_EQ(processLabels(plan, comma).cutEnd, QStringLiteral("Тишина в конце: 1999,5000 сек."));
  // The same plan with the C locale gives a point, so the separator comes from the locale passed
  // in.
  EXPECT_EQ(processLabels(plan, QLocale::c()).amp, QStringLiteral("Усиление громкости: 1.5000X"));
}

}  // namespace
