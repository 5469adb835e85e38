// velkor-cli offset find against a loopback AccurateRip server holding the disc's checksums.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "base/IniFile.h"
#include "cd/BASSCD.h"
#include "cd/DiscImage.h"
#include "cd/ReadOffset.h"
#include "cddb/AccurateRip.h"
#include "cli/CliRunner.h"
#include "support/AccurateRipServer.h"
#include "support/ShownText.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

namespace {

// The image holds its audio shifted by 667 samples, while the checksums are those of the unshifted
// tracks, so they match only when the disc is read with that offset.
class CliOffset : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server.start()) GTEST_SKIP() << "the loopback server does not start";
    std::vector<QByteArray> tracks;
    // 588 samples make one CD sector, so each track is 20 sectors or 11760 samples long. The
    // second argument differs so that the tracks don't sound alike.
    for (int t = 0; t < 2; ++t) tracks.push_back(musicPcm(588 * 20, 3 + t));
    std::vector<DiscImageTrack> image;
    for (const QByteArray& t : tracks) image.push_back({true, t});
    ASSERT_TRUE(disc.make(shiftedDiscAudio(image, 667)));
    // An image drive's name is also its settings section: the same in every language.
    drive = "Образ диска " + QFileInfo(disc.cuePath).fileName();
    ASSERT_TRUE(accurateRipDiscIdFromText(BASS_CD_GetID(0, BASS_CDID_ACCURATERIP), id));
    // Only prepared here: each test hands the entries to the server itself, and so can change them
    // first or leave the disc unknown.
    for (const TrackChecksums& s : discChecksums(tracks)) entries.push_back({5, s.v2});
    ASSERT_TRUE(writeFileBytes(settings, "[AccurateRip]\nServer=" + server.url().toUtf8() + "\n"));
  }
  CliResult find(const QStringList& more = {}) {
    return runCli(QStringList{"offset", "find", "--image", disc.cuePath, "--settings", settings} +
                  more);
  }
  AccurateRipServer server;
  TestDisc disc;
  AccurateRipDiscId id;
  std::vector<DatabaseTrack> entries;
  // Uses disc, so it must stay declared after it: members are initialised in the order of their
  // declaration.
  QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
  QString drive;  // the image's description, as the settings file names its section
};

TEST_F(CliOffset, FindsTheOffsetAndSavesItWhenAsked) {
  server.serve(id, databaseBlock(id, entries));
  const CliResult shown = find();
  EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
  EXPECT_EQ(shown.out,
            tx("Смещение чтения: %1 (AccurateRip подтвердил дорожек: %2 из %3)")
                    .arg(QStringLiteral("+667"))
                    .arg(2)
                    .arg(2) +
                u'\n' +
                tx("Сохранить его для привода: добавьте --save или впишите в файл настроек "
                   "[Drive %1] ReadOffset=%2")
                    .arg(drive)
                    .arg(667) +
                u'\n');
  // An offset that was never saved reads as 0, so this shows that a search without --save leaves
  // the settings alone.
  EXPECT_EQ(readDriveOffset(IniFile(settings), drive), 0) << "kept only when asked";

  const CliResult saved = find({"--save"});
  EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
  EXPECT_TRUE(saved.out.endsWith(
      tx("Записано в файл настроек: [Drive %1] ReadOffset=%2").arg(drive).arg(667) + u'\n'))
      << saved.out.toStdString();
  EXPECT_EQ(readDriveOffset(IniFile(settings), drive), 667);
  // The saved offset is the one verify then reads the disc with.
  EXPECT_EQ(runCli({"verify", "--image", disc.cuePath, "--settings", settings, "-q"}).exitCode, 0);
}

// The searches here ask for --save, so they also show that a failed search stores nothing.
TEST_F(CliOffset, NoConfirmationOrAnUnknownDiscExitsWith1) {
  // Nothing has been served yet, so the server doesn't know the disc.
  const CliResult unknown = find({"--save"});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_EQ(unknown.out, QString());
  // The server has no list of drives' offsets either: told, and the search goes on.
  EXPECT_EQ(unknown.err,
            "velkor-cli: " +
                tx("список смещений приводов AccurateRip не получен: %1")
                    .arg(tx("ошибка сервера: %1").arg(404)) +
                "\nvelkor-cli: " +
                tx("Диска нет в базе AccurateRip: смещение ищется по диску, который в ней есть") +
                u'\n');
  // One flipped bit means the second track can't match at the true offset. The first still does,
  // but a single confirmed track isn't enough to accept an offset.
  entries[1].checksum ^= 1;
  server.serve(id, databaseBlock(id, entries));
  const CliResult lone = find({"--save"});
  EXPECT_EQ(lone.exitCode, 1);
  const QString notFound =
      tx("Смещение не найдено: ни при одном смещении от %1 до %2 "
         "AccurateRip не подтвердил больше одной дорожки");
  // The message is cut before its first number, so the test doesn't depend on the range searched.
  EXPECT_TRUE(lone.err.contains(notFound.left(notFound.indexOf(QLatin1String("%1")))))
      << lone.err.toStdString();
  EXPECT_EQ(readDriveOffset(IniFile(settings), drive), 0);
  // Incomplete commands, and a search that is given an offset, are usage faults: 2, not the 1 of a
  // search that finds nothing.
  EXPECT_EQ(runCli({"offset"}).exitCode, 2);
  EXPECT_EQ(runCli({"offset", "find"}).exitCode, 2);
  EXPECT_EQ(runCli({"offset", "find", "--image", disc.cuePath, "--offset", "6"}).exitCode, 2);
}

}  // namespace
