#include <gtest/gtest.h>
#include <cstdio>

#include "cli/CliProgress.h"
#include "cli/CliRunner.h"

TEST(CliProgressLine, WorkDoneAheadOfItsStageCountsInTheWholeRun) {
  // Two tracks of a minute; each case is the first draw of a new line.
  const struct {
    std::vector<RipView::Stage> stages;
    int ahead;  // files every later stage has done ahead; -1: no work ahead
    RipView::Stage stage;
    int percent, done;
    int run;  // the whole run's percentage
  } cases[] = {
      // Capture three quarters through, the first file processed and compressed already:
      // (0.75 + 0.5 + 0.5) / 3.
      {{RipView::Capture, RipView::Processing, RipView::Compression},
       1,
       RipView::Capture,
       50,
       1,
       58},
      // The capture ended with every file done ahead: the run is done, not a third of it.
      {{RipView::Capture, RipView::Processing, RipView::Compression},
       2,
       RipView::Processing,
       0,
       0,
       100},
      {{RipView::Capture, RipView::Compression}, 1, RipView::Compression, 0, 0, 75},
      {{RipView::Capture, RipView::Compression}, -1, RipView::Compression, 50, 0, 62},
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
    const QRegularExpressionMatch m = progressLine().match(drawn);
    ASSERT_TRUE(m.hasMatch()) << drawn.toStdString();
    EXPECT_EQ(m.captured(u"run").toInt(), c.run) << drawn.toStdString();
  }
}
