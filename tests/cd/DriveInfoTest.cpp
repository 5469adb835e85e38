/*
 * Drives two windows, the drive information window and the drive lists window, as a user would:
 * shows them, finds their child widgets by object name, clicks or types, and compares the texts.
 * The information window takes its drive number from a callback and its drive from the list given
 * to CdDrives, so a test installs a drive first and then shows the window. Read offsets go through
 * a settings file in a temporary directory, and dialogs are answered and recorded by
 * DialogRecorder. The settings path and the help handler outlive a test, so tests that set them
 * put them back at the end.
 */
#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <optional>
#include <thread>

#include "base/AppPaths.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"
#include "base/Text1251.h"
#include "cd/CDDriveInfoForm.h"
#include "cd/CompatForm.h"
#include "cd/ReadOffset.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/ScriptedDrive.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

namespace {

// Object names of the 14 yes/no labels. expectYesExactly walks this list, so a label missing here
// goes unchecked.
const char* const kFlagLabels[] = {"ICDR",    "ICDRW",   "ICDRW2",  "IDVDROM", "IDVDR",
                                   "IDVDRAM", "IMODE21", "IMODE22", "IMSESS",  "ICDA",
                                   "IACCUR",  "IUPC",    "IDOOR",   "ILOCK"};

// A label that is not found gives an empty string instead of a null dereference, so a comparison
// with a nonempty text fails in the ordinary way.
QString text(const QWidget& window, const char* name) {
  const auto* label = child<QLabel>(window, name);
  return label ? label->text() : QString();
}

// The labels that read "Да"; every other yes/no label must read "Нет".
void expectYesExactly(const QWidget& window, const QStringList& yes) {
  for (const char* name : kFlagLabels) {
    // A misspelt name in yes matches nothing here, but the label it was meant for is then expected
    // to read "Нет", so the mistake still shows as a failure.
    const bool wanted = yes.contains(QLatin1String(name));
    EXPECT_EQ(text(window, name), wanted ? tx("TDriveInfo", "Да") : tx("TDriveInfo", "Нет"))
        << name;
  }
}

TEST(DriveInfo, ShowsTheDrivesCapabilitiesEachTimeItIsShown) {
  auto drive = std::make_shared<ScriptedDrive>(QStringLiteral("TEAC CD-W552E"));
  BASS_CD_INFO info;
  // Bit 0 must light ICDR and bit 24 ICDA. IDOOR and ILOCK come from canopen and canlock instead,
  // so with 1 and 0 only IDOOR joins the two.
  info.rwflags = (1u << 0) | (1u << 24);
  info.canopen = 1;
  info.canlock = 0;
  info.maxspeed = 4294967295u;  // unsigned: never shown as -1
  info.cache = 2048;
  drive->setInfo(info);
  CdDrives::set({drive});

  // Captured by reference, so assigning to it changes the drive the same window sees at its next
  // showing.
  int current = 0;
  TDriveInfo window([&] { return current; });
  window.show();
  EXPECT_EQ(text(window, "DriveName"), QStringLiteral("TEAC CD-W552E"));
  expectYesExactly(window, {"ICDR", "ICDA", "IDOOR"});
  EXPECT_EQ(text(window, "ISPEED"), QStringLiteral("4294967295"));
  EXPECT_EQ(text(window, "ICACHE"), QStringLiteral("2048"));
  window.hide();

  // Shown again after the user deselected the drive: nothing is left from the last showing.
  current = -1;
  window.show();
  EXPECT_EQ(text(window, "DriveName"), QString());
  expectYesExactly(window, {});
  // Without a drive the numeric fields read "Нет" as well, not 0.
  EXPECT_EQ(text(window, "ISPEED"), tx("TDriveInfo", "Нет"));
  EXPECT_EQ(text(window, "ICACHE"), tx("TDriveInfo", "Нет"));
  window.hide();

  // Every remaining bit and both door fields on.
  info.rwflags = 0xFFFFFFFFu;
  // canopen still holds its 1 from above, so both door labels are now expected to say yes.
  info.canlock = 1;
  // The test and CdDrives share this drive object, so new info reaches the window without another
  // CdDrives::set.
  drive->setInfo(info);
  current = 0;
  window.show();
  // The two pointers form an iterator range, which makes a list of all the names in kFlagLabels.
  expectYesExactly(window, {kFlagLabels, kFlagLabels + std::size(kFlagLabels)});
}

TEST(DriveInfo, ADiscImageReportsAudioReadsOnly) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(588 * 4, 1000)}}));
  TDriveInfo window([] { return 0; });
  window.show();
  EXPECT_TRUE(text(window, "DriveName").contains(QStringLiteral("disc.cue")));
  expectYesExactly(window, {"ICDA", "IACCUR"});
  // A drive that is present but reports no speed shows "0", unlike the "Нет" shown when there is
  // no drive.
  EXPECT_EQ(text(window, "ISPEED"), QStringLiteral("0"));
}

TEST(DriveInfo, TheReadOffsetIsKeptPerDriveByOk) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("velkor.ini"));
  // The section name is "Drive " followed by the drive's description. The other drive's section
  // stands first so that a lookup ignoring the name would give 30 instead of 667, and so that
  // saving can be seen to leave it alone.
  ASSERT_TRUE(writeFileBytes(ini, toCp1251("[Drive Другой привод]\nReadOffset=30\n"
                                           "[Drive TEAC CD-W552E]\nReadOffset=667\n")));
  AppPaths::setSettingsFile(ini);
  CdDrives::set({std::make_shared<ScriptedDrive>(QStringLiteral("TEAC CD-W552E"))});
  int current = 0;
  TDriveInfo window([&] { return current; });
  window.show();
  auto* box = child<QSpinBox>(window, "ReadOffsetBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->value(), 667);
  box->setValue(-30);
  child<QPushButton>(window, "OkButton")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(fromCp1251(readFileBytes(ini)),
            QStringLiteral("[Drive Другой привод]\nReadOffset=30\n[Drive TEAC CD-W552E]\n"
                           "ReadOffset=-30\n"));
  // No drive: nothing to keep.
  current = -1;
  window.show();
  EXPECT_FALSE(box->isEnabled());
  child<QPushButton>(window, "OkButton")->click();
  EXPECT_TRUE(fromCp1251(readFileBytes(ini)).endsWith(QStringLiteral("ReadOffset=-30\n")));
  // The temporary directory is deleted when the test returns, so the path into it must not stay
  // set for later tests.
  AppPaths::setSettingsFile({});
}

// The search runs aside: the window answers meanwhile (its progress shown, the button
// cancelling), and a found offset goes into the field only when the user says so.
TEST(DriveInfo, TheFindButtonSearchesWithProgressAndCancelAndOffersTheOffset) {
  QTemporaryDir dir;
  const QString ini = dir.filePath(QStringLiteral("velkor.ini"));
  ASSERT_TRUE(writeFileBytes(ini, {}));
  AppPaths::setSettingsFile(ini);
  CdDrives::set({std::make_shared<ScriptedDrive>(QStringLiteral("TEAC CD-W552E"))});
  DialogRecorder dialogs;
  TDriveInfo window([] { return 0; });
  window.show();
  auto* find = child<QPushButton>(window, "FindOffsetButton");
  auto* progress = child<QProgressBar>(window, "FindOffsetProgress");
  ASSERT_TRUE(find && progress);
  EXPECT_FALSE(find->isVisible()) << "no search handed down";

  int asked = -1;
  std::optional<int> result;  // what the next search finds unless cancelled
  // Two stages: the outer call receives the drive number, the returned function does the search.
  // That function runs after the outer call has returned, so it must not use drive, which its
  // by-reference capture would leave dangling; asked is therefore stored here.
  window.setOffsetFinder([&](int drive) -> OffsetSearch {
    asked = drive;
    return [&](std::atomic<int>& percent, const std::atomic<bool>& cancel) {
      percent = 40;
      // The limit keeps a cancel that never arrives from hanging the test: the search then ends
      // with the other message and the check for "прерван" fails.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!cancel && !result && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (cancel) return OffsetFound{std::nullopt, QStringLiteral("прерван")};
      return OffsetFound{result, QStringLiteral("найдено")};
    };
  });
  ASSERT_TRUE(find->isVisible());
  auto* listed = child<QLabel>(window, "ListedOffset");
  ASSERT_NE(listed, nullptr);
  EXPECT_FALSE(listed->isVisible());
  // What a list of drives' offsets says of the drive, asked again as the search ends (it may
  // have fetched the list).
  QString listedText;
  window.setListedOffset([&](const QString& description) {
    return description == QStringLiteral("TEAC CD-W552E") ? listedText : QString();
  });
  // Changed only after the callback was handed over, so the label can show this text only if the
  // window calls it after this point.
  listedText = QStringLiteral("в списке: +6");
  bool seenRunning = false;
  // Armed before the click because find->click() returns only when the search is over, handling
  // events meanwhile. The first search has no result to find, so it is still waiting when the
  // timer fires.
  QTimer::singleShot(100, [&] {
    seenRunning = progress->isVisible() && progress->value() == 40 &&
                  find->text() == tx("TDriveInfo", "Отмена") &&
                  !child<QPushButton>(window, "OkButton")->isEnabled();
    find->click();  // cancels
  });
  find->click();
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(seenRunning);
  EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("прерван")});
  EXPECT_FALSE(progress->isVisible());
  EXPECT_EQ(find->text(), tx("Найти"));
  EXPECT_TRUE(listed->isVisible());
  EXPECT_EQ(listed->text(), QStringLiteral("в списке: +6"));

  // Found: declined, then taken into the field, which OK keeps.
  result = 6;
  // Used up in order: the first search's offer is refused and the field stays 0, the second is
  // accepted and it becomes 6.
  dialogs.answers = {false, true};
  find->click();
  EXPECT_EQ(child<QSpinBox>(window, "ReadOffsetBox")->value(), 0);
  find->click();
  // Two questions for three searches: the cancelled one showed a message and offered nothing.
  ASSERT_EQ(dialogs.questions.size(), 2);
  EXPECT_EQ(dialogs.questions[1], tx("TDriveInfo", "Смещение чтения") + QLatin1Char('|') +
                                      tx("%1\nПоставить его в поле? OK сохранит его для привода.")
                                          .arg(QStringLiteral("найдено")));
  EXPECT_EQ(child<QSpinBox>(window, "ReadOffsetBox")->value(), 6);
  child<QPushButton>(window, "OkButton")->click();
  // A fresh IniFile reads the value back from disk, so this checks what OK wrote and not what the
  // window holds.
  EXPECT_EQ(readDriveOffset(IniFile(ini), QStringLiteral("TEAC CD-W552E")), 6);
  AppPaths::setSettingsFile({});
}

TEST(DriveInfo, HelpButtonAnswersWithItsOwnMessageThenOpensTheReadOffsetPageAndEscCloses) {
  DialogRecorder dialogs;
  std::vector<int> contexts;
  setHelpHandler([&](int c) { contexts.push_back(c); });
  TDriveInfo window([] { return -1; });
  window.show();
  child<QPushButton>(window, "HelpButton")->click();
  EXPECT_EQ(dialogs.messages, QStringList{tx("Чем больше \"Да\" и меньше \"Нет\", тем лучше...\n"
                                             "Что тут еще можно сказать...")});

  EXPECT_EQ(contexts, std::vector<int>{6007});
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  // The handler refers to the local contexts, so it must be replaced before that vector goes away.
  setHelpHandler({});
}

TEST(Compat, ShowsTheTwoFixedListsAndOpensItsHelpTopic) {
  std::vector<int> contexts;
  setHelpHandler([&](int c) { contexts.push_back(c); });
  TCompat window;
  window.show();
  const auto* good = child<QPlainTextEdit>(window, "CompatibleList");
  const auto* bad = child<QPlainTextEdit>(window, "IncompatibleList");
  ASSERT_TRUE(good && bad);
  const QStringList goodLines = good->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(goodLines.size(), 20);
  EXPECT_EQ(goodLines.first(), QStringLiteral("ASUS DVD-ROM E616 vZ.0"));
  EXPECT_EQ(goodLines[2], QStringLiteral("ASUS S400/\u0410 v1.6h"));  // Cyrillic А
  EXPECT_EQ(goodLines[13], QStringLiteral("NEC NR - 7900A"));
  EXPECT_EQ(goodLines.last(), QStringLiteral("TEAC CD-W552E"));
  EXPECT_EQ(bad->toPlainText(), QStringLiteral("MITSUMI FX820S!\nATAPI 24x vU41N"));
  EXPECT_TRUE(good->isReadOnly());
  EXPECT_EQ(good->focusPolicy(), Qt::NoFocus);

  child<QPushButton>(window, "HelpButton")->click();
  EXPECT_EQ(contexts, std::vector<int>{6005});

  QTest::keyClick(&window, Qt::Key_Escape);  // no Esc handling: the window stays
  EXPECT_TRUE(window.isVisible());
  child<QPushButton>(window, "OkButton")->click();
  EXPECT_FALSE(window.isVisible());
  setHelpHandler({});
}

}  // namespace
