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

TEST(DecodeFreeDB, ArtistAndAlbumFromTheFirstDiscTitleLine) {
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
    QStringList l = entry({"210 rock 1 entry", c.line, "DTITLE=Second / Line", "."});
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
                            "TTITLE1=Second line of track 1",
                            "TTITLE 2 =Blanks around the number",
                            "TTITLE3=",
                            "ttitle4=lower case",
                            "TTITLEx=Not a number",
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

  // A number text that is not a number counts as track 0 when no earlier line matched.
  EXPECT_EQ(GetTrackTitle(0, entry({"210 x", "TTITLEx=Not a number", "TTITLE0=Later"})),
            QStringLiteral("Not a number"));
}

}  // namespace
