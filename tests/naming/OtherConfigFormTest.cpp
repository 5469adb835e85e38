#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "base/AppPaths.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"
#include "base/Translations.h"
#include "naming/Form_OtherConfig.h"
#include "support/DialogRecorder.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

class OtherConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    settings_ = dir_.filePath("velkor.ini");
    AppPaths::setSettingsFile(settings_);
  }

  // The dialog as start-up creates it, over a settings file holding method (none: no file).
  std::unique_ptr<TOtherConfig> create(std::optional<int> method = std::nullopt) {
    if (method) IniFile(settings_).writeInteger("Other Config", "FileNameMethod", *method);
    return std::make_unique<TOtherConfig>();
  }

  int stored() const {
    return IniFile(settings_).readInteger("Other Config", "FileNameMethod", -99);
  }

  static QListWidget* CheckList(TOtherConfig& f) { return f.CheckList; }
  static QLineEdit* Sample(TOtherConfig& f) { return f.Sample; }
  static QPushButton* OKButton(TOtherConfig& f) { return f.OKButton; }
  static QPushButton* CancelButton(TOtherConfig& f) { return f.CancelButton; }
  static QPushButton* HelpButton(TOtherConfig& f) { return f.HelpButton; }
  static QComboBox* LanguageBox(TOtherConfig& f) { return f.LanguageBox; }
  static QLabel* LanguageNote(TOtherConfig& f) { return f.LanguageNote; }

  // The rows whose box is ticked.
  static QList<int> ticked(TOtherConfig& f) {
    QList<int> rows;
    for (int i = 0; i < f.CheckList->count(); ++i)
      if (f.CheckList->item(i)->checkState() == Qt::Checked) rows << i;
    return rows;
  }

  QTemporaryDir dir_;
  QString settings_;
  DialogRecorder dialogs_;
};

TEST_F(OtherConfigTest, LooksAsDescribed) {
  auto form = create();
  EXPECT_EQ(form->windowTitle(), tx("Velkor! Дополнительные настройки"));
  // A close button only: it keeps window managers from adding minimise and maximise.
  EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(OKButton(*form)->text(), tx("TOtherConfig", "OK"));
  EXPECT_EQ(CancelButton(*form)->text(), tx("TOtherConfig", "Отмена"));
  EXPECT_EQ(HelpButton(*form)->text(), tx("TOtherConfig", "?"));
  EXPECT_TRUE(Sample(*form)->isReadOnly());
  ASSERT_EQ(CheckList(*form)->count(), 10);
  EXPECT_EQ(CheckList(*form)->item(3)->text(),
            nativePath(tx("Путь\\Исполнитель\\Альбом\\## - Название.ext")
                           .replace(QLatin1Char('\\'), QLatin1Char('/'))));
}

TEST_F(OtherConfigTest, StoredMethodSelectsItsRowAtCreation) {
  struct Case {
    std::optional<int> stored;
    int row;
    const char* sample;
  };
  const Case cases[] = {
      {std::nullopt, 0, "/MUS/DJ Pupkin - First Burst/07 - Come On!.mp3"},
      {9, 9, "/MUS/DJ Pupkin - Come On!.mp3"},
      // Outside 0 ... 9: no row, no mark, and the sample shows what the run will do.
      {12, -1, "/MUS/Come On!.mp3"},
      {-1, -1, "/MUS/Come On!.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    auto form = create(c.stored);
    EXPECT_EQ(form->selectedRow(), c.row);
    EXPECT_EQ(ticked(*form), c.row < 0 ? QList<int>{} : QList<int>{c.row});
    EXPECT_EQ(Sample(*form)->text(), nativePath(c.sample));
    EXPECT_EQ(form->BuildOutputPath("/x", "A", "L", "01", "T"),
              nativePath(c.row < 0    ? "/x/T.mp3"
                         : c.row == 0 ? "/x/A - L/01 - T.mp3"
                                      : "/x/A - T.mp3"));
  }
}

TEST_F(OtherConfigTest, TogglingABoxMakesItsRowTheOnlyChoice) {
  auto form = create();
  QListWidget* list = CheckList(*form);

  list->item(4)->setCheckState(Qt::Checked);
  EXPECT_EQ(form->selectedRow(), 4);
  EXPECT_EQ(ticked(*form), QList<int>{4});
  EXPECT_EQ(Sample(*form)->text(),
            nativePath("/MUS/DJ Pupkin/First Burst/DJ Pupkin - Come On!.mp3"));

  // Unticking the ticked row ticks it again.
  list->item(4)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(form->selectedRow(), 4);
  EXPECT_EQ(ticked(*form), QList<int>{4});

  // Selecting a row by its text changes the scheme in force, and the mark and sample with it.
  list->setCurrentRow(6);
  EXPECT_EQ(form->selectedRow(), 6);
  EXPECT_EQ(ticked(*form), QList<int>{6});
  EXPECT_EQ(Sample(*form)->text(), nativePath("/MUS/DJ Pupkin/07 - Come On!.mp3"));
  EXPECT_EQ(form->BuildOutputPath("/x", "A", "L", "01", "T"), nativePath("/x/A/01 - T.mp3"));
}

TEST_F(OtherConfigTest, MouseClicksKeepTickSampleAndSchemeTogether) {
  auto form = create(2);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QListWidget* list = CheckList(*form);
  const auto text = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
  const QString sample2 = Sample(*form)->text();

  // A click on a row's text chooses it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, text(8));
  EXPECT_EQ(form->selectedRow(), 8);
  EXPECT_EQ(ticked(*form), QList<int>{8});
  EXPECT_EQ(Sample(*form)->text(), nativePath("/MUS/DJ Pupkin/Come On!.mp3"));

  // Ctrl+click on the chosen row cannot leave no scheme; on another row it chooses that one.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, text(8));
  EXPECT_EQ(form->selectedRow(), 8);
  EXPECT_EQ(ticked(*form), QList<int>{8});
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, text(2));
  EXPECT_EQ(form->selectedRow(), 2);
  EXPECT_EQ(ticked(*form), QList<int>{2});
  EXPECT_EQ(Sample(*form)->text(), sample2);

  OKButton(*form)->click();
  EXPECT_EQ(stored(), 2);
}

TEST_F(OtherConfigTest, ClickingABoxWithTheMouseSelectsAndTicksItsRow) {
  auto form = create(2);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QListWidget* list = CheckList(*form);
  // The box sits at the left of the row, before the text.
  const QRect row = list->visualItemRect(list->item(7));
  const QPoint box(row.left() + row.height() / 2, row.center().y());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
  EXPECT_EQ(form->selectedRow(), 7);
  EXPECT_EQ(ticked(*form), QList<int>{7});
  EXPECT_EQ(Sample(*form)->text(), nativePath("/MUS/DJ Pupkin/DJ Pupkin - Come On!.mp3"));
}

TEST_F(OtherConfigTest, OkWritesTheChoiceAndCancelKeepsItInForceUnsaved) {
  auto form = create(1);
  CheckList(*form)->item(5)->setCheckState(Qt::Checked);
  CancelButton(*form)->click();
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(stored(), 1);
  EXPECT_EQ(form->selectedRow(), 5);

  // The section is read at creation only: showing the dialog again does not reload it.
  // Esc closes it as Cancel does.
  form->show();
  EXPECT_EQ(form->selectedRow(), 5);
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(stored(), 1);

  OKButton(*form)->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(stored(), 5);

  // Once a scheme is chosen, clearing the selection keeps it.
  CheckList(*form)->clearSelection();
  OKButton(*form)->click();
  EXPECT_EQ(stored(), 5);
  EXPECT_TRUE(dialogs_.errors.isEmpty());

  // -1 is stored only when none was ever chosen (a stored value out of range).
  auto none = create(12);
  OKButton(*none)->click();
  EXPECT_EQ(stored(), -1);
}

TEST_F(OtherConfigTest, OkWithAnUnwritableSettingsFileSaysSoAndStaysOpen) {
  auto form = create(3);
  // A settings file inside something that is not a folder cannot be written.
  QFile blocker(dir_.filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  AppPaths::setSettingsFile(dir_.filePath("blocker/velkor.ini"));

  form->show();
  OKButton(*form)->click();
  ASSERT_EQ(dialogs_.errors.size(), 1);
  EXPECT_TRUE(dialogs_.errors[0].contains("blocker/velkor.ini")) << qPrintable(dialogs_.errors[0]);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->selectedRow(), 3);
}

TEST_F(OtherConfigTest, HelpOpensTopic6006) {
  auto form = create();
  QList<int> topics;
  setHelpHandler([&](int context) { topics << context; });
  HelpButton(*form)->click();
  setHelpHandler({});
  EXPECT_EQ(topics, QList<int>{6006});
}

TEST_F(OtherConfigTest, LanguageIsReadSavedAsItsKeyAndNotedWhileItDiffersFromTheRunningOne) {
  // The rows show each language in its own words, whatever language the program speaks.
  auto form = create();
  QComboBox* box = LanguageBox(*form);
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(box->itemText(1), "Русский");
  EXPECT_EQ(box->itemText(2), "English");

  const struct {
    const char* stored;  // null: no key
    int row;
  } cases[] = {{nullptr, 0}, {"auto", 0}, {"ru", 1}, {"en", 2}, {"EN", 2}, {"fr", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "none");
    QFile::remove(settings_);
    if (c.stored) IniFile(settings_).writeString("Other Config", "Language", c.stored);
    auto read = create();
    EXPECT_EQ(LanguageBox(*read)->currentIndex(), c.row);
  }

  // The note shows while the choice is not the language the program speaks now (the tests' own
  // language, which the system's locale names too).
  const QString running = installedLanguage();
  const int other = running == "ru" ? 2 : 1;
  box->setCurrentIndex(other);
  EXPECT_FALSE(LanguageNote(*form)->isHidden());
  box->setCurrentIndex(0);
  EXPECT_TRUE(LanguageNote(*form)->isHidden());
  box->setCurrentIndex(3 - other);
  EXPECT_TRUE(LanguageNote(*form)->isHidden());

  // OK writes the key beside the scheme; a new file gets both.
  QFile::remove(settings_);
  auto fresh = create();
  OKButton(*fresh)->click();
  EXPECT_EQ(IniFile(settings_).readString("Other Config", "Language", "none"), "auto");
  EXPECT_EQ(stored(), 0);
  auto chosen = create(4);
  LanguageBox(*chosen)->setCurrentIndex(other);
  OKButton(*chosen)->click();
  EXPECT_EQ(IniFile(settings_).readString("Other Config", "Language", "none"),
            other == 2 ? "en" : "ru");
  EXPECT_EQ(stored(), 4);
  EXPECT_EQ(LanguageBox(*create())->currentIndex(), other);
}
