// A captured track's CRC-32 and AccurateRip checksums: against zlib over the whole track, for
// any split into blocks, and against Debian's accuraterip-checksum (whipper) over the WAVE
// files the capture writes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <random>

#include "cd/TrackCapture.h"
#include "support/TestFiles.h"

namespace {

// Random samples over the whole 16-bit range, so that products fill all 64 bits.
QByteArray noisePcm(int frames, unsigned seed) {
  std::mt19937 random(seed);
  return makePcm(frames, [&](int, int) { return static_cast<int16_t>(random()); });
}

TrackChecksums measured(const QByteArray& pcm, bool first, bool last, qsizetype block) {
  ChecksumMeter m(pcm.size() / 4, first, last);
  for (qsizetype at = 0; at < pcm.size(); at += block)
    m.measure(reinterpret_cast<const uint8_t*>(pcm.constData()) + at,
              static_cast<size_t>(std::min(block, pcm.size() - at)));
  return m.checksums();
}

TEST(ChecksumMeter, AnyBlockSplitGivesTheWholeTracksSums) {
  const QByteArray pcm = noisePcm(588 * 12 + 3, 5);
  const auto crc = static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(pcm.constData()), static_cast<uInt>(pcm.size())));
  for (bool first : {false, true})
    for (bool last : {false, true}) {
      const TrackChecksums whole = measured(pcm, first, last, pcm.size());
      EXPECT_EQ(whole.crc, crc);
      // Blocks that split frames, SIMD steps and the skipped edges anywhere.
      for (qsizetype block : {1, 3, 6, 17, 4 * 2939 + 2, 100000})
        EXPECT_EQ(measured(pcm, first, last, block), whole)
            << "first " << first << " last " << last << " block " << block;
    }
}

// What accuraterip-checksum says of a WAVE file: v1 or v2 of track number of total.
uint32_t whipperSum(const QString& program, const QString& wav, bool v1, int number, int total) {
  QStringList args;
  if (v1) args << QStringLiteral("--accuraterip-v1");
  args << wav << QString::number(number) << QString::number(total);
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return 0;
  bool ok = false;
  const uint32_t sum = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toUInt(&ok, 16);
  EXPECT_TRUE(ok) << "accuraterip-checksum: " << p.readAllStandardError().toStdString();
  return sum;
}

TEST(CaptureChecksums, AgreeWithAnIndependentImplementation) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("accuraterip-checksum"));
  if (program.isEmpty()) GTEST_SKIP() << "accuraterip-checksum (Debian whipper) not installed";
  // The disc's first, a middle, a short (4 sectors) and its last track, then a disc whose
  // last track is that short, and a disc of one track, which is first and last at once; data
  // tracks after the audio do not count.
  const std::vector<std::vector<DiscImageTrack>> discs = {
      {{true, noisePcm(588 * 40, 1)},
       {true, noisePcm(588 * 30, 2)},
       {true, noisePcm(588 * 4, 3)},
       {true, noisePcm(588 * 25, 4)}},
      {{true, noisePcm(588 * 20, 5)}, {true, noisePcm(588 * 3, 6)}},
      {{true, noisePcm(588 * 11, 7)}, {false, QByteArray(2352 * 4, 'D')}},
  };
  QTemporaryDir dir;
  for (size_t d = 0; d < discs.size(); ++d) {
    TestDisc disc;
    ASSERT_TRUE(disc.make(discs[d]));
    const int total = static_cast<int>(std::count_if(
        discs[d].begin(), discs[d].end(), [](const DiscImageTrack& t) { return t.audio; }));
    for (int t = 0; t < total; ++t) {
      const QString wav = dir.filePath(QStringLiteral("%1-%2.wav").arg(d).arg(t));
      const CaptureOutcome o = captureTrackToFile(0, t, wav);
      ASSERT_EQ(o.status, CaptureStatus::Done);
      const QByteArray& pcm = discs[d][t].bytes;
      const TrackChecksums& sums = o.result.Checksums;
      EXPECT_EQ(sums.crc, measured(pcm, false, false, pcm.size()).crc);
      if (t + 1 == total && pcm.size() / 4 <= kAccurateRipSkipFrames) {
        // A last track too short for its skipped end has no counted frame. (The tool's
        // unsigned arithmetic wraps there and counts every frame; no real disc has such a
        // track, as tracks last at least 4 seconds.)
        EXPECT_EQ(sums.v1, 0u);
        EXPECT_EQ(sums.v2, 0u);
        continue;
      }
      EXPECT_EQ(sums.v1, whipperSum(program, wav, true, t + 1, total))
          << "disc " << d << " track " << t + 1;
      EXPECT_EQ(sums.v2, whipperSum(program, wav, false, t + 1, total))
          << "disc " << d << " track " << t + 1;
    }
  }
}

}  // namespace

namespace {

// A drive with read offset k delivers the disc's sample j as its sample j + k: an image of
// such a drive's reading holds every sample k samples later (k < 0: earlier), silence filling.
TEST(CaptureChecksums, TheReadOffsetIsUndoneAcrossTrackBoundaries) {
  // Three tracks, silent at the disc's very edges (where a drive reads nothing).
  const int sectors[] = {12, 9, 14};
  std::vector<QByteArray> tracks;
  QByteArray disc;
  for (int t = 0; t < 3; ++t) {
    tracks.push_back(noisePcm(588 * sectors[t], 20 + t));
    disc += tracks.back();
  }
  disc.replace(0, 200, QByteArray(200, '\0'));
  disc.replace(disc.size() - 200, 200, QByteArray(200, '\0'));
  for (int t = 0, at = 0; t < 3; at += tracks[t].size(), ++t)
    tracks[t] = disc.mid(at, tracks[t].size());

  QTemporaryDir dir;
  for (int k : {6, -30}) {
    const QByteArray read = k > 0 ? QByteArray(4 * k, '\0') + disc.left(disc.size() - 4 * k)
                                  : disc.mid(-4 * k) + QByteArray(-4 * k, '\0');
    std::vector<DiscImageTrack> image;
    for (int t = 0, at = 0; t < 3; at += tracks[t].size(), ++t)
      image.push_back({true, read.mid(at, tracks[t].size())});
    image.push_back({false, QByteArray(2352 * 4, 'D')});
    TestDisc drive;
    ASSERT_TRUE(drive.make(image));
    for (int t = 0; t < 3; ++t) {
      const TrackChecksums truth = measured(tracks[t], t == 0, t == 2, tracks[t].size());
      const QString wav = dir.filePath(QStringLiteral("t.wav"));
      const CaptureOutcome corrected = captureTrackToFile(0, t, wav, {}, k);
      ASSERT_EQ(corrected.status, CaptureStatus::Done);
      EXPECT_EQ(corrected.result.Checksums, truth) << "offset " << k << " track " << t + 1;
      EXPECT_TRUE(readFileBytes(wav).mid(44) == tracks[t]) << "offset " << k << " track " << t + 1;
      const CaptureOutcome uncorrected = captureTrackToFile(0, t, wav);
      EXPECT_NE(uncorrected.result.Checksums.v1, truth.v1);
      EXPECT_NE(uncorrected.result.Checksums.v2, truth.v2);
    }
  }
}

}  // namespace
