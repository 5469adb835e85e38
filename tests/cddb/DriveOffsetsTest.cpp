// The list of drives' read offsets: its records read as plain data, a drive found in it, and
// the kept copy fetched, refreshed and never replaced by a list that does not read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/AppPaths.h"
#include "cddb/DriveOffsets.h"
#include "support/AccurateRipServer.h"
#include "support/TestFiles.h"

namespace {

// A bad record costs just itself: the good ones before it are still read, and the list as a whole
// reports no fault.
TEST(DriveOffsets, RecordsAreReadAndBadOnesPassedOver) {
  // The name splits at the dash into vendor and model. Padding blanks are trimmed, and a name that
  // begins with the dash has an empty vendor.
  const QByteArray good = driveOffsetRecord(6, "TEAC    - CD-W552E  ", 12) +
                          driveOffsetRecord(-30, "- DVD-ROM SD-M1612", 255);
  // Four bad records follow: a control byte, a byte outside ASCII, an offset too far out and a
  // name without the dash. The first name is written as two literals because A and C are hex
  // digits and would otherwise be taken into the \x01 escape.
  const DriveOffsetList list = parseDriveOffsets(good +
                                                 driveOffsetRecord(6,
                                                                   "TE\x01"
                                                                   "AC - X",
                                                                   1) +
                                                 driveOffsetRecord(6, "TEAC - \xff", 1) +
                                                 driveOffsetRecord(9999, "ACME - FAR", 1) +
                                                 driveOffsetRecord(6, "NO DASH", 1));
  EXPECT_EQ(list.fault, QString());
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[0].vendor, "TEAC");
  EXPECT_EQ(list.entries[0].model, "CD-W552E");
  EXPECT_EQ(list.entries[0].offset, 6);
  EXPECT_EQ(list.entries[0].submissions, 12);
  EXPECT_EQ(list.entries[1].vendor, QString());
  EXPECT_EQ(list.entries[1].model, "DVD-ROM SD-M1612");
  EXPECT_EQ(list.entries[1].offset, -30);
  // A positive offset is written with its plus sign.
  EXPECT_EQ(listedOffsetText(list.entries[0]), "Смещение в списке AccurateRip: +6 (отправок: 12)");

  // These faults concern the whole list. A record takes 69 bytes, so a length that is no multiple
  // of it means a cut list, while three full records of rubbish, or no bytes, mean a list without
  // drives.
  const struct {
    QByteArray bytes;
    const char* fault;
  } faults[] = {
      {good.left(good.size() - 1), "список смещений приводов обрезан"},
      {QByteArray(69 * 3, '\xee'), "в списке смещений приводов нет ни одного привода"},
      {QByteArray(), "в списке смещений приводов нет ни одного привода"},
  };
  // A cut list yields no entries, not even the whole record in front of the cut.
  for (const auto& f : faults) {
    const DriveOffsetList bad = parseDriveOffsets(f.bytes);
    EXPECT_TRUE(bad.entries.empty());
    EXPECT_EQ(bad.fault, QString::fromUtf8(f.fault));
  }
}

// The case and the number of blanks do not matter, and a revision may follow the model. The model
// must end where a word ends, so CD-W552EX does not match CD-W552E, and a vendor alone matches
// nothing.
TEST(DriveOffsets, ADriveIsFoundByVendorAndModelWhateverItsRevisionAndCase) {
  const DriveOffsetList list = parseDriveOffsets(driveOffsetRecord(6, "TEAC - CD-W552E", 12) +
                                                 driveOffsetRecord(-30, "- DVD-ROM SD-M1612", 3));
  const struct {
    const char* description;
    int offset;  // 0: not found
  } cases[] = {
      {"TEAC CD-W552E 1.0A", 6},   {"teac  cd-w552e", 6}, {"TEAC CD-W552EX 1.0A", 0},
      {"DVD-ROM SD-M1612 1", -30}, {"TEAC", 0},           {"", 0},
  };
  for (const auto& c : cases) {
    // Null means that no entry matches. Both listed offsets differ from 0, so 0 can stand for null
    // in the comparison.
    const DriveOffsetEntry* e = findDriveOffset(list, QString::fromLatin1(c.description));
    EXPECT_EQ(e ? e->offset : 0, c.offset) << c.description;
  }
}

class DriveOffsetsCache : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server.start()) GTEST_SKIP() << "the loopback server does not start";
    // The kept list lies beside the settings file, so this line also moves DriveOffsets.bin into
    // the temporary directory.
    AppPaths::setSettingsFile(dir.filePath(QStringLiteral("velkor.ini")));
    check.settings.server = server.url() + u'/';
  }
  // The settings path is shared by the whole process and must not go on naming a directory that is
  // about to be removed.
  void TearDown() override { AppPaths::setSettingsFile({}); }
  QString kept() const { return dir.filePath(QStringLiteral("DriveOffsets.bin")); }
  QTemporaryDir dir;
  AccurateRipServer server;
  AccurateRipCheck check;
  const QByteArray list = driveOffsetRecord(6, "TEAC - CD-W552E", 12);
};

TEST_F(DriveOffsetsCache, FetchedOnceAndKeptWhileFresh) {
  // A list that was never fetched is reported as a fault and not as an empty list.
  EXPECT_FALSE(cachedDriveOffsets().fault.isEmpty()) << "none kept yet";
  server.serveDriveOffsets(list);
  DriveOffsetsUpdate u = updateDriveOffsets(check);
  EXPECT_EQ(u.fault, QString());
  ASSERT_EQ(u.list.entries.size(), 1u);
  EXPECT_EQ(readFileBytes(kept()), list);
  // A fresh copy serves without asking the server; an old one is fetched again.
  server.serveDriveOffsets(list + driveOffsetRecord(667, "PLEXTOR - PX-716A", 9));
  // The server now has two drives, so the count tells the source: 1 is the kept copy, 2 a new
  // fetch.
  EXPECT_EQ(updateDriveOffsets(check).list.entries.size(), 1u);
  // Dates the file 31 days back, past the age up to which a copy is served without asking.
  ASSERT_TRUE(setModifiedIn(kept(), -31 * 86400));
  EXPECT_EQ(updateDriveOffsets(check).list.entries.size(), 2u);
  EXPECT_EQ(cachedDriveOffsets().entries.size(), 2u);
}

TEST_F(DriveOffsetsCache, ACutHostileOrMissingListNeverReplacesTheKeptOne) {
  server.serveDriveOffsets(list);
  ASSERT_EQ(updateDriveOffsets(check).fault, QString());
  const struct {
    QByteArray bytes;
    AccurateRipServer::Reply reply;
    // Null where the wording comes from the network exchange; then just the common beginning of
    // the text is checked.
    const char* fault;
  } cases[] = {
      {list + list.left(10), AccurateRipServer::Whole,
       "список смещений приводов AccurateRip не получен: список смещений приводов обрезан"},
      {QByteArray(69, '\x01'), AccurateRipServer::Whole,
       "список смещений приводов AccurateRip не получен: в списке смещений приводов нет ни "
       "одного привода"},
      {list, AccurateRipServer::Cut, nullptr},  // a reply cut short: the exchange's own words
  };
  for (const auto& c : cases) {
    // The copy has to be old again in each round, or it would be served without the bad reply
    // being fetched.
    ASSERT_TRUE(setModifiedIn(kept(), -31 * 86400));
    server.serveDriveOffsets(c.bytes, c.reply);
    const DriveOffsetsUpdate u = updateDriveOffsets(check);
    if (c.fault) {
      EXPECT_EQ(u.fault, QString::fromUtf8(c.fault));
    }
    EXPECT_TRUE(u.fault.startsWith("список смещений приводов AccurateRip не получен: "))
        << u.fault.toStdString();
    // A failed refresh returns both a fault and a usable list, so a fault alone does not mean that
    // there are no entries.
    EXPECT_EQ(u.list.entries.size(), 1u) << "the kept list serves";
    EXPECT_EQ(readFileBytes(kept()), list);
  }
}

TEST_F(DriveOffsetsCache, TheKeptListIsWrittenAsAFileOfItsOwnNeverThroughALink) {
  const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
  // Writing through the link would overwrite this text, which is how the test would notice.
  ASSERT_TRUE(writeFileBytes(elsewhere, "untouched"));
  ASSERT_TRUE(QFile::link(elsewhere, kept()));
  server.serveDriveOffsets(list);
  // A link at the name is no kept list: the list is fetched, and replaces the link itself.
  EXPECT_EQ(updateDriveOffsets(check).fault, QString());
  EXPECT_EQ(readFileBytes(elsewhere), "untouched");
  EXPECT_FALSE(QFileInfo(kept()).isSymLink());
  EXPECT_EQ(readFileBytes(kept()), list);
}

}  // namespace
