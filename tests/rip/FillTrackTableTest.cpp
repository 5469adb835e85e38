/*
 * Fills a track table from a two-track disc image, first without CD-Text and then with it, and
 * checks which texts go into the rows and which come back only in the returned CdText.
 */
#include <gtest/gtest.h>

#include "rip/FillTrackTable.h"
#include "support/TestFiles.h"

namespace {

TEST(FillTrackTable, CdTextGivesTitlesAndATracksOwnPerformer) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 1000)}, {true, sinePcm(44100, 1000)}}));
  TrackRows table;
  EXPECT_TRUE(fillTrackTable(table, 0).isEmpty());
  EXPECT_EQ(table.cell(1, TrackTable::Title), QStringLiteral("Track 02"));

  ASSERT_TRUE(addCdText(disc, false));
  const CdText text = fillTrackTable(table, 0);
  EXPECT_EQ(text.performer, QStringLiteral("Кино"));
  EXPECT_EQ(text.title, QStringLiteral("Группа крови"));
  // The second fill replaces the rows of the first: two tracks still give two rows, not four.
  ASSERT_EQ(table.rowCount(), 2);
  EXPECT_EQ(table.cell(0, TrackTable::Title), QStringLiteral("Группа крови"));
  EXPECT_EQ(table.cell(1, TrackTable::Title), QStringLiteral("Бошетунмай"));
  // The disc's performer is left to the artist edit; a guest is the track's own.
  EXPECT_TRUE(table.cell(0, TrackTable::Artist).isEmpty());
  EXPECT_EQ(table.cell(1, TrackTable::Artist), QStringLiteral("Кино и гости"));
  EXPECT_TRUE(table.cell(0, TrackTable::Album).isEmpty());
  EXPECT_EQ(table.cell(0, TrackTable::Genre), QStringLiteral("Other"));
}

}  // namespace
