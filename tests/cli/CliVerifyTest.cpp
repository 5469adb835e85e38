// velkor-cli verify and the AccurateRip check of velkor-cli rip, against a loopback server
// serving a database file built from the disc's own checksums.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTcpServer>
#include <chrono>

#include "base/Text1251.h"
#include "cd/BASSCD.h"
#include "cddb/AccurateRip.h"
#include "cli/CliRunner.h"
#include "support/AccurateRipServer.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

namespace {

// Counts 4 bytes to a frame, so pcm has to be 16-bit stereo. first and last mark the tracks that
// open and end the disc, because AccurateRip leaves the disc's outermost samples out of its sums.
TrackChecksums sumsOf(const QByteArray& pcm, bool first, bool last) {
  ChecksumMeter m(pcm.size() / 4, first, last);
  m.measure(reinterpret_cast<const uint8_t*>(pcm.constData()), static_cast<size_t>(pcm.size()));
  return m.checksums();
}

// Pads with zeros to 8 digits in upper case, so 0x1c88 gives 00001C88, as the rows print it.
QString hex8(uint32_t v) { return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')).toUpper(); }

// verify's summary on stderr.
QString summary(int accurate, int tracks, const char* database) {
  return QStringLiteral("velkor-cli: ") +
         tx("Точно: %1 из %2, AccurateRip: %3").arg(accurate).arg(tracks).arg(tx(database)) + u'\n';
}

// Each test gets a two-track image whose sound lies 6 samples late, a loopback server with nothing
// served yet, and settings naming that server. sums are those of the tracks before the delay, so
// the image matches them only when it is read with offset 6.
class CliVerify : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp before the image is made, and the test's body does not run.
    if (!server.start()) GTEST_SKIP() << "the loopback server does not start";
    // What the disc holds; an image of it read by a drive with read offset +6 holds every
    // sample 6 samples later.
    for (int t = 0; t < 2; ++t) tracks.push_back(sinePcm(588 * (40 + 10 * t), 5000 + 3000 * t));
    // The tracks are joined so that the delay below carries sound over the border between them, as
    // it would on a disc. They are 40 and 50 sectors of 588 frames.
    QByteArray all = tracks[0] + tracks[1];
    // Silences 10 frames at each end. The delay pushes the last 6 frames off the image, and these
    // have to be zeros: otherwise sound would be lost and the second track could not give its own
    // sums again.
    all.replace(0, 40, QByteArray(40, '\0'));
    all.replace(all.size() - 40, 40, QByteArray(40, '\0'));
    tracks[0] = all.left(tracks[0].size());
    tracks[1] = all.mid(tracks[0].size());
    // 24 bytes are 6 frames of 4 bytes. The last 6 frames of the first track now open the second.
    const QByteArray shifted = QByteArray(24, '\0') + all.left(all.size() - 24);
    ASSERT_TRUE(
        disc.make({{true, shifted.left(tracks[0].size())}, {true, shifted.mid(tracks[0].size())}}));
    // The ID is asked of drive 0, so it can be read only once the image has been made.
    ASSERT_TRUE(accurateRipDiscIdFromText(BASS_CD_GetID(0, BASS_CDID_ACCURATERIP), id));
    // Taken from the tracks as they were before the delay, not from what the image holds.
    sums = {sumsOf(tracks[0], true, false), sumsOf(tracks[1], false, true)};
    ASSERT_TRUE(writeFileBytes(settings, "[AccurateRip]\nServer=" + server.url().toUtf8() + "\n"));
  }
  // Passes no offset by itself: without --offset in more, the settings decide it.
  CliResult verify(const QStringList& more = {}) {
    return runCli(QStringList{"verify", "--image", disc.cuePath, "--settings", settings} + more);
  }
  AccurateRipServer server;
  TestDisc disc;
  std::vector<QByteArray> tracks;
  std::vector<TrackChecksums> sums;
  AccurateRipDiscId id;
  // Initialised from disc.dir, so it must stay declared after disc.
  QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
};

TEST_F(CliVerify, ExitCodesTellAccurateMismatchingAndUnknownDiscsApart) {
  // Each entry is a confidence and a sum. One track is served by its v2 and the other by its v1,
  // as a match with either counts as accurate.
  server.serve(id, databaseBlock(id, {{12, sums[0].v2}, {7, sums[1].v1}}));
  const CliResult accurate = verify({"--offset", "6"});
  EXPECT_EQ(accurate.exitCode, 0) << accurate.out.toStdString() << accurate.err.toStdString();
  EXPECT_EQ(accurate.out.split('\n', Qt::SkipEmptyParts),
            QStringList({"01\t" + hex8(sums[0].crc) + "\t" + hex8(sums[0].v1) + "\t" +
                             hex8(sums[0].v2) + "\taccurate\t12\t100.0",
                         "02\t" + hex8(sums[1].crc) + "\t" + hex8(sums[1].v1) + "\t" +
                             hex8(sums[1].v2) + "\taccurate\t7\t100.0"}))
      << "stdout holds the rows alone, the read quality last";
  EXPECT_EQ(accurate.err, summary(2, 2, "диск есть в базе"));
  const CliResult quiet = verify({"--offset", "6", "-q"});
  EXPECT_EQ(quiet.exitCode, 0);
  EXPECT_EQ(quiet.out, accurate.out);
  EXPECT_EQ(quiet.err, QString()) << "quiet: errors only";

  // Without the drive's offset (given, or kept for the drive in the settings) nothing matches.
  const CliResult unshifted = verify();
  EXPECT_EQ(unshifted.exitCode, 1);
  // A mismatch gives the highest confidence the database holds for the track.
  EXPECT_TRUE(unshifted.out.contains("\tmismatch\t12\t100.0\n")) << unshifted.out.toStdString();
  // The settings file is Windows-1251, as the program writes it.
  ASSERT_TRUE(writeFileBytes(
      settings, toCp1251("[AccurateRip]\nServer=" + server.url() + "\n[Drive Образ диска " +
                         QFileInfo(disc.cuePath).fileName() + "]\nReadOffset=6\n")));
  EXPECT_EQ(verify().exitCode, 0) << "the drive's own offset";
  // Saved as UTF-8 by an editor, the drive's section is not found: the offset is not taken,
  // and stderr says why.
  ASSERT_TRUE(
      writeFileBytes(settings, ("[AccurateRip]\nServer=" + server.url() + "\n[Drive Образ диска " +
                                QFileInfo(disc.cuePath).fileName() + "]\nReadOffset=6\n")
                                   .toUtf8()));
  const CliResult utf8 = verify();
  EXPECT_EQ(utf8.exitCode, 1);
  // The line named is 3: [AccurateRip] and Server= before it are plain ASCII, and the drive's
  // section holds the first Cyrillic letters.
  EXPECT_TRUE(utf8.err.startsWith(
      "velkor-cli: " +
      tx("Файл настроек %1 записан в кодировке UTF-8 (строка %2), а программа читает его в "
         "Windows-1251: такие разделы, ключи и значения не распознаются. Сохраните файл в "
         "кодировке Windows-1251.")
          .arg(settings)
          .arg(3)))
      << utf8.err.toStdString();

  // Flipping the lowest bit spoils the second track's only sum. The offset is given again because
  // the settings are still the UTF-8 ones, whose offset is not taken.
  server.serve(id, databaseBlock(id, {{12, sums[0].v2}, {7, sums[1].v1 ^ 1}}));
  EXPECT_EQ(verify({"--offset", "6"}).exitCode, 1) << "one track mismatching";
}

TEST_F(CliVerify, NotInTheDatabaseOrNoServerExitsWith4AndBadUsageWith2) {
  // Nothing has been served for this disc, so the server answers but does not know it.
  const CliResult missing = verify({"--offset", "6"});
  EXPECT_EQ(missing.exitCode, 4);
  EXPECT_TRUE(missing.out.contains("\tunknown\t0\t100.0\n"));
  EXPECT_TRUE(missing.err.endsWith("AccurateRip: " + tx("диска нет в базе") + u'\n'))
      << missing.err.toStdString();
  // Listening on port 0 takes a free port. Once it is closed again, its number is one where
  // nothing answers.
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const int port = closed.serverPort();
  closed.close();
  ASSERT_TRUE(writeFileBytes(
      settings, QStringLiteral("[AccurateRip]\nServer=http://127.0.0.1:%1\n").arg(port).toUtf8()));
  EXPECT_EQ(verify().exitCode, 4) << "no server";
  // The settings still name the closed port, yet the exit code is 2 and not 4: bad usage is told
  // ahead of a missing server.
  EXPECT_EQ(verify({"--offset", "x"}).exitCode, 2);
  EXPECT_EQ(verify({"--offset", "99999"}).exitCode, 2);
  EXPECT_EQ(runCli({"verify"}).exitCode, 2);
}

TEST_F(CliVerify, TheSpeedPacesTheReads) {
  // 90 sectors at 4x take 0.3 s at least (a lower bound only).
  const auto start = std::chrono::steady_clock::now();
  // The result is not looked at, only the time: 4x is 4 * 75 = 300 sectors a second, so 90 sectors
  // take 0.3 s.
  verify({"--speed", "4"});
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(299));
}

TEST_F(CliVerify, ARipWithAMismatchingTrackExitsWith1) {
  server.serve(id, databaseBlock(id, {{12, sums[0].v2}, {7, sums[1].v1 ^ 1}}));
  const CliResult r = runCli(ripArgs(disc.cuePath, disc.dir.filePath("out"),
                                     {"--settings", settings, "--offset", "6", "--no-mp3"}));
  EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
  // Both tracks are told with the same line. The matching one goes to stdout, the mismatching one
  // to stderr, wrapped as an error.
  const QString checked = tx("Дорожка %1: CRC %2, AccurateRip: %3");
  EXPECT_TRUE(r.out.contains(checked.arg(QStringLiteral("01"), hex8(sums[0].crc),
                                         tx("совпадает (достоверность %1)").arg(12))))
      << r.out.toStdString();
  EXPECT_TRUE(r.err.contains(
      tx("Ошибка: %1")
          .arg(checked.arg(QStringLiteral("02"), hex8(sums[1].crc),
                           tx("не совпадает (в базе: достоверность до %1)").arg(7)))))
      << r.err.toStdString();
  // The one error counted is the second track's mismatch; both tracks were still ripped and
  // checked.
  EXPECT_TRUE(r.out.endsWith(QStringLiteral("    ") + tx("Ошибок: %1").arg(1) + u'\n'));
}

// A silent track sums to 0, as do the empty slots of a real database file: it is never
// accurate, and not an error of a rip either.
TEST_F(CliVerify, ASilentTrackIsToldAndNeverCountedAccurate) {
  // Made from the tracks without the delay, so the runs below need no offset.
  TestDisc silent;
  ASSERT_TRUE(silent.make({{true, tracks[0]}, {true, QByteArray(tracks[1].size(), '\0')}}));
  AccurateRipDiscId silentId;
  ASSERT_TRUE(accurateRipDiscIdFromText(BASS_CD_GetID(0, BASS_CDID_ACCURATERIP), silentId));
  // The first block has an empty slot for the second track, whose 0 equals the silent track's sum:
  // comparing the numbers alone would call it accurate. The second block holds unrelated sums for
  // both tracks.
  server.serve(silentId, databaseBlock(silentId, {{12, sums[0].v1}, {0, 0}}) +
                             databaseBlock(silentId, {{3, 0x5d1e2c4a}, {2, 0x1c88d3f0}}));
  const CliResult r = runCli({"verify", "--image", silent.cuePath, "--settings", settings});
  // One track is accurate and the other cannot be checked, so the code is neither 0 (all accurate)
  // nor 1 (a mismatch).
  EXPECT_EQ(r.exitCode, 4) << r.out.toStdString();
  const QStringList rows = r.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 2) << r.out.toStdString();
  EXPECT_TRUE(rows[0].endsWith("\taccurate\t12\t100.0"));
  // Section 2 onwards skips the track number and the CRC. The confidence is 0, though the second
  // block has an entry of 2 for this track.
  EXPECT_EQ(rows[1].section('\t', 2), "00000000\t00000000\tsilent\t0\t100.0");
  EXPECT_EQ(r.err, summary(1, 2, "диск есть в базе"));

  // The same disc that gives verify a 4 lets a rip end with 0.
  const CliResult rip = runCli(
      ripArgs(silent.cuePath, silent.dir.filePath("out"), {"--settings", settings, "--no-mp3"}));
  EXPECT_EQ(rip.exitCode, 0) << rip.err.toStdString();
  EXPECT_TRUE(rip.out.contains(", AccurateRip: " + tx("тишина — не проверяется") + u'\n'))
      << rip.out.toStdString();
}

}  // namespace
