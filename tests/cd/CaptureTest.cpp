// The capture: the measurement pass against the sample-by-sample rule, and whole captures
// from disc images read through the real CD layer.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <random>

#include "cd/SoundMeter.h"
#include "cd/TrackCapture.h"
#include "support/ScriptedDrive.h"
#include "support/TestFiles.h"
#include "wave/RiffObject.h"

namespace {

// The measurement as the capture stage defines it, one sample at a time.
struct Reference {
  int32_t peak = 0;
  // Byte offsets of whole frames, four bytes each. counter runs on across calls, so a track may be
  // measured in pieces.
  int64_t lead = 0, tail = 0, counter = 0;
  // started is set for good by the first loud sample; quiet tells whether the sample just before
  // was quiet, be it of the other channel.
  bool started = false, quiet = false;
  void measure(const QByteArray& pcm) {
    const auto* s = reinterpret_cast<const int16_t*>(pcm.constData());
    for (qsizetype f = 0; f < pcm.size() / 4; ++f, counter += 4) {
      for (int ch = 0; ch < 2; ++ch) {
        // Taken as int, since the magnitude of -32768 does not fit in 16 bits.
        const int a = std::abs(static_cast<int>(s[2 * f + ch]));
        peak = std::max(peak, a);
        // Every quiet sample before the first loud one moves lead to its frame. With frame 10 loud
        // on the right only, its quiet left sample still gives 40; loud on the left, lead stays at
        // frame 9, which is 36.
        if (!started) {
          if (a >= 25)
            started = true;
          else
            lead = counter;
        }
        if (a <= 24) {
          // Only the first sample of a quiet run sets tail, so in the end it holds the start of
          // the last run, even when loud samples follow it.
          if (!quiet) tail = counter;
          quiet = true;
        } else {
          quiet = false;
        }
      }
    }
  }
};

// The comparison is exact, the double included: dividing a peak by 32768, a power of two, brings
// no rounding error.
struct Measured {
  double factor;
  int64_t lead, tail;
  bool operator==(const Measured&) const = default;
};

// Lets gtest print both measurements readably when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Measured& m) {
  return o << "factor " << m.factor << " lead " << m.lead << " tail " << m.tail;
}

// Feeds one meter block by block, the last block taking what remains, and reads the results only
// then. The block sizes used here are multiples of 4, so no frame is split.
Measured meter(const QByteArray& pcm, qsizetype block = 100000) {
  SoundMeter m;
  for (qsizetype at = 0; at < pcm.size(); at += block)
    m.measure(reinterpret_cast<const uint8_t*>(pcm.constData()) + at,
              std::min(block, pcm.size() - at));
  return {m.LevelFactor(), m.LeadSilenceEnd(), m.TailSilenceStart()};
}

// 1000 frames; frame k (and only from k on) as given, quiet noise before.
QByteArray loudFrom(int k, int left, int right) {
  // k = 0 leaves no quiet frame and k = 1000 no loud one. The noise reaches a magnitude of 24, the
  // greatest that still counts as quiet.
  return makePcm(1000, [=](int i, int ch) {
    if (i < k) return (i + ch) % 49 - 24;  // quiet: -24..24
    return ch ? right : left;
  });
}

// The factor is 2 - peak / 32768: a peak of 16384 gives 1.5, full scale 1.0. A loud frame with one
// quiet channel opens a new quiet run, so tail lands on the last frame, 999 * 4; with both
// channels loud it stays at the run that began at 0.
TEST(SoundMeter, MeasuresPeakAndSilences) {
  struct Case {
    const char* name;
    QByteArray pcm;
    Measured expected;
  } cases[] = {
      {"loud first sample", loudFrom(0, 100, 100), {2.0 - 100 / 32768.0, 0, 0}},
      {"silent throughout", loudFrom(1000, 0, 0), {2.0 - 24 / 32768.0, 999 * 4, 0}},
      {"first loud is the right sample of frame 10",
       loudFrom(10, 24, 25),
       {2.0 - 25 / 32768.0, 40, 999 * 4}},
      {"first loud is the left sample of frame 10",
       loudFrom(10, -25, 3),
       {2.0 - 25 / 32768.0, 36, 999 * 4}},
      {"peak 32767", loudFrom(5, 32767, 1000), {2.0 - 32767 / 32768.0, 16, 0}},
      {"peak -32768", loudFrom(5, 1000, -32768), {1.0, 16, 0}},
      {"peak 16384", loudFrom(5, 16384, -16384), {1.5, 16, 0}},
      {"ends loud: tail at the last quiet run",
       loudFrom(5, 1000, 1000) + makePcm(10, [](int i, int) { return i < 3 ? 0 : 500; }),
       {2.0 - 1000 / 32768.0, 16, 4000}},
      {"ends in silence",
       loudFrom(5, 1000, 1000) + QByteArray(400, '\0'),
       {2.0 - 1000 / 32768.0, 16, 4000}},
  };
  for (const Case& c : cases) EXPECT_EQ(meter(c.pcm), c.expected) << c.name;
}

TEST(SoundMeter, AnyBlockSplitGivesTheSampleBySampleResult) {
  // Runs of quiet and loud samples of random lengths, cut into blocks of awkward sizes, so
  // that runs and the first loud sample fall across block edges and SIMD steps.
  std::mt19937 random(11);
  for (int round = 0; round < 40; ++round) {
    std::vector<int16_t> s;
    const bool startsLoud = round % 3 == 0;
    for (bool loud = startsLoud; s.size() < 60000; loud = !loud) {
      // Odd rounds have runs of at most 40 samples, for many changes within a block; even rounds
      // have runs of up to 3000, which outlast the smaller blocks.
      const int run = std::uniform_int_distribution<int>(1, round % 2 ? 40 : 3000)(random);
      for (int i = 0; i < run; ++i)
        s.push_back(loud ? std::uniform_int_distribution<int>(25, 32767)(random) *
                               (random() % 2 ? 1 : -1)
                         : std::uniform_int_distribution<int>(-24, 24)(random));
    }
    // The last run may end on a left sample; dropping it keeps whole frames.
    s.resize(s.size() & ~size_t{1});
    const QByteArray pcm(reinterpret_cast<const char*>(s.data()), s.size() * 2);
    Reference ref;
    ref.measure(pcm);
    const Measured expected{2.0 - ref.peak / 32768.0, ref.lead, ref.tail};
    // One frame, seven frames, most of the data and 977 frames at a time: the result must not
    // depend on where the cuts fall.
    for (qsizetype block : {4, 28, 100000, 4 * 977})
      ASSERT_EQ(meter(pcm, block), expected) << "round " << round << " block " << block;
  }
}

// Reads a little-endian field of the WAV header: at 4 the size of what follows the first 8 bytes,
// at 24 the sample rate, at 40 the size of the samples.
uint32_t at32(const QByteArray& b, int offset) {
  return qFromLittleEndian<uint32_t>(b.constData() + offset);
}

// A track of 300 sectors: 1000 quiet frames, frame 1000 with a quiet left and a loud right
// sample, a square wave of peak 16384, 2000 silent frames at the end.
constexpr int kFrames = 588 * 300;
QByteArray knownTrack() {
  return makePcm(kFrames, [](int i, int ch) {
    if (i < 1000) return (i * 7 + ch) % 41 - 20;
    // The left 3 is still quiet, so the lead silence ends at this frame, 1000 * 4 = 4000, and not
    // one frame earlier.
    if (i == 1000) return ch ? 16384 : 3;
    if (i >= kFrames - 2000) return 0;
    // Both halves are loud, so no quiet run starts before the silence at the end; the negative
    // half stays below 16384 in magnitude, which keeps the factor at 1.5.
    return (i / 50) % 2 ? 16384 : -9000 - ch;
  });
}

// gtest builds a new fixture for each test, so each starts with an empty folder, removed with the
// fixture.
class Capture : public ::testing::Test {
 protected:
  QString out(const char* name = "t.wav") { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
  const QLocale c = QLocale::c();
};

TEST_F(Capture, TrackOfADiscImageIsCopiedExactlyAndMeasured) {
  const QByteArray pcm = knownTrack();
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, pcm}, {false, QByteArray(2352 * 4, 'D')}}));
  int64_t startedWith = -1;
  std::vector<int64_t> done;
  CaptureHooks hooks;
  hooks.started = [&](int64_t length) {
    startedWith = length;
    EXPECT_FALSE(QFile::exists(out())) << "told before the file is made";
  };
  hooks.progress = [&](int64_t d, int64_t length) {
    EXPECT_EQ(length, pcm.size());
    done.push_back(d);
  };
  const CaptureOutcome o = captureTrackToFile(0, 0, out(), hooks);
  EXPECT_EQ(o.status, CaptureStatus::Done);
  EXPECT_EQ(startedWith, pcm.size());
  // Seven full blocks and a last one of 5600 bytes. The hook gets the running total, so the last
  // report equals the track's length.
  ASSERT_EQ(done.size(), 8u);  // 705600 bytes in blocks of 100000
  EXPECT_EQ(done.front(), 100000);
  EXPECT_EQ(done.back(), pcm.size());
  EXPECT_EQ(o.result.LevelFactor, 1.5);
  EXPECT_EQ(o.result.LeadSilenceEnd, 4000);
  EXPECT_EQ(o.result.TailSilenceStart, (kFrames - 2000) * 4);
  const QByteArray file = readFileBytes(out());
  ASSERT_EQ(file.size(), 44 + pcm.size());
  // The size field leaves out the first 8 of the 44 header bytes.
  EXPECT_EQ(at32(file, 4), 36u + pcm.size());
  EXPECT_EQ(at32(file, 24), 44100u);
  EXPECT_EQ(at32(file, 40), static_cast<uint32_t>(pcm.size()));
  EXPECT_TRUE(file.mid(44) == pcm) << "samples equal the disc's";
  EXPECT_TRUE(captureMessage(o, 0, c).isEmpty());
}

TEST_F(Capture, CancelLeavesAValidShorterFile) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, knownTrack()}}));
  int blocks = 0;
  CaptureHooks hooks;
  hooks.progress = [&](int64_t, int64_t) { ++blocks; };
  // Turns true after the second progress report, so exactly two blocks of 100000 bytes are kept.
  hooks.cancelled = [&] { return blocks == 2; };
  const CaptureOutcome o = captureTrackToFile(0, 0, out(), hooks);
  EXPECT_EQ(o.status, CaptureStatus::Cancelled);
  EXPECT_EQ(o.bytesRead, 200000);
  const QByteArray file = readFileBytes(out());
  ASSERT_EQ(file.size(), 200044);
  // Both size fields must follow the bytes written, not the track's length, or the header would
  // promise samples the file does not hold.
  EXPECT_EQ(at32(file, 4), 200036u);
  EXPECT_EQ(at32(file, 40), 200000u);
  EXPECT_TRUE(file.mid(44) == knownTrack().left(200000));
  EXPECT_EQ(o.result.LeadSilenceEnd, 4000) << "measured over what was read";
  EXPECT_TRUE(captureMessage(o, 0, c).isEmpty());
}

TEST_F(Capture, RefusalsMakeNoFileAndSayWhy) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(588 * 10, 1000)}, {false, QByteArray(2352 * 4, 'D')}}));
  struct Case {
    // Tracks count from 0 here but from 1 in the messages: track 1 is told as 02.
    int drive, track;
    CaptureStatus status;
    QString message;
  } cases[] = {
      {0, 2, CaptureStatus::BadTrack, QStringLiteral("Неправильно указан номер дорожки.")},
      {0, -1, CaptureStatus::BadTrack, QStringLiteral("Неправильно указан номер дорожки.")},
      {0, 1, CaptureStatus::NotAudio,
       QStringLiteral("Указана не аудио-дорожка.\nДорожка 02 пропущена.")},
      {1, 0, CaptureStatus::NotReady, QStringLiteral("Диск не готов.")},
      {-1, 0, CaptureStatus::NotReady, QStringLiteral("Диск не готов.")},
  };
  for (const Case& k : cases) {
    const CaptureOutcome o = captureTrackToFile(k.drive, k.track, out());
    EXPECT_EQ(o.status, k.status) << k.drive << "/" << k.track;
    EXPECT_EQ(captureMessage(o, k.track, c), k.message);
    // A refused capture still returns defined values: a factor of 1.0 and no silences.
    EXPECT_EQ(o.result.LevelFactor, 1.0);
    EXPECT_EQ(o.result.LeadSilenceEnd, 0);
    EXPECT_EQ(o.result.TailSilenceStart, 0);
    EXPECT_FALSE(QFile::exists(out()));
  }
  // A disc is in, but the drive reports that it is not ready: the same status as for a drive
  // number that does not exist.
  auto drive = std::make_shared<ScriptedDrive>();
  drive->insertDisc({100});
  drive->setReady(false);
  CdDrives::set({drive});
  EXPECT_EQ(captureTrackToFile(0, 0, out()).status, CaptureStatus::NotReady);
}

TEST_F(Capture, ReadFailureIsAShortTrackNotACompleteOne) {
  auto drive = std::make_shared<ScriptedDrive>();
  drive->insertDisc({50, 300});
  // pcm holds the disc from its first sector on: the 50 silent sectors are the first track, so the
  // wanted one begins at sector 50.
  drive->pcm = QByteArray(2352 * 50, '\0') + knownTrack();
  drive->failReadsFrom(50 + 120);  // a scratch 120 sectors into the second track
  CdDrives::set({drive});
  const CaptureOutcome o = captureTrackToFile(0, 1, out());
  EXPECT_EQ(o.status, CaptureStatus::ShortRead);
  EXPECT_EQ(o.length, 300 * 2352);
  // 86 sectors are 202272 bytes, so the count is not cut down to blocks of 100000. It falls short
  // of the 120 good sectors because the read that failed had started before the scratch.
  EXPECT_EQ(o.bytesRead, 86 * 2352) << "the blocks before the one that failed";
  const QByteArray file = readFileBytes(out());
  EXPECT_EQ(file.size(), 44 + o.bytesRead);
  EXPECT_EQ(at32(file, 40), static_cast<uint32_t>(o.bytesRead));
  EXPECT_TRUE(file.mid(44) == knownTrack().left(o.bytesRead)) << "the file keeps what was read";
  // 705600 - 202272 leaves 503328 bytes missing, and at 176400 bytes a second that is 2.85 s.
  EXPECT_EQ(captureMessage(o, 1, QLocale(QLocale::Russian, QLocale::Russia)),
            QStringLiteral(
                "Дорожка 02 прочитана не полностью: не хватает 503\u00a0328\u00a0байт из "
                "705\u00a0600 (2,85\u00a0сек.). В файле сохранено то, что удалось прочитать."));

  drive->failReadsFrom(50);  // nothing at all can be read
  const CaptureOutcome none = captureTrackToFile(0, 1, out());
  EXPECT_EQ(none.status, CaptureStatus::ShortRead);
  EXPECT_EQ(none.bytesRead, 0);
  // The file is still made, with its header and no samples.
  EXPECT_EQ(readFileBytes(out()).size(), 44);
}

TEST_F(Capture, AFullDiskLeavesTheEarlierFileAsItWas) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(588 * 100, 1000)}}));
  ASSERT_EQ(captureTrackToFile(0, 0, out()).status, CaptureStatus::Done);
  const QByteArray before = readFileBytes(out());
  try {
    // Set only after the first capture has succeeded. The track needs 235200 bytes for its samples
    // alone, so the second capture must fail partway.
    const FileSizeLimit full(10000);
    captureTrackToFile(0, 0, out());
    ADD_FAILURE() << "no error raised";
  } catch (const EFileError& e) {
    // The file by its own name, and why.
    EXPECT_EQ(QString::fromUtf8(e.what()),
              QStringLiteral("Ошибка записи в файл «%1»: файл больше, чем позволяет система")
                  .arg(nativePath(out())))
        << e.what();
  }
  // Compared byte for byte: a capture that fails must not have touched the earlier file, so
  // samples may not go straight into it.
  EXPECT_EQ(readFileBytes(out()), before);
  EXPECT_EQ(folderEntries(QFileInfo(out()).path()), QStringList{QFileInfo(out()).fileName()})
      << "no part file left";
}

// Parent folders are not created on demand, and the failure comes as an exception, not as a
// status.
TEST_F(Capture, FileThatCannotBeCreatedRaises) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(588 * 10, 1000)}}));
  EXPECT_THROW(captureTrackToFile(0, 0, out("missing/folder/t.wav")), EFileError);
}

}  // namespace

TEST_F(Capture, SectorsTheDriveCouldNotReadExactlyAreReported) {
  auto drive = std::make_shared<ScriptedDrive>();
  drive->insertDisc({300});
  drive->pcm = knownTrack();
  drive->damageSectors(100, 30);  // a scratch: paranoia gave up on 30 sectors
  CdDrives::set({drive});
  const CaptureOutcome o = captureTrackToFile(0, 0, out());
  // Unlike ShortRead, the length is complete and only the accuracy is in doubt. 30 sectors at 75 a
  // second make the 0.40 s of the message.
  EXPECT_EQ(o.status, CaptureStatus::Damaged);
  EXPECT_EQ(o.bytesRead, 300 * 2352) << "the whole track is in the file";
  EXPECT_EQ(o.damagedSectors, 30u);
  EXPECT_EQ(
      captureMessage(o, 0, QLocale(QLocale::Russian, QLocale::Russia)),
      QStringLiteral("Дорожка 01 прочитана с ошибками: 30\u00a0сект. (0,40\u00a0сек.) не удалось "
                     "прочитать точно, возможно, диск поцарапан. Файл записан целиком, но "
                     "в этих местах возможны щелчки."));
}

// Read quality: sectors read exactly of the sector reads made, rounded down so that only a
// clean read shows 100 %.
TEST_F(Capture, ReadQualityIsTheShareOfSectorsReadExactly) {
  const QLocale ru(QLocale::Russian, QLocale::Russia);
  const struct {
    int damaged;     // sectors from 100 on read as damaged
    int failFrom;    // reads fail from this sector on; -1 never
    const char* ru;  // the quality as the report shows it
  } cases[] = {
      {0, -1, "100,0\u00a0%"},
      {30, -1, "90,0\u00a0%"},
      {1, -1, "99,6\u00a0%"},  // 299 of 300: 99.67 rounded down
      {0, 0, "0,0\u00a0%"},    // not one sector read
  };
  for (const auto& r : cases) {
    SCOPED_TRACE(r.ru);
    auto drive = std::make_shared<ScriptedDrive>();
    drive->insertDisc({300});
    drive->pcm = knownTrack();
    drive->damageSectors(100, r.damaged);
    drive->failReadsFrom(r.failFrom);
    CdDrives::set({drive});
    const ReadQuality q = readQualityOf(readTrack(0, 0));
    // Failed reads count too: in the last row not one sector comes back, yet 300 were tried, which
    // gives 0 % rather than the dash for nothing read.
    EXPECT_EQ(q.sectorReads, 300);
    EXPECT_EQ(readQualityText(q, ru), QString::fromUtf8(r.ru));
  }
  // Without any read there is no share to work out, hence a dash and not a percentage.
  EXPECT_EQ(readQualityText({}, ru), QStringLiteral("—")) << "nothing read";
  // 199999 of 200000 is 99.9995 %, which rounding to nearest would show as 100,0.
  EXPECT_EQ(readQualityText({200000, 199999}, ru), QStringLiteral("99,9\u00a0%"));
}
