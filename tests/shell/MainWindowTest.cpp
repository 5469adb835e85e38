/*
 * Runs the main window against two scripted CD drives, a settings file in a temporary folder and
 * recorded dialogs. The fixture puts these in place before the test body; a test then writes
 * velkor.ini if it wants one, and only afterwards builds the window, which reads the settings and
 * drives as it starts. Changes to a drive reach the window when a test calls StatusTimerTimer
 * itself, so the checks do not depend on waiting for a timer.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/AppPaths.h"
#include "app/IniFile.h"
#include "app/ProcessMessages.h"
#include "app/VelkorForm.h"
#include "support/DialogRecorder.h"
#include "support/ScriptedDrive.h"
#include "support/TestFiles.h"

class TmainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppPaths::SetSettingsFile(dir.filePath(QStringLiteral("velkor.ini")));
    SetHelpHandler([this](int context) { helpRequests.push_back(context); });
    // The sign picks the kind of track: -300 is a data track of 300 sectors between audio tracks,
    // which the table lists without a length.
    driveA->insertDisc({1000, 2000, -300, 1500});
    driveB->openDoor();
    CdDrives::Set({driveA, driveB});
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to go before the fixture does.
    SetHelpHandler(nullptr);
    AppPaths::SetSettingsFile({});
  }

  std::unique_ptr<Tmain> start() {
    auto m = std::make_unique<Tmain>();
    m->setSplashDelay(0);
    m->show();
    return m;
  }
  QString ini() const { return QString::fromLatin1(ReadFileBytes(dir.filePath("velkor.ini"))); }

  // The window's controls, reached as its friend.
  static QComboBox* driveBox(Tmain& m) { return m.DriveBox; }
  static QString status(Tmain& m) { return m.Status->text(); }
  static QCheckBox* useWav(Tmain& m) { return m.UseWav; }
  static QPushButton* wavCfg(Tmain& m) { return m.WavCfgButton; }
  static QLineEdit* editArtist(Tmain& m) { return m.EditArtist; }
  static bool discControlsOn(Tmain& m) {
    // False means at least one of the three is disabled, not that all are.
    return m.StartButton->isEnabled() && m.List->isEnabled() && m.CDDBButton->isEnabled();
  }
  static void close(Tmain& m) { m.close(); }

  QTemporaryDir dir;
  DialogRecorder dialogs;
  std::vector<int> helpRequests;
  // Shared with CdDrives, so a test can go on scripting a drive the window already uses.
  std::shared_ptr<ScriptedDrive> driveA = std::make_shared<ScriptedDrive>(QStringLiteral("A"));
  std::shared_ptr<ScriptedDrive> driveB = std::make_shared<ScriptedDrive>(QStringLiteral("B"));
};

// With no file the counter comes out as 1, which brings the greeting and the help request; closing
// then creates the file with the values in use.
TEST_F(TmainTest, FirstStartWithoutSettingsFile) {
  auto m = start();
  EXPECT_EQ(m->RunCounter, 1);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], QStringLiteral("Это Ваш первый запуск Velkor!\n"
                                                "Пожалуйста, ознакомтесь с уроками\n"
                                                "по использованию программы."));
  EXPECT_EQ(helpRequests, std::vector<int>{6000});
  EXPECT_EQ(driveBox(*m)->count(), 2);
  EXPECT_EQ(m->CurrentDrive(), 0);
  close(*m);
  EXPECT_EQ(ini(), QStringLiteral("[VELKOR]\r\nRun=1\r\nDrive=0\r\nWaveProcessing=1\r\n"
                                  "Mp3Encoding=1\r\n"));
}

TEST_F(TmainTest, LaterStartReadsTheMainSection) {
  // Run is read as hexadecimal 16, so this start is number 17, saved in decimal. Drive=5 is beyond
  // the two drives and is saved back as -1.
  ASSERT_TRUE(WriteFileBytes(dir.filePath("velkor.ini"),
                             "[VELKOR]\nRun=0x10\nDrive=5\nWaveProcessing=0\n"));
  auto m = start();
  EXPECT_EQ(m->RunCounter, 17);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_TRUE(helpRequests.empty());
  EXPECT_EQ(m->CurrentDrive(), -1) << "a stored drive that does not exist selects none";
  EXPECT_FALSE(useWav(*m)->isChecked());
  EXPECT_FALSE(wavCfg(*m)->isEnabled());
  EXPECT_EQ(useWav(*m)->text(), QStringLiteral("Отключено"));
  close(*m);
  // The file keeps its own LF line ends, unlike the CRLF of a newly created one, and gains the
  // Mp3Encoding key it lacked.
  EXPECT_EQ(ini(), QStringLiteral("[VELKOR]\nRun=17\nDrive=-1\nWaveProcessing=0\nMp3Encoding=1\n"));
}

TEST_F(TmainTest, FailedSettingsWriteAtClosingIsReported) {
  // The inner folder makes velkor.ini a folder that is not empty, so it can be neither opened as a
  // file nor simply replaced by one.
  ASSERT_TRUE(QDir().mkpath(dir.filePath("velkor.ini/taken")));  // a folder in its place
  auto m = start();
  close(*m);
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].startsWith(QStringLiteral("Unable to write to ")));
}

TEST_F(TmainTest, StatusTickFollowsTheDriveAndRebuildsOnlyForAnotherDisc) {
  ASSERT_TRUE(WriteFileBytes(dir.filePath("velkor.ini"), "[VELKOR]\nRun=4\nDrive=0\n"));
  auto m = start();
  TrackTable& t = m->Table();
  EXPECT_EQ(t.rowCount(), 0) << "nothing before the first tick";

  m->StatusTimerTimer();
  EXPECT_EQ(status(*m), QStringLiteral("Диск в приводе"));
  EXPECT_TRUE(discControlsOn(*m));
  ASSERT_EQ(t.rowCount(), 4);
  EXPECT_EQ(t.caption(0), QStringLiteral("01"));
  EXPECT_EQ(t.cell(1, TrackTable::Title), QStringLiteral("Track 02"));
  // 2000 sectors at 75 a second are 26.67 seconds, cut to 26.
  EXPECT_EQ(t.cell(1, TrackTable::Length), QStringLiteral("00:26"));
  EXPECT_EQ(t.cell(2, TrackTable::Length), QStringLiteral("--:--"));
  EXPECT_EQ(t.cell(3, TrackTable::Genre), QStringLiteral("Other"));

  // The user's work survives the door opening and closing on the same disc.
  t.setCell(0, TrackTable::Title, QStringLiteral("Intro"));
  t.setChecked(1, true);
  editArtist(*m)->setText(QStringLiteral("Artist"));
  driveA->openDoor();
  m->StatusTimerTimer();
  EXPECT_EQ(status(*m), QStringLiteral("Дверца открыта"));
  EXPECT_FALSE(discControlsOn(*m));
  driveA->closeDoorNotReady();
  m->StatusTimerTimer();
  // One tick is enough here because the tick before it, with the door open, was already not ready;
  // after a ready tick it takes two, as checked below.
  EXPECT_EQ(status(*m), QStringLiteral("Анализ"));
  driveA->setReady(true);
  m->StatusTimerTimer();
  EXPECT_EQ(t.cell(0, TrackTable::Title), QStringLiteral("Intro"));
  EXPECT_TRUE(t.isChecked(1));
  EXPECT_EQ(editArtist(*m)->text(), QStringLiteral("Artist"));

  // The first not-ready tick after a ready one leaves the text as it was.
  driveA->closeDoorNotReady();
  m->StatusTimerTimer();
  EXPECT_EQ(status(*m), QStringLiteral("Диск в приводе"));
  // The controls go off on the first not-ready tick, although the text lags by one.
  EXPECT_FALSE(discControlsOn(*m));
  m->StatusTimerTimer();
  EXPECT_EQ(status(*m), QStringLiteral("Анализ"));

  // Another disc replaces the table, ticks and edits.
  driveA->insertDisc({500, 500});
  m->StatusTimerTimer();
  EXPECT_EQ(t.rowCount(), 2);
  // Row 1 was ticked on the old disc and exists on the new one too, so this shows that ticks are
  // not carried over by row.
  EXPECT_FALSE(t.isChecked(1));
  EXPECT_TRUE(editArtist(*m)->text().isEmpty());

  // Choosing another drive rebuilds at once, even without a disc there.
  driveBox(*m)->setCurrentIndex(1);
  m->DriveBoxChange();
  // No tick runs between the choice and this check; drive B has had its door open since SetUp and
  // holds no tracks.
  EXPECT_EQ(t.rowCount(), 0);
}

TEST_F(TmainTest, ResetAsksAndSelectionButtonsTick) {
  ASSERT_TRUE(WriteFileBytes(dir.filePath("velkor.ini"), "[VELKOR]\nRun=4\nDrive=0\n"));
  auto m = start();
  m->StatusTimerTimer();
  TrackTable& t = m->Table();
  m->SelectAllButtonClick();
  for (int r = 0; r < t.rowCount(); ++r) EXPECT_TRUE(t.isChecked(r));
  t.setCell(0, TrackTable::Title, QStringLiteral("Mine"));

  // One queued answer serves one question: the refusal must leave the table alone, the consent
  // below must drop both the edit and the ticks.
  dialogs.answers = {false};
  m->RefreshButtonClick();
  EXPECT_EQ(dialogs.questions.value(0),
            QStringLiteral("Внимание!|Вы потеряете все введенные вручную данные\nХотите продолжить?"));
  EXPECT_EQ(t.cell(0, TrackTable::Title), QStringLiteral("Mine"));

  dialogs.answers = {true};
  m->RefreshButtonClick();
  EXPECT_EQ(t.cell(0, TrackTable::Title), QStringLiteral("Track 01"));
  EXPECT_FALSE(t.isChecked(0));

  m->SelectAllButtonClick();
  m->SelectNoneButtonClick();
  for (int r = 0; r < t.rowCount(); ++r) EXPECT_FALSE(t.isChecked(r));

  driveA->openDoor();
  m->RefreshButtonClick();
  EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Диск не готов"));
}

TEST_F(TmainTest, NoDriveEndsStartUp) {
  CdDrives::Set({});
  // Built without start(), which would also show the window. The exact comparison of the messages
  // also proves that the first-start greeting stays away, though there is no settings file.
  Tmain m;
  EXPECT_FALSE(m.Created());
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Не найдено совместимых CD-приводов")});
}
