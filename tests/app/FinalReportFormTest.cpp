#include <gtest/gtest.h>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/FinalReportForm.h"
#include "base/FinalReport.h"
#include "rip/FillTrackTable.h"
#include "rip/HeadlessRip.h"
#include "rip/RipRun.h"
#include "support/TestFiles.h"

class FinalReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    report_.setClock([] { return QStringLiteral("9:05:07"); });
  }

  static QPlainTextEdit* Memo(TFinalReport& f) { return f.Memo; }
  static QPushButton* OkButton(TFinalReport& f) { return f.OkButton; }
  static QGroupBox* ReportGroup(TFinalReport& f) { return f.ReportGroup; }
  static QStringList memoLines(TFinalReport& f) { return f.Memo->toPlainText().split('\n'); }

  FinalReport report_;
};

TEST_F(FinalReportTest, LooksAsDescribed) {
  TFinalReport form(report_);
  EXPECT_EQ(form.windowTitle(), "Velkor! Процесс завершен!");
  // The frame's close button only keeps window managers from adding minimise and maximise;
  // it is refused like Esc (OnlyOkClosesTheWindow).
  EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(ReportGroup(form)->title(), "Отчет");
  // "ОК" in Cyrillic letters, not the Latin "OK".
  EXPECT_EQ(OkButton(form)->text(), QString::fromUtf16(u"\u041E\u041A"));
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
    report_.AddLine(QStringLiteral("СТАРТ"));
    report_.AddError(QStringLiteral("Нет места"));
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
  EXPECT_EQ(memoLines(form), QStringList({"9:05:07 СТАРТ", "9:05:07 Ошибка: Дорожки не выбраны"}));
  EXPECT_EQ(report_.ErrorCount(), 1);
}

TEST_F(FinalReportRunTest, ACleanRunEndsWithFinishAndTheErrorCount) {
  table.setChecked(0, true);
  TFinalReport form(report_);
  const RipLists l = run();
  ASSERT_EQ(l.WavePaths.size(), 1);
  EXPECT_TRUE(QFileInfo::exists(l.WavePaths[0]));
  const QStringList lines = memoLines(form);
  EXPECT_EQ(lines,
            QStringList({"9:05:07 СТАРТ", "9:05:07 Всего файлов: 1", "    ",
                         "9:05:07 ЗАХВАТ ДАННЫХ", "9:05:07 " + l.WavePaths[0], "    ",
                         "9:05:07 ПОВТОРНОЕ ЧТЕНИЕ", "9:05:07 Дорожка 01: совпали чтения: 2 из 2",
                         "    ", "9:05:07 ФИНИШ", "    Ошибок: 0"}));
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
