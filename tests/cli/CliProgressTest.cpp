#include <gtest/gtest.h>
#include <cstdio>

#include "cli/CliProgress.h"

TEST(CliProgressLine, WorkDoneAheadOfItsStageCountsInTheWholeRun) {
  // Two tracks of a minute; each case is the first draw of a new line.
  const struct {
    std::vector<RipView::Stage> stages;
    int ahead;  // files every later stage has done ahead; -1: no work ahead
    RipView::Stage stage;
    int percent, done;
    const char* run;
  } cases[] = {
      // Capture three quarters through, the first file processed and compressed already:
      // (0.75 + 0.5 + 0.5) / 3.
      {{RipView::Capture, RipView::Processing, RipView::Compression},
       1,
       RipView::Capture,
       50,
       1,
       "всего 58%"},
      // The capture ended with every file done ahead: the run is done, not a third of it.
      {{RipView::Capture, RipView::Processing, RipView::Compression},
       2,
       RipView::Processing,
       0,
       0,
       "всего 100%"},
      {{RipView::Capture, RipView::Compression}, 1, RipView::Compression, 0, 0, "всего 75%"},
      {{RipView::Capture, RipView::Compression}, -1, RipView::Compression, 50, 0, "всего 62%"},
  };
  for (const auto& c : cases) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ProgressLine line(out, {{QStringLiteral("01"), 60}, {QStringLiteral("02"), 60}}, c.stages);
    if (c.ahead >= 0) line.setWorkAhead([&c] { return c.ahead; });
    line.update(c.stage, c.percent, c.done, 2);
    std::rewind(out);
    char text[512] = {};
    const size_t read = std::fread(text, 1, sizeof text - 1, out);
    std::fclose(out);
    const QString drawn = QString::fromLocal8Bit(text, static_cast<qsizetype>(read));
    EXPECT_TRUE(drawn.contains(QString::fromUtf8(c.run))) << c.run << " " << drawn.toStdString();
  }
}
