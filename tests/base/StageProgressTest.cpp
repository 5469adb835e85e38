/*
 * Checks the texts and the percentage that tell how far a stage has come: a size, a rounded share,
 * and a count with the time left.
 */
#include <gtest/gtest.h>
#include <QLocale>

#include "base/StageProgress.h"

// Half a mebibyte is 524288 bytes, so 1234 and a half shows as 1234.50; the Russian locale groups
// thousands with a no-break space, the C locale does not.
TEST(StageProgress, SizeTextInMebibytesWithTheLocaleSeparators) {
  const QLocale c = QLocale::c(), ru(QLocale::Russian, QLocale::Russia);
  const struct {
    int64_t bytes;
    const QLocale& locale;
    QString text;
  } cases[] = {
      {52428800, c, QStringLiteral("Размер: 50.00 Мб")},
      {5242880, c, QStringLiteral("Размер: 5.00 Мб")},
      {1048576LL * 1234 + 524288, ru, QStringLiteral("Размер: 1\u00a0234,50 Мб")},
      {1048576LL * 12345 + 524288, c, QStringLiteral("Размер: 12345.50 Мб")},
      // A missing file counts as -1 bytes: zero, never "-0.00".
      {-1, c, QStringLiteral("Размер: 0.00 Мб")},
  };
  for (const auto& k : cases) EXPECT_EQ(sizeText(k.bytes, k.locale), k.text) << k.bytes;
}

TEST(StageProgress, PercentDoneRoundsToNearestAndNeedsATotal) {
  EXPECT_EQ(percentDone(1, 8), 12);  // 12.5: ties to even
  EXPECT_EQ(percentDone(3, 8), 38);  // 37.5
  EXPECT_EQ(percentDone(5, 0), 0);
  EXPECT_EQ(percentDone(7, 7), 100);
}

// Time left is the time per finished item times the items left: 60000 ms for 2 of 5 is 30000 each,
// so 90 s for the other 3. With nothing done or nothing left, no time is told.
TEST(StageProgress, TotalTextTellsTimeLeftAtThePaceSoFar) {
  const struct {
    int done, all;
    int64_t elapsedMs;
    QString text;
  } cases[] = {
      {0, 5, 9000, QStringLiteral("0 из 5")},  // no pace yet
      {2, 5, 60000, QStringLiteral("2 из 5, осталось 01:30")},
      {1, 3, 1999, QStringLiteral("1 из 3, осталось 00:04")},  // 3998 ms, rounded
      {3, 3, 60000, QStringLiteral("3 из 3")},
      {0, 0, 0, QStringLiteral("0 из 0")},
  };
  for (const auto& k : cases)
    EXPECT_EQ(totalText(k.done, k.all, k.elapsedMs), k.text) << k.done << "/" << k.all;
}
