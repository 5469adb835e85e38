#include <gtest/gtest.h>

#include "cddb/DecodeFreeDB.h"

namespace {

QStringList entry(std::initializer_list<const char*> rows) {
  QStringList l;
  for (const char* r : rows) l << QString::fromUtf8(r);
  return l;
}

TEST(DecodeFreeDB, ReadReplyNeedsCode210AndASecondLine) {
  EXPECT_TRUE(IsReadReply(entry({"210 rock 1 entry", "."})));
  EXPECT_TRUE(IsReadReply(entry({"2100", "x"})));
  EXPECT_FALSE(IsReadReply(entry({"210 rock 1 entry"})));
  EXPECT_FALSE(IsReadReply(entry({"401 rock 1 none", "."})));
  EXPECT_FALSE(IsReadReply(entry({"21", "x"})));
  EXPECT_FALSE(IsReadReply({}));
}

TEST(DecodeFreeDB, ArtistAndAlbumFromTheDiscTitle) {
  const struct {
    const char* line;
    const char* artist;
    const char* album;
  } cases[] = {
      {"DTITLE=Artist / Album", "Artist", "Album"},
      {"DTITLE=AC/DC / Back in Black", "AC", "DC / Back in Black"},
      {"DTITLE=  Just One Name \t", "Just One Name", "Just One Name"},
      {"DTITLE=Кино/Группа крови", "Кино", "Группа крови"},
      {"DTITLE=a=b / c", "a=b", "c"},
      {"DTITLEX=Key / Prefix", "Key", "Prefix"},  // only the first six characters count
      {"DTITLE=/", "", ""},
  };
  for (const auto& c : cases) {
    QStringList l = entry({"210 rock 1 entry", c.line, "TTITLE0=x", "."});
    EXPECT_EQ(GetDiscArtist(l), QString::fromUtf8(c.artist)) << c.line;
    EXPECT_EQ(GetDiscAlbum(l), QString::fromUtf8(c.album)) << c.line;
  }
  for (const QStringList& l : {entry({"210 rock 1 entry", "TTITLE0=x", "."}),
                               entry({"210 rock 1 entry", "dtitle=a / b", "."}), QStringList()}) {
    EXPECT_EQ(GetDiscArtist(l), QString()) << l.join('|').toStdString();
    EXPECT_EQ(GetDiscAlbum(l), QString()) << l.join('|').toStdString();
  }
}

TEST(DecodeFreeDB, TrackTitles) {
  const QString long300(300, u'л');
  const QStringList l = entry({
                            "210 rock 1 entry",
                            "TTITLE0=  Spaced  ",
                            "TTITLE1=First",
                            "TTITLE 2 =Blanks around the number",
                            "TTITLE3=",
                            "ttitle4=lower case",
                        })
                        << QStringLiteral("TTITLE5=") + long300
                        // The cut at 255 units falls inside the emoji's surrogate pair.
                        << QStringLiteral("TTITLE6=") + QString(254, u'a') +
                               QString::fromUtf16(u"\U0001F3B5") + QStringLiteral("tail");
  const struct {
    int n;
    QString title;
  } cases[] = {
      {0, QStringLiteral("  Spaced  ")},
      {1, QStringLiteral("First")},
      {2, QStringLiteral("Blanks around the number")},
      {3, QStringLiteral("Track 04")},
      {4, QStringLiteral("Track 05")},
      {5, long300.left(255)},
      {6, QString(254, u'a')},
      {9, QStringLiteral("Track 10")},
      {99, QStringLiteral("Track 100")},
  };
  for (const auto& c : cases) EXPECT_EQ(GetTrackTitle(c.n, l), c.title) << c.n;

  // A number text that is not a number counts as track 0.
  EXPECT_EQ(GetTrackTitle(0, entry({"210 x", "TTITLEx=Not a number", "TTITLE1=Other"})),
            QStringLiteral("Not a number"));
}

// Lines are at most 256 characters in an entry: a longer value goes on over further lines of
// its key, joined in order; the length limit and the trimming apply to the joined value.
TEST(DecodeFreeDB, LongValuesContinueOverRepeatedKeys) {
  const QString part1 = QStringLiteral("TTITLE1=") + QString(248, u'ж');
  QStringList l =
      entry({"210 rock a30a9f0c", "# xmcd", "#", "# Track frame offsets:", "#\t150", "#\t21052",
             "#\t40310", "#", "# Disc length: 2710 seconds", "#", "DISCID=a30a9f0c",
             "DTITLE=Stratovarius / Elemental (Limited Ed", "DTITLE=ition) ", "DYEAR=2003",
             "DGENRE=Metal", "TTITLE0=Intro (Live at ", "TTITLE0=the Hall)"});
  l << part1 << QStringLiteral("TTITLE1=") + QString(20, u'ё') << QStringLiteral("TTITLE2=Short")
    << QStringLiteral("EXTD=") << QStringLiteral("PLAYORDER=") << QStringLiteral(".");
  EXPECT_EQ(GetDiscArtist(l), QStringLiteral("Stratovarius"));
  EXPECT_EQ(GetDiscAlbum(l), QStringLiteral("Elemental (Limited Edition)"));
  EXPECT_EQ(GetTrackTitle(0, l), QStringLiteral("Intro (Live at the Hall)"));
  EXPECT_EQ(GetTrackTitle(1, l), QString(248, u'ж') + QString(7, u'ё'));
  EXPECT_EQ(GetTrackTitle(2, l), QStringLiteral("Short"));
  // An artist long enough to push the "/" into the second line.
  l = entry({"210 rock 1", "DTITLE=Orchestra of the Very Long", "DTITLE= Name / Album"});
  EXPECT_EQ(GetDiscArtist(l), QStringLiteral("Orchestra of the Very Long Name"));
  EXPECT_EQ(GetDiscAlbum(l), QStringLiteral("Album"));
}

// "\n", "\t" and "\\" are escapes in a value, decoded after its lines are joined (a split may
// fall inside one); any other backslash is text.
TEST(DecodeFreeDB, EscapesAreDecodedInTheJoinedValue) {
  const QStringList l = entry({"210 rock 1", R"(DTITLE=AC\\DC / Live\n1991)", R"(TTITLE0=One\)",
                               R"(TTITLE0=tTwo \x C:\\)", R"(TTITLE1=Trailing \)", "."});
  EXPECT_EQ(GetDiscArtist(l), QStringLiteral(R"(AC\DC)"));
  EXPECT_EQ(GetDiscAlbum(l), QStringLiteral("Live 1991"));
  EXPECT_EQ(GetTrackTitle(0, l), QStringLiteral(R"(One Two \x C:\)"));
  EXPECT_EQ(GetTrackTitle(1, l), QStringLiteral(R"(Trailing \)"));
}

}  // namespace
