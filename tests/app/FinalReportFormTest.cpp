#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTest>

#include "base/FinalReport.h"
#include "app/FinalReportForm.h"

class FinalReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    report_.setClock([] { return QStringLiteral("9:05:07"); });
  }

  static QPlainTextEdit* Memo(TFinalReport& f) { return f.Memo; }
  static QPushButton* OkButton(TFinalReport& f) { return f.OkButton; }
  static QGroupBox* ReportGroup(TFinalReport& f) { return f.ReportGroup; }
  static QStringList MemoLines(TFinalReport& f) { return f.Memo->toPlainText().split('\n'); }

  FinalReport report_;
};

TEST_F(FinalReportTest, LooksAsDescribed) {
  TFinalReport form(report_);
  EXPECT_EQ(form.windowTitle(), "Velkor! Процесс завершен!");
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(ReportGroup(form)->title(), "Отчет");
  // "ОК" in Cyrillic letters, not the Latin "OK".
  EXPECT_EQ(OkButton(form)->text(), QString::fromUtf16(u"\u041E\u041A"));
  EXPECT_TRUE(Memo(form)->isReadOnly());
  EXPECT_FALSE(Memo(form)->focusPolicy() & Qt::TabFocus);
}

TEST_F(FinalReportTest, ARunWithNoTickedTrackShowsTwoLines) {
  TFinalReport form(report_);
  report_.reset();
  report_.AddLine("СТАРТ");
  report_.AddError("Дорожки не выбраны");
  EXPECT_EQ(MemoLines(form), QStringList({"9:05:07 СТАРТ", "9:05:07 Ошибка: Дорожки не выбраны"}));
  EXPECT_EQ(report_.ErrorCount(), 1);
}

TEST_F(FinalReportTest, ACleanRunEndsWithFinishAndTheErrorCount) {
  TFinalReport form(report_);
  report_.AddLine("СТАРТ");
  report_.AddLine("Всего файлов: 1");
  report_.AddIndented("");
  report_.AddLine("ЗАХВАТ ДАННЫХ");
  report_.AddLine("/MUS/A/01 - T.mp3");
  report_.AddIndented("");
  report_.AddLine("ФИНИШ");
  report_.AddIndented("Ошибок: " + QString::number(report_.ErrorCount()));
  const QStringList lines = MemoLines(form);
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines.mid(5), QStringList({"    ", "9:05:07 ФИНИШ", "    Ошибок: 0"}));
  // An empty indented line is exactly four blanks.
  EXPECT_EQ(lines[2], "    ");
  EXPECT_EQ(lines, report_.lines());
}

TEST_F(FinalReportTest, FollowsTheReportThroughResetsAndShowsWhatCameBefore) {
  report_.AddLine("СТАРТ");
  report_.AddError("Нет места");
  // A window made later shows the lines already there.
  TFinalReport form(report_);
  EXPECT_EQ(MemoLines(form), report_.lines());

  report_.reset();
  EXPECT_EQ(Memo(form)->toPlainText(), "");
  EXPECT_EQ(report_.ErrorCount(), 0);
  report_.AddLine("СТАРТ");
  EXPECT_EQ(MemoLines(form), QStringList{"9:05:07 СТАРТ"});
}

TEST_F(FinalReportTest, LinesCarryTheTimeOfDay) {
  FinalReport report;
  TFinalReport form(report);
  report.AddLine("СТАРТ");
  // The platform's long time format: hours, minutes and seconds.
  EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d{2}:\\d{2}.* СТАРТ$")
                  .match(MemoLines(form).value(0))
                  .hasMatch())
      << qPrintable(MemoLines(form).value(0));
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
