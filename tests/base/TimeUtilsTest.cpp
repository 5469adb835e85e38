/*
 * Checks time texts made from seconds and from byte counts; hours appear from 3600 seconds on and
 * are not capped at 24.
 */
#include <gtest/gtest.h>

#include "base/TimeUtils.h"

TEST(TimeUtils, TimeTexts) {
  const std::pair<int64_t, const char*> seconds[] = {
      {0, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {442800, "123:00:00"}};
  for (auto [s, text] : seconds) EXPECT_EQ(SecondsToTimeText(s), QLatin1String(text)) << s;

  // 176400 bytes make one second: 4000000 / 176400 is 22.67, and the fraction is dropped.
  EXPECT_EQ(BytesToTimeText(4000000), QStringLiteral("00:22"));
  EXPECT_EQ(BytesToTimeText(700000000), QStringLiteral("01:06:08"));
  EXPECT_EQ(BytesToTimeText(176399), QStringLiteral("00:00"));
  EXPECT_DOUBLE_EQ(BytesToSeconds(264600), 1.5);
}
