// The AccurateRip lookup: the database file's reader, and whole lookups from a loopback
// server that serves files the tests build.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "cddb/AccurateRip.h"
#include "support/AccurateRipServer.h"

namespace {

// The two discs differ only in the last digit of the first id, so a reader that compared less than
// the whole id would confuse them.
const AccurateRipDiscId kDisc{3, 0x0001b1c2, 0x0004d5e6, 0x1f02a203};
const AccurateRipDiscId kOtherDisc{3, 0x0001b1c3, 0x0004d5e6, 0x1f02a203};
// Each track's v1 and v2 as captured.
const TrackChecksums kSums[] = {
    {0, 0x11111111, 0x21111111}, {0, 0x12222222, 0x22222222}, {0, 0x13333333, 0x23333333}};

TEST(AccurateRip, UrlNamesTheDiscByItsIds) {
  // The three folders are the last three hex digits of the first id, last one first: 0001b1c2
  // gives 2/c/1. The track count is padded to three digits.
  EXPECT_EQ(accurateRipUrl(QStringLiteral("http://www.accuraterip.com/"), kDisc),
            "http://www.accuraterip.com/accuraterip/2/c/1/dBAR-003-0001b1c2-0004d5e6-1f02a203.bin");
  AccurateRipDiscId back;
  ASSERT_TRUE(accurateRipDiscIdFromText(kDisc.text(), back));
  EXPECT_EQ(back.text(), kDisc.text());
  EXPECT_FALSE(accurateRipDiscIdFromText(QString(), back));
}

TEST(AccurateRip, FileReaderTakesOnlyWholeBlocksOfThisDisc) {
  const QByteArray mine = databaseBlock(kDisc, {{5, 1}, {6, 2}, {7, 3}});
  const QByteArray other = databaseBlock(kOtherDisc, {{9, 1}, {9, 2}, {9, 3}});
  // The ids are those of kDisc and only the track count differs, so the count must be compared as
  // well.
  const QByteArray twoTracks =
      databaseBlock({2, kDisc.id1, kDisc.id2, kDisc.id3}, {{9, 1}, {9, 2}});
  // A block is a 13-byte header, the track count and three ids, followed by 9 bytes per track: 40
  // bytes for three tracks. Cutting at 20 therefore ends inside the first entry and cutting at 5
  // inside the ids. A count of 0xff would need 13 + 255 * 9 = 2308 bytes, far more than the 41
  // given. Whole blocks before a cut are kept, and the fault is set beside them.
  struct Case {
    const char* name;
    QByteArray bytes;
    size_t pressings;
    const char* fault;
  } cases[] = {
      {"one block", mine, 1, ""},
      {"blocks of other discs skipped", other + mine + twoTracks + mine, 2, ""},
      {"empty", QByteArray(), 0, ""},
      {"another disc only", other, 0, "файл базы не для этого диска"},
      {"cut in an entry", mine + mine.left(20), 1, "файл базы обрезан"},
      {"cut in a header", mine + mine.left(5), 1, "файл базы обрезан"},
      {"a count beyond the bytes", QByteArray(1, '\xff') + mine, 0, "файл базы обрезан"},
  };
  for (const Case& c : cases) {
    const AccurateRipFile f = parseAccurateRipFile(c.bytes, kDisc);
    EXPECT_EQ(f.pressings.size(), c.pressings) << c.name;
    EXPECT_EQ(f.fault, QString::fromUtf8(c.fault)) << c.name;
  }
  const AccurateRipFile f = parseAccurateRipFile(mine, kDisc);
  ASSERT_EQ(f.pressings[0].tracks.size(), 3u);
  EXPECT_EQ(f.pressings[0].tracks[2].confidence, 7);
  EXPECT_EQ(f.pressings[0].tracks[2].checksum, 3u);
}

class AccurateRipLookupTest : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running.
  void SetUp() override {
    if (!server.start()) GTEST_SKIP() << "the loopback server does not start";
  }
  // The report texts of the three tracks after a lookup.
  QStringList verdicts(const HttpTimeLimits& limits = {}) {
    // Each call is a complete lookup over HTTP; its one result is then matched against the
    // checksums of the three tracks in turn.
    const AccurateRipLookup lookup = lookupAccurateRip(server.url(), kDisc, {}, limits);
    QStringList texts;
    for (int t = 0; t < 3; ++t)
      texts << accurateRipVerdictText(matchAccurateRip(lookup, t, kSums[t]));
    return texts;
  }
  // The fixture is built anew for each test, so a server starts with no files from the test
  // before.
  AccurateRipServer server;
};

TEST_F(AccurateRipLookupTest, VerdictsFromTheServersFile) {
  // With two pressings each track is judged by itself. The first matches the pressing of
  // confidence 40, the second only the one of confidence 3, and the third neither, so it reports
  // the highest confidence, 40. The block with 200 holds matching checksums but belongs to another
  // disc and must not count.
  struct Case {
    const char* name;
    QByteArray file;
    QStringList expected;
  } cases[] = {
      {"all accurate, by v1 or v2",
       databaseBlock(kDisc, {{12, 0x11111111}, {12, 0x22222222}, {11, 0x13333333}}),
       {"совпадает (достоверность 12)", "совпадает (достоверность 12)",
        "совпадает (достоверность 11)"}},
      {"one track mismatching",
       databaseBlock(kDisc, {{12, 0x11111111}, {12, 0x99999999}, {12, 0x23333333}}),
       {"совпадает (достоверность 12)", "не совпадает (в базе: достоверность до 12)",
        "совпадает (достоверность 12)"}},
      {"two pressings: the matching one's confidence",
       databaseBlock(kDisc, {{40, 0x11111111}, {40, 0x77777777}, {40, 0x77777777}}) +
           databaseBlock(kDisc, {{3, 0x66666666}, {3, 0x22222222}, {3, 0x66666666}}) +
           databaseBlock(kOtherDisc, {{200, 0x11111111}, {200, 0x22222222}, {200, 0x13333333}}),
       {"совпадает (достоверность 40)", "совпадает (достоверность 3)",
        "не совпадает (в базе: достоверность до 40)"}},
      {"a file for another disc",
       databaseBlock(kOtherDisc, {{200, 0x11111111}, {200, 0x22222222}, {200, 0x13333333}}),
       QStringList(3, "не проверялась (файл базы не для этого диска)")},
  };
  for (const Case& c : cases) {
    server.serve(kDisc, c.file);
    EXPECT_EQ(verdicts(), c.expected) << c.name;
  }
}

// The fixed words a file's provenance tag carries: the version that matched, when known.
TEST(AccurateRipMatch, ProvenanceWordsNameTheVersionThatMatched) {
  AccurateRipVerdict v;
  v.kind = AccurateRipVerdict::Accurate;
  v.confidence = 12;
  // The version has not been set yet, so the words name none.
  EXPECT_EQ(accurateRipVerdictWords(v), QStringLiteral("accurate (confidence 12)"));
  v.version = 2;
  EXPECT_EQ(accurateRipVerdictWords(v), QStringLiteral("v2 accurate (confidence 12)"));
  // The version is still 2 here, yet the words for a mismatch leave it out.
  v.kind = AccurateRipVerdict::Mismatch;
  v.confidence = 9;
  EXPECT_EQ(accurateRipVerdictWords(v), QStringLiteral("mismatch (confidence up to 9)"));
}

// Real database files hold empty slots (confidence 0, checksum 0) among the real entries of
// several pressings; silent audio sums to 0 and a drive handing back zeros does too.
TEST(AccurateRipMatch, EmptySlotsAndSilenceProveNothing) {
  const AccurateRipDiscId disc{5, 0x0005e1a4, 0x002c8d41, 0x3c0c6b05};
  // The lookup is filled in by hand, so these cases test the matching alone, without a server.
  AccurateRipLookup lookup;
  lookup.kind = AccurateRipLookup::Found;
  lookup.file = parseAccurateRipFile(
      databaseBlock(disc, {{14, 0x5d1e2c4a}, {0, 0}, {14, 0x9b3f0e11}, {0, 0}, {0, 0}}) +
          databaseBlock(disc, {{3, 0x70a4c2e9}, {0, 0}, {2, 0x1c88d3f0}, {9, 0x26e1b5a7}, {0, 0}}) +
          databaseBlock(disc, {{1, 0x11aa22bb}, {0, 0}, {0, 0}, {0, 0}, {5, 0}}),
      disc);
  ASSERT_EQ(lookup.file.pressings.size(), 3u);
  // Silence means that both v1 and v2 are 0, and it is decided even where the database has real
  // entries. With v1 of 0 but v2 of 0x77 the track is not silent; its only entry with a confidence
  // has checksum 0, which must not match, so the track counts as missing. For the mismatch on
  // track 2 the confidences are 14, 2 and 0, and 14 is reported.
  const struct {
    const char* name;
    int track;
    TrackChecksums sums;
    const char* text;
    int confidence;
  } cases[] = {
      {"v2 matches the second pressing",
       0,
       {0, 0x12345678, 0x70a4c2e9},
       "совпадает (достоверность 3)",
       3},
      {"silence beside empty slots", 1, {0x5e8b1c33, 0, 0}, "тишина — не проверяется", 0},
      {"silence where real entries are", 2, {0x5e8b1c33, 0, 0}, "тишина — не проверяется", 0},
      {"a mismatch gives the highest confidence there is",
       2,
       {0, 0x1, 0x2},
       "не совпадает (в базе: достоверность до 14)",
       14},
      {"v1 of 0 against an entry of checksum 0", 4, {0, 0, 0x77}, "дорожки нет в базе", 0},
      {"only empty slots for the track", 1, {0, 0x5, 0x6}, "дорожки нет в базе", 0},
  };
  for (const auto& c : cases) {
    const AccurateRipVerdict v = matchAccurateRip(lookup, c.track, c.sums);
    EXPECT_EQ(accurateRipVerdictText(v), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(v.confidence, c.confidence) << c.name;
  }
}

TEST_F(AccurateRipLookupTest, MissingCutAndSilentRepliesAreNeverAccurate) {
  // Nothing has been served yet, so the server has no file for this disc.
  EXPECT_EQ(verdicts(), QStringList(3, "диска нет в базе")) << "404";

  const QByteArray good =
      databaseBlock(kDisc, {{12, 0x11111111}, {12, 0x22222222}, {12, 0x13333333}});
  // 30 bytes hold the header, one whole entry and 8 of the 9 bytes of the second; even the first
  // track, whose entry is complete and would match, is not judged.
  server.serve(kDisc, good.left(30));
  EXPECT_EQ(verdicts(), QStringList(3, "не проверялась (файл базы обрезан)")) << "a short file";

  server.serve(kDisc, good, AccurateRipServer::Cut);
  const QStringList cut = verdicts();
  // Only the start is compared, because the rest is the detail of the network error.
  EXPECT_TRUE(cut[0].startsWith("не проверялась (ошибка сервера: ")) << cut[0].toStdString();

  server.serve(kDisc, good, AccurateRipServer::Stall);
  QElapsedTimer timer;
  timer.start();
  // The short limits replace the defaults, and the bound below shows that a silent server cannot
  // hold the lookup up for long.
  EXPECT_EQ(verdicts({2, 1, 3}), QStringList(3, "не проверялась (нет связи)")) << "no answer";
  EXPECT_LT(timer.elapsed(), 10000);
}

}  // namespace
