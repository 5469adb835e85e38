#include <gtest/gtest.h>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <cmath>

#include "app/FinalReportForm.h"
#include "app/ReportMemo.h"
#include "base/FinalReport.h"
#include "rip/FillTrackTable.h"
#include "rip/HeadlessRip.h"
#include "rip/RipRun.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

class FinalReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    report_.setClock([] { return QStringLiteral("9:05:07"); });
  }

  static ReportMemo* Memo(TFinalReport& f) { return f.Memo; }
  static QPushButton* OkButton(TFinalReport& f) { return f.OkButton; }
  static QGroupBox* ReportGroup(TFinalReport& f) { return f.ReportGroup; }
  static QStringList memoLines(TFinalReport& f) { return f.Memo->toPlainText().split('\n'); }

  FinalReport report_;
};

TEST_F(FinalReportTest, LooksAsDescribed) {
  TFinalReport form(report_);
  EXPECT_EQ(form.windowTitle(), tx("Velkor! Процесс завершен!"));
  // The frame's close button only keeps window managers from adding minimise and maximise;
  // it is refused like Esc (OnlyOkClosesTheWindow).
  EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(ReportGroup(form)->title(), tx("Отчет"));
  // The Russian "ОК" in Cyrillic letters, not the Latin "OK".
  EXPECT_EQ(OkButton(form)->text(), tx("TFinalReport", "\u041E\u041A"));
  EXPECT_TRUE(Memo(form)->isReadOnly());
  EXPECT_FALSE(Memo(form)->focusPolicy() & Qt::TabFocus);
}

// A real run of a one-track disc image, headless, its report shown by the window.
class FinalReportRunTest : public FinalReportTest {
 protected:
  void SetUp() override {
    FinalReportTest::SetUp();
    // One second of sound: the capture is quick.
    ASSERT_TRUE(disc.make({{true, sinePcm(44100, 4000)}}));
    fillTrackTable(table, 0);
    table.setCell(0, TrackTable::Artist, QStringLiteral("A"));
    table.setCell(0, TrackTable::Album, QStringLiteral("B"));
    // Lines of an earlier run, which the new run must clear from the window too.
    report_.AddLine(QStringLiteral("earlier run"));
    report_.AddError(QStringLiteral("no room"));
  }
  RipLists run() {
    RunSettings s;
    s.useWav = s.useMp3 = false;  // capture only
    HeadlessRipView view;
    EngineRipStages stages(s, view, report_);
    return RunRip(out.path(), 0, table, {view, stages, s}, report_);
  }

  TestDisc disc;
  QTemporaryDir out;
  TrackRows table;
};

TEST_F(FinalReportRunTest, ARunWithNoTickedTrackShowsTheStartAndTheError) {
  TFinalReport form(report_);
  run();
  EXPECT_EQ(memoLines(form),
            QStringList({"9:05:07 " + tx("RipRun", "СТАРТ"),
                         "9:05:07 " + tx("Ошибка: %1").arg(tx("Дорожки не выбраны"))}));
  EXPECT_EQ(report_.ErrorCount(), 1);
}

TEST_F(FinalReportRunTest, ACleanRunEndsWithFinishAndTheErrorCount) {
  table.setChecked(0, true);
  TFinalReport form(report_);
  const RipLists l = run();
  ASSERT_EQ(l.WavePaths.size(), 1);
  EXPECT_TRUE(QFileInfo::exists(l.WavePaths[0]));
  const QStringList lines = memoLines(form);
  EXPECT_EQ(
      lines,
      QStringList({"9:05:07 " + tx("RipRun", "СТАРТ"), "9:05:07 " + tx("Всего файлов: %1").arg(1),
                   "    ", "9:05:07 " + tx("ЗАХВАТ ДАННЫХ"), "9:05:07 " + l.WavePaths[0], "    ",
                   "9:05:07 " + tx("ПОВТОРНОЕ ЧТЕНИЕ"),
                   "9:05:07 " + tx("Дорожка %1: совпали чтения: %2 из %3").arg("01").arg(2).arg(2),
                   "    ", "9:05:07 " + tx("ФИНИШ"), "    " + tx("RipRun", "Ошибок: %1").arg(0)}));

  EXPECT_EQ(lines, report_.lines());
}

TEST_F(FinalReportTest, FollowsTheReportThroughResetsAndShowsWhatCameBefore) {
  report_.AddLine("СТАРТ");
  report_.AddError("Нет места");
  // A window made later shows the lines already there.
  TFinalReport form(report_);
  EXPECT_EQ(memoLines(form), report_.lines());

  report_.reset();
  EXPECT_EQ(Memo(form)->toPlainText(), "");
  EXPECT_EQ(report_.ErrorCount(), 0);
  report_.AddLine("СТАРТ");
  EXPECT_EQ(memoLines(form), QStringList{"9:05:07 СТАРТ"});
}

TEST_F(FinalReportTest, LinesCarryTheTimeOfDay) {
  FinalReport report;
  TFinalReport form(report);
  report.AddLine("СТАРТ");
  // The platform's long time format: hours, minutes and seconds.
  EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d{2}:\\d{2}.* СТАРТ$")
                  .match(memoLines(form).value(0))
                  .hasMatch())
      << qPrintable(memoLines(form).value(0));
}

TEST_F(FinalReportTest, OnlyOkClosesTheWindow) {
  TFinalReport form(report_);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  OkButton(form)->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

// WCAG's contrast ratio of two colours (1 to 21; 4.5 reads as body text).
static double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto lin = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
  };
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(FinalReportTest, ErrorLinesAreMarkedAndTheWindowOpensAtTheFirst) {
  for (int i = 0; i < 80; ++i) report_.AddLine(QStringLiteral("строка %1").arg(i));
  report_.AddError(QStringLiteral("первая"));
  for (int i = 0; i < 80; ++i) report_.AddLine(QStringLiteral("строка %1").arg(i));
  TFinalReport form(report_);
  report_.AddError(QStringLiteral("вторая"));  // added while the window is there
  report_.AddIndented(QStringLiteral("Ошибок: 2"));
  form.resize(600, 400);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ReportMemo* memo = Memo(form);
  // The text is the report's, line for line: the marks are no part of it.
  EXPECT_EQ(memoLines(form), report_.lines());
  // The view opens at the first error, not at the report's end.
  EXPECT_EQ(memo->textCursor().blockNumber(), 80);
  EXPECT_TRUE(memo->viewport()->rect().contains(memo->cursorRect()));

  const QTextDocument& doc = *memo->document();
  for (int line : {80, 161})
    EXPECT_EQ(doc.findBlockByNumber(line).blockFormat().background().color(),
              memo->errorBackground())
        << line;
  for (int line : {79, 81, 162})
    EXPECT_EQ(doc.findBlockByNumber(line).blockFormat().background().style(), Qt::NoBrush) << line;

  // An icon at the error line's left, in the margin; nothing beside the other lines.
  const QImage shot = memo->grab().toImage();
  const QRect at = memo->cursorRect().translated(memo->viewport()->pos());
  const QColor base = memo->palette().color(QPalette::Base);
  const auto marked = [&](int y) {
    for (int x = 1; x < memo->marginWidth() - 1; ++x)
      if (shot.pixelColor(x + memo->contentsRect().left(), y) != base) return true;
    return false;
  };
  EXPECT_TRUE(marked(at.center().y()));
  EXPECT_FALSE(marked(at.center().y() - at.height()));
  EXPECT_FALSE(marked(at.center().y() + at.height()));

  // Light and dark styles alike: the marked line's text stands out from its background.
  for (const auto& [baseColour, text] : {std::pair{QColor(Qt::white), QColor(Qt::black)},
                                         std::pair{QColor(30, 30, 30), QColor(230, 230, 230)}}) {
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, baseColour);
    p.setColor(QPalette::Text, text);
    memo->setPalette(p);
    const QTextBlock error = doc.findBlockByNumber(80);
    const QColor background = error.blockFormat().background().color();
    EXPECT_EQ(background, memo->errorBackground());
    EXPECT_NE(background, baseColour);
    EXPECT_GE(contrast(error.begin().fragment().charFormat().foreground().color(), background), 4.5)
        << baseColour.name().toStdString();
  }
}
