/*
 * Drives a live main window through a scripted or image-backed session and checks what the user
 * would see and what ends up on disk. One fixture redirects the settings file, help handler and
 * drive list, which are process-wide, and puts in a recorder for message boxes and folder
 * browsers; derived fixtures add a prepared settings file, a disc ready to rip and a loopback
 * checksum server. Modal windows block the call that opens them, so a test first arms a timer that
 * will look at the window and close it, then clicks. Status ticks are mostly called by hand, which
 * keeps the tests from waiting for the window's own timer.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "app/FinalReportForm.h"
#include "app/VelkorForm.h"
#include "base/AppPaths.h"
#include "base/FolderLock.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"
#include "base/QtDialogs.h"
#include "base/Text1251.h"
#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "cd/DiscImage.h"
#include "cd/GrabProcessForm.h"
#include "cddb/AccurateRip.h"
#include "cddb/GoCDDBForm.h"
#include "help/AboutForm.h"
#include "mp3/LameProcessForm.h"
#include "support/AccurateRipServer.h"
#include "support/CoverArtServer.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/MusicBrainzServer.h"
#include "support/ScriptedDrive.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"
#include "support/UrlRecorder.h"
#include "wave/WaveProcessForm.h"

// Base fixture: two scripted drives, a settings file in a temporary folder, and recorders in place
// of message boxes and help. Tests prepare the settings file and drives first and only then call
// start(), because the window reads both while it comes up.
class TmainTest : public ::testing::Test {
 protected:
  // Drive A holds four entries with lengths in CD sectors, 75 to the second; the negative one
  // yields a row without a playing time. Drive B starts with its door open, so choosing it gives
  // an empty table.
  void SetUp() override {
    AppPaths::setSettingsFile(dir.filePath(QStringLiteral("velkor.ini")));
    setHelpHandler([this](int context) { helpRequests.push_back(context); });
    driveA->insertDisc({1000, 2000, -300, 1500});
    driveB->openDoor();
    CdDrives::set({driveA, driveB});
  }
  // The help handler captures this fixture, so it has to be removed before the fixture goes. The
  // settings path and image folders are process-wide as well and would otherwise leak into the
  // next test.
  void TearDown() override {
    setHelpHandler(nullptr);
    AppPaths::setSettingsFile({});
    CdDrives::setImageFolders({});
  }

  // Showing the window is part of starting it: that is when the settings are read and the greeting
  // may appear. A test that needs another drive list or settings file must set it before this
  // call.
  std::unique_ptr<Tmain> start() {
    auto m = std::make_unique<Tmain>();
    m->show();
    return m;
  }
  // Decodes byte for byte as Latin-1, which suits the ASCII keys and numbers compared here;
  // Cyrillic values would not come out as letters. Line ends are kept, so a comparison also sees
  // whether the file uses CRLF or LF.
  QString ini() const { return QString::fromLatin1(readFileBytes(dir.filePath("velkor.ini"))); }

  // The window's controls, reached as its friend.
  static QComboBox* driveBox(Tmain& m) { return m.DriveBox; }
  static QString status(Tmain& m) { return m.Status->text(); }
  static QCheckBox* useWav(Tmain& m) { return m.UseWav; }
  static QPushButton* wavCfg(Tmain& m) { return m.WavCfgButton; }
  static QLineEdit* editArtist(Tmain& m) { return m.EditArtist; }
  // True only when the start button, the track list and the lookup button are all enabled; one
  // disabled control is enough to make it false.
  static bool discControlsOn(Tmain& m) {
    return m.StartButton->isEnabled() && m.List->isEnabled() && m.CDDBButton->isEnabled();
  }
  static void close(Tmain& m) { m.close(); }
  static QCheckBox* useMp3(Tmain& m) { return m.UseMp3; }
  // Columns are numbered as in the track list: 3 is the artist, 4 the album, and whatever else is
  // passed gives the year edit.
  static QLineEdit* edit(Tmain& m, int column) {
    return column == 3 ? m.EditArtist : column == 4 ? m.EditAlbum : m.EditYear;
  }
  static QString cddbLabel(Tmain& m) { return m.CDDBLabel->text(); }
  static QTreeWidget* list(Tmain& m) { return m.List; }
  static bool coverShown(Tmain& m) { return !m.CoverView->pixmap().isNull(); }
  // What the report window shows at a glance, the report line its view opens at, its buttons.
  struct ReportGlance {
    QString headline, counts;
    int line = -1;
    QPushButton* folder = nullptr;
    QPushButton* log = nullptr;
  };
  // A dialog that is not the report window gives the default glance: line -1 and null buttons.
  // Callers therefore test the buttons before clicking, and a wrong window shows up as failed
  // comparisons instead of a crash.
  static ReportGlance glance(QDialog* d) {
    auto* f = qobject_cast<TFinalReport*>(d);
    if (!f) return {};
    return {f->Headline->text(), f->Counts->text(), f->Memo->textCursor().blockNumber(),
            f->FolderButton, f->LogButton};
  }

  // Removed with its contents when the fixture is destroyed, so each test begins without a
  // settings file unless it writes one.
  QTemporaryDir dir;
  // Collects the messages, errors, questions and browses the window raises, and replies from its
  // answers, folders and images lists. Tests fill those lists before the call that asks.
  DialogRecorder dialogs;
  std::vector<int> helpRequests;
  std::shared_ptr<ScriptedDrive> driveA = std::make_shared<ScriptedDrive>(QStringLiteral("A"));
  std::shared_ptr<ScriptedDrive> driveB = std::make_shared<ScriptedDrive>(QStringLiteral("B"));
};

// With no file the run counter goes from nothing to 1, the greeting appears once and help topic
// 6000 opens. The file written at closing is new, so it gets CRLF line ends;
// LaterStartReadsTheMainSection shows an existing LF file keeping its own.
TEST_F(TmainTest, FirstStartWithoutSettingsFile) {
  auto m = start();
  EXPECT_EQ(m->RunCounter, 1);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], tx("Это Ваш первый запуск Velkor!\n"
                                    "Пожалуйста, ознакомтесь с уроками\n"
                                    "по использованию программы.") +
                                     QStringLiteral("\n\n") +
                                     tx("В файлы MP3 пишутся два тега: ID3v1 в кодировке "
                                        "Windows-1251 для старых проигрывателей и ID3v2 в "
                                        "Юникоде, кириллицу которого показывает любой "
                                        "проигрыватель. Выбрать теги можно в настройках "
                                        "компрессора."));
  EXPECT_EQ(helpRequests, std::vector<int>{6000});
  EXPECT_EQ(driveBox(*m)->count(), 2);
  EXPECT_EQ(m->CurrentDrive(), 0);
  close(*m);
  EXPECT_EQ(ini(), QStringLiteral("[VELKOR]\r\nRun=1\r\nDrive=0\r\nWaveProcessing=1\r\n"
                                  "Mp3Encoding=1\r\n"));
}

// A quit that dismisses the first-start greeting (a real box) leaves the help shut; the
// settings read on showing are written.
TEST_F(TmainTest, AQuitDuringTheFirstStartGreetingOpensNoHelp) {
  QtDialogs boxes;
  // install() hands back the handler it replaces, here the fixture's recorder, which is kept so
  // that it can be reinstated. With the recorder in place no box would open and there would be
  // nothing for the quit to dismiss.
  Dialogs* recorder = Dialogs::install(&boxes);
  Tmain m;
  // Queued before show(), because the greeting blocks inside show(). The zero timer can fire only
  // once the box runs its own event loop, which is exactly the moment under test.
  QTimer::singleShot(0, &m, [&] { m.requestQuit(); });
  m.show();
  // The real handler lives on this function's stack, so the recorder must be back before the
  // handler is destroyed.
  Dialogs::install(recorder);
  EXPECT_TRUE(m.quitting());
  EXPECT_TRUE(helpRequests.empty());
  EXPECT_TRUE(ini().startsWith(QStringLiteral("[VELKOR]\r\nRun=1\r\n"))) << ini().toStdString();
}

TEST_F(TmainTest, LaterStartReadsTheMainSection) {
  // The counter is stored in hexadecimal: 0x10 is 16, and this start makes it 17. Drive 5 does not
  // exist among two drives, and Mp3Encoding is left out to show its default.
  ASSERT_TRUE(writeFileBytes(dir.filePath("velkor.ini"),
                             "[VELKOR]\nRun=0x10\nDrive=5\nWaveProcessing=0\n"));
  auto m = start();
  EXPECT_EQ(m->RunCounter, 17);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_TRUE(helpRequests.empty());
  EXPECT_EQ(m->CurrentDrive(), -1) << "a stored drive that does not exist selects none";
  EXPECT_FALSE(useWav(*m)->isChecked());
  EXPECT_FALSE(wavCfg(*m)->isEnabled());
  EXPECT_EQ(useWav(*m)->text(), tx("Отключено"));
  close(*m);
  // The counter returns as decimal 17, the missing Mp3Encoding is written as 1, and the unusable
  // drive number is stored as -1. The LF line ends of the file are preserved.
  EXPECT_EQ(ini(), QStringLiteral("[VELKOR]\nRun=17\nDrive=-1\nWaveProcessing=0\nMp3Encoding=1\n"));
}

TEST_F(TmainTest, ASettingsFileInUtf8IsToldAtStart) {
  ASSERT_TRUE(
      writeFileBytes(dir.filePath("velkor.ini"),
                     QStringLiteral("[VELKOR]\nRun=3\n[Drive Образ]\nReadOffset=6\n").toUtf8()));
  auto m = start();
  EXPECT_EQ(dialogs.messages, QStringList{tx("Файл настроек %1 записан в кодировке UTF-8 "
                                             "(строка %2), а программа читает его в "
                                             "Windows-1251: такие разделы, ключи и значения "
                                             "не распознаются. Сохраните файл в кодировке "
                                             "Windows-1251.")
                                              .arg(dir.filePath("velkor.ini"))
                                              .arg(3)});
  close(*m);
}

TEST_F(TmainTest, FailedSettingsWriteAtClosingIsReported) {
  // A directory occupying the file's name makes the write fail whatever the user's permissions
  // are, so the test also holds when run as root.
  ASSERT_TRUE(QDir().mkpath(dir.filePath("velkor.ini/taken")));  // a folder in its place
  auto m = start();
  close(*m);
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].startsWith(QStringLiteral("Unable to write to ")));
}

// The row pitch is measured from the tops of two neighbouring rows, so a style whose check boxes
// are nearly as tall as its rows fails here. With a 16-pixel box, for example, the pitch must be
// at least 20.
TEST_F(TmainTest, TrackRowsLeaveRoomBetweenTheirCheckBoxes) {
  ASSERT_TRUE(writeFileBytes(dir.filePath("velkor.ini"), "[VELKOR]\nRun=4\nDrive=0\n"));
  auto m = start();
  m->StatusTimerTimer();
  QTreeWidget* l = list(*m);
  ASSERT_GE(l->topLevelItemCount(), 2);
  const int box = l->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, l);
  const int pitch =
      l->visualItemRect(l->topLevelItem(1)).top() - l->visualItemRect(l->topLevelItem(0)).top();
  // Two pixels clear above and below each box.
  EXPECT_GE(pitch - box, 4) << pitch << " " << box;
}

// Follows one window through door open, not ready, ready and a changed disc. The rule it holds:
// titles, ticks and edits belong to the disc, so they outlast a change of drive state and go only
// when a different disc or drive is shown.
TEST_F(TmainTest, StatusTickFollowsTheDriveAndRebuildsOnlyForAnotherDisc) {
  ASSERT_TRUE(writeFileBytes(dir.filePath("velkor.ini"), "[VELKOR]\nRun=4\nDrive=0\n"));
  auto m = start();
  TrackTable& t = m->table();
  EXPECT_EQ(t.rowCount(), 0) << "nothing before the first tick";

  m->StatusTimerTimer();
  EXPECT_EQ(status(*m), tx("Диск в приводе"));
  EXPECT_TRUE(discControlsOn(*m));
  ASSERT_EQ(t.rowCount(), 4);
  EXPECT_EQ(t.caption(0), QStringLiteral("01"));
  EXPECT_EQ(t.cell(1, TrackTable::Title), QStringLiteral("Track 02"));
  // 2000 sectors at 75 a second are 26.67 seconds; the fraction is dropped, not rounded, which
  // gives 00:26.
  EXPECT_EQ(t.cell(1, TrackTable::Length), QStringLiteral("00:26"));
  EXPECT_EQ(t.cell(2, TrackTable::Length), QStringLiteral("--:--"));
  EXPECT_EQ(t.cell(3, TrackTable::Genre), QStringLiteral("Other"));

  // The user's work survives the door opening and closing on the same disc.
  t.setCell(0, TrackTable::Title, QStringLiteral("Intro"));
  t.setChecked(1, true);
  editArtist(*m)->setText(QStringLiteral("Artist"));
  driveA->openDoor();
  m->StatusTimerTimer();
  EXPECT_EQ(status(*m), tx("Дверца открыта"));
  EXPECT_FALSE(discControlsOn(*m));
  // The last tick saw an open door, not a ready disc, so the status changes to the analysing text
  // on the first not-ready tick. After a ready tick, as checked further down, it takes two.
  driveA->closeDoorNotReady();
  m->StatusTimerTimer();
  EXPECT_EQ(status(*m), tx("Анализ"));
  driveA->setReady(true);
  m->StatusTimerTimer();
  EXPECT_EQ(t.cell(0, TrackTable::Title), QStringLiteral("Intro"));
  EXPECT_TRUE(t.isChecked(1));
  EXPECT_EQ(editArtist(*m)->text(), QStringLiteral("Artist"));

  // The first not-ready tick after a ready one leaves the text as it was.
  driveA->closeDoorNotReady();
  m->StatusTimerTimer();
  EXPECT_EQ(status(*m), tx("Диск в приводе"));
  EXPECT_FALSE(discControlsOn(*m));
  // The second not-ready tick in a row changes the text, while the controls were already disabled
  // on the first. A brief not-ready answer thus locks the controls without making the status
  // flicker.
  m->StatusTimerTimer();
  EXPECT_EQ(status(*m), tx("Анализ"));

  // Another disc replaces the table, ticks and edits.
  driveA->insertDisc({500, 500});
  // Two entries replace four. Row 1 was ticked and exists in both discs, so finding it unticked
  // proves that the ticks were dropped and not carried over by row number.
  m->StatusTimerTimer();
  EXPECT_EQ(t.rowCount(), 2);
  EXPECT_FALSE(t.isChecked(1));
  EXPECT_TRUE(editArtist(*m)->text().isEmpty());

  // Choosing another drive rebuilds at once, even without a disc there.
  driveBox(*m)->setCurrentIndex(1);
  // Setting the index from code does not send the box's activated signal, so the handler is called
  // directly. TheDriveBoxRebuildsOnlyForAnotherDrive covers the signal itself.
  m->DriveBoxChange();
  EXPECT_EQ(t.rowCount(), 0);
}

TEST_F(TmainTest, ADiscsCdTextIsWhereTheTableAndTheEditsStart) {
  TestDisc disc;
  // The disc is made before start() so that drive 0 is already the image when the window first
  // looks; the table then has two rows, not the four of the scripted drive.
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 1000)}, {true, sinePcm(44100, 1000)}}));
  ASSERT_TRUE(addCdText(disc, true));  // an older Russian rip's Windows-1251 sheet
  ASSERT_TRUE(writeFileBytes(dir.filePath("velkor.ini"), "[VELKOR]\nDrive=0\n"));
  auto m = start();
  m->StatusTimerTimer();
  EXPECT_EQ(edit(*m, 3)->text(), QStringLiteral("Кино"));
  EXPECT_EQ(edit(*m, 4)->text(), QStringLiteral("Группа крови"));
  const TrackTable& t = m->table();
  ASSERT_EQ(t.rowCount(), 2);
  EXPECT_EQ(t.cell(1, TrackTable::Title), QStringLiteral("Бошетунмай"));
  // The second track's artist differs from the disc's, which shows that a track's own performer
  // wins over the album artist placed in the edit.
  EXPECT_EQ(t.cell(1, TrackTable::Artist), QStringLiteral("Кино и гости"));
}

// Resetting throws away typed titles and ticks, so it must ask first. The test answers no, then
// yes, and checks the same cell after each.
TEST_F(TmainTest, ResetAsksAndSelectionButtonsTick) {
  ASSERT_TRUE(writeFileBytes(dir.filePath("velkor.ini"), "[VELKOR]\nRun=4\nDrive=0\n"));
  auto m = start();
  m->StatusTimerTimer();
  TrackTable& t = m->table();
  m->SelectAllButtonClick();
  for (int r = 0; r < t.rowCount(); ++r) EXPECT_TRUE(t.isChecked(r));
  t.setCell(0, TrackTable::Title, QStringLiteral("Mine"));

  // Replies are queued ahead of the click. No must leave the typed title alone; the yes queued
  // next brings back the generated name and clears the ticks.
  dialogs.answers = {false};
  m->RefreshButtonClick();
  EXPECT_EQ(dialogs.questions.value(0),
            tx("Внимание!") + QLatin1Char('|') +
                tx("Вы потеряете все введенные вручную данные\nХотите продолжить?"));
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
  EXPECT_EQ(dialogs.messages.last(), tx("Tmain", "Диск не готов"));
}

TEST_F(TmainTest, NoDriveEndsStartUp) {
  CdDrives::set({});
  // Built on the stack and not shown, since without a drive the window reports the error during
  // construction and created() stays false. Callers have to ask created() before using the window.
  Tmain m;
  EXPECT_FALSE(m.created());
  EXPECT_EQ(dialogs.errors, QStringList{tx("Не найдено совместимых CD-приводов")});
}

// Closes the next modal dialog as soon as it runs, after letting the test look at it. Polls,
// since a run lets timers fire long before its report window is shown.
static void closeNextDialog(std::function<void(QDialog*)> look = {}) {
  // On the heap because it has to outlive this function: the dialog opens later, inside the
  // caller's next blocking call. It keeps polling until it meets a dialog, so each call must be
  // followed by an action that opens one.
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, look] {
    // Takes whichever dialog is modal at that moment, without checking its title. It works across
    // a whole run because the capture, processing and encoding windows do not count as modal;
    // making one of them modal would get it closed in place of the report.
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      // Stopped before look runs, as look may click buttons and let events through, which would
      // otherwise enter this handler again. The timer is deleted later because it is the sender of
      // the signal being handled.
      poll->stop();
      poll->deleteLater();
      if (look) look(d);
      d->done(QDialog::Rejected);  // the report window refuses reject(): only OK closes it
    }
  });
  poll->start();
}

// Adds a window that has already had its first tick, so the track table is filled when a test
// begins, plus helpers for runs long enough to be interrupted.
class TmainOptionsTest : public TmainTest {
 protected:
  // The extra text lands directly after the [VELKOR] keys, so keys given without a section header
  // would join that section; the callers start with a header of their own. The run counter is
  // stored as 4, hence the Run=5 that later tests look for.
  std::unique_ptr<Tmain> startWith(const QByteArray& ini) {
    // Runs check nothing against AccurateRip: no test asks a server beyond this machine.
    EXPECT_TRUE(writeFileBytes(dir.filePath("velkor.ini"),
                               "[AccurateRip]\nEnabled=0\n[VELKOR]\nRun=4\nDrive=0\n" + ini));
    auto m = start();
    m->StatusTimerTimer();
    return m;
  }
  // The main window over a disc of two 20-second tracks, both ticked, named, and the folder
  // browser answering out.
  std::unique_ptr<Tmain> readyToRip(TestDisc& disc, const QTemporaryDir& out) {
    // Twenty seconds a track keeps the capture going long enough for a polling timer to catch its
    // window and act while data is still being read.
    EXPECT_TRUE(disc.make({{true, sinePcm(44100 * 20, 8000)}, {true, sinePcm(44100 * 20, 8000)}}));
    auto m = startWith("");
    m->SelectAllButtonClick();
    edit(*m, 3)->setText(QStringLiteral("A"));
    edit(*m, 4)->setText(QStringLiteral("B"));
    // One folder is one reply to the browser. A second run needs the list set again, and an empty
    // list counts as a cancelled browse.
    dialogs.folders = {out.path()};
    return m;
  }
  // Calls then once, as soon as the capture window is up.
  void whenCaptureWindowUp(QTimer& poll, std::function<void(QWidget*)> then) {
    // The timer belongs to the caller and is captured by reference, so it must stay alive until
    // the run is over. One millisecond gives the best chance of acting early in the capture.
    poll.setInterval(1);
    const QString title = tx("Velkor! Захват данных (этап 1/3)");
    QObject::connect(&poll, &QTimer::timeout, [&poll, then, title] {
      // Searches the visible top-level windows by title, because the capture window is not the
      // active modal widget that closeNextDialog looks for.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) {
          // Stopping first makes the action happen once even if it processes events itself.
          // Returning right after it matters too, since the action may close windows that the loop
          // would go on to visit.
          poll.stop();
          then(w);
          return;
        }
    });
    poll.start();
  }
};

// Each case writes a new settings file and opens a new window. With nothing set, both ends are
// trimmed and the volume is raised; AmpNone=1 or AmpMax=0 removes the volume part; with both cuts
// off and AmpMax=1 only the volume part is left.
TEST_F(TmainOptionsTest, SummariesFollowTheDialogs) {
  const struct {
    const char* wave;
    QString caption;
  } cases[] = {
      {"", tx("обрезание тишины (с обеих сторон)") + QStringLiteral(" + ") + tx("громкость")},
      {"CutAtBegin=0\nCutAtEnd=1\nAmpNone=1\n", tx("обрезание тишины (в конце)")},
      {"CutAtBegin=1\nCutAtEnd=0\nAmpMax=0\n", tx("обрезание тишины (в начале)")},
      {"CutAtBegin=0\nCutAtEnd=0\nAmpMax=1\nAmpNone=0\n", tx("громкость")},
  };
  for (const auto& c : cases) {
    auto m = startWith(QByteArray("[WaveProcess]\n") + c.wave +
                       "[MP3 encoder]\nID3v1=1\nID3v2=1\nDeleteWavs=1\n");
    EXPECT_EQ(useWav(*m)->text(), c.caption) << c.wave;
    // Only the start and end of the MP3 caption are compared, since the middle depends on encoder
    // settings this test leaves at their defaults.
    EXPECT_TRUE(
        useMp3(*m)->text().endsWith(QStringLiteral(" + ID3v1 + ID3v2 + ") + tx("удаление WAV")))
        << useMp3(*m)->text().toStdString();
    EXPECT_TRUE(useMp3(*m)->text().startsWith(QStringLiteral("MP3 ")));
    EXPECT_TRUE(cddbLabel(*m).startsWith(QStringLiteral("gnudb.gnudb.org")));
  }
}

TEST_F(TmainOptionsTest, ProcessingCannotStayOnWithNothingToDo) {
  auto m = startWith("[WaveProcess]\nCutAtBegin=0\nCutAtEnd=0\nAmpNone=1\n");
  // Unticking greys the button and opens nothing.
  useWav(*m)->setChecked(false);
  // setChecked() does not send the clicked signal, so the handler a real click would reach is
  // called by hand after the box has changed.
  m->UseWavClick();
  EXPECT_FALSE(wavCfg(*m)->isEnabled());
  EXPECT_EQ(useWav(*m)->text(), tx("Отключено"));

  // Ticking opens the settings; closed with nothing chosen, the box unticks again.
  bool opened = false;
  closeNextDialog(
      [&](QDialog* d) { opened = d->windowTitle() == tx("Настройка обработки звука"); });
  useWav(*m)->setChecked(true);
  // Blocks until the armed timer closes the settings dialog. On return nothing has been chosen to
  // do, so the handler takes the tick back and greys the button again.
  m->UseWavClick();
  EXPECT_TRUE(opened);
  EXPECT_FALSE(useWav(*m)->isChecked());
  EXPECT_FALSE(wavCfg(*m)->isEnabled());

  // The menu opens the settings even now; turning an option on leaves the box unticked.
  ASSERT_TRUE(writeFileBytes(dir.filePath("velkor.ini"),
                             "[WaveProcess]\nCutAtBegin=1\nCutAtEnd=0\nAmpNone=1\n"));
  opened = false;
  closeNextDialog([&](QDialog*) { opened = true; });
  // The file just written stands in for a user turning an option on, because the helper closes the
  // dialog without accepting. The box must stay unticked: an available option does not switch
  // processing on by itself.
  child<QAction>(*m, "MenuWav")->trigger();
  EXPECT_TRUE(opened);
  EXPECT_FALSE(useWav(*m)->isChecked());
  EXPECT_EQ(useWav(*m)->text(), tx("Отключено"));
}

// Clicking a column header copies the matching edit into that column for the whole table after a
// question. An empty edit counts as a value too: here it wipes the 1999 typed in row 1.
TEST_F(TmainOptionsTest, SetForAllAsksAndWritesEveryRow) {
  auto m = startWith("");
  TrackTable& t = m->table();
  t.setCell(1, TrackTable::Year, QStringLiteral("1999"));
  dialogs.answers = {true};
  m->ListColumnClick(5);  // "Год", empty edit
  EXPECT_EQ(dialogs.questions.value(0),
            tx("Вопрос") + QLatin1Char('|') + tx("Установить \"%1\" для всех дорожек?").arg(""));
  for (int r = 0; r < t.rowCount(); ++r) EXPECT_EQ(t.cell(r, TrackTable::Year), QString());

  edit(*m, 3)->setText(QStringLiteral("Кино"));
  dialogs.answers = {false};
  m->ListColumnClick(3);
  EXPECT_EQ(t.cell(0, TrackTable::Artist), QString());
  dialogs.answers = {true};
  m->ListColumnClick(3);
  EXPECT_EQ(t.cell(3, TrackTable::Artist), QStringLiteral("Кино"));

  // Number, title, length and genre headers have no edit to copy from. The count stays at three:
  // one question for the year and two for the artist.
  for (int column : {0, 1, 2, 6}) m->ListColumnClick(column);
  EXPECT_EQ(dialogs.questions.size(), 3) << "other columns ask nothing";
}

// Pressing start first copies the artist edit into rows that have none, then looks for missing
// names. Row 0 therefore gets X although the run is refused for want of an album, while the typed
// Own in row 1 is left alone.
TEST_F(TmainOptionsTest, StartButtonFillsEmptyCellsBeforeItsChecks) {
  auto m = startWith("");
  TrackTable& t = m->table();
  t.setCell(1, TrackTable::Artist, QStringLiteral("Own"));
  edit(*m, 3)->setText(QStringLiteral("X"));
  m->StartButtonClick();
  EXPECT_EQ(dialogs.messages.value(0), tx("Tmain", "Укажите название альбома"));
  EXPECT_EQ(t.cell(0, TrackTable::Artist), QStringLiteral("X"));
  EXPECT_EQ(t.cell(1, TrackTable::Artist), QStringLiteral("Own"));
  EXPECT_TRUE(dialogs.browses.isEmpty());

  // A cancelled folder browser runs nothing.
  edit(*m, 4)->setText(QStringLiteral("Y"));
  // The folder list is empty, so the recorder answers as a cancelled browser. The bare separator
  // at the end of the recorded text means that no starting folder was offered.
  m->StartButtonClick();
  EXPECT_EQ(dialogs.browses.value(0),
            tx("Укажите папку для сохранения результатов") + QLatin1Char('|'));
  EXPECT_TRUE(m->report().lines().isEmpty());
}

TEST_F(TmainOptionsTest, F1AsksForTheMainTopic) {
  auto m = startWith("");
  EXPECT_EQ(child<QAction>(*m, "MenuHelp")->shortcut(), QKeySequence(Qt::Key_F1));
  child<QAction>(*m, "MenuHelp")->trigger();
  EXPECT_EQ(helpRequests, std::vector<int>{6000});
}

TEST_F(TmainOptionsTest, RunThroughTheStageWindows) {
  // A real image: two short tracks with silence around a tone.
  TestDisc disc;
  // Of 44100 frames, those from 3000 to 40000 carry the tone and the rest are silent, which gives
  // the trimming work at both ends. The channels differ in pitch, about 140 and 351 Hz, so they
  // are not copies of each other.
  auto pcm = makePcm(44100, [](int f, int ch) {
    return f < 3000 || f > 40000 ? 0 : static_cast<int>(8000 * std::sin(f * (ch ? 0.05 : 0.02)));
  });
  ASSERT_TRUE(disc.make({{true, pcm}, {true, pcm}}));
  auto m = startWith("[MP3 encoder]\nID3v1=1\nID3v2=1\nDeleteWavs=1\n");
  TrackTable& t = m->table();
  ASSERT_EQ(t.rowCount(), 2);
  m->SelectAllButtonClick();
  edit(*m, 3)->setText(QStringLiteral("Артист"));
  edit(*m, 4)->setText(QStringLiteral("Альбом"));
  QTemporaryDir out;
  dialogs.folders = {out.path()};
  bool reportShown = false;
  // Armed before the click because the click does not return until the report window has been
  // closed. The flag records the title, so some other dialog turning up would fail the test.
  closeNextDialog(
      [&](QDialog* d) { reportShown = d->windowTitle() == tx("Velkor! Процесс завершен!"); });
  m->StartButtonClick();
  EXPECT_TRUE(reportShown);
  EXPECT_EQ(m->OutputFolder, out.path());
  const QStringList lines = m->report().lines();
  EXPECT_TRUE(lines.last().endsWith(tx("RipRun", "Ошибок: %1").arg(0)))
      << lines.join('\n').toStdString();
  const QString album = out.filePath(QStringLiteral("Артист - Альбом"));
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("/01 - Track 01.mp3")));
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("/02 - Track 02.mp3")));
  // With DeleteWavs=1 the intermediate folder goes too, not just the files in it.
  EXPECT_FALSE(QFileInfo::exists(album + QStringLiteral("/WAV")));
  EXPECT_TRUE(m->isVisible());
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The windows rip the hidden track before track 1 as the drive's section of the settings file
// says (on when it says nothing): its file beside the others, a run without errors, and the
// track table's rows left as they were.
TEST_F(TmainOptionsTest, TheWindowsRipTheHiddenTrackAsTheDrivesSettingSays) {
  TestDisc disc;
  // The last field of the first track is three seconds of sound lying ahead of it, which is what
  // the hidden track consists of. Track 1 proper lasts one second, so the two differ in length.
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 8000), {}, false, false, sinePcm(44100 * 3, 5000)},
                         {true, sinePcm(44100, 8000)}}));
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    // The section is named after the drive, here an image called disc.cue, and contains Cyrillic
    // letters. It must be written in Windows-1251, the encoding the program reads, or the setting
    // would not be found and the track would be ripped in both passes.
    auto m = startWith(on ? QByteArray()
                          : toCp1251(QStringLiteral("[Drive Образ диска disc.cue]\n"
                                                    "RipHiddenTrack=0\n")));
    ASSERT_EQ(m->table().rowCount(), 2);
    m->SelectAllButtonClick();
    edit(*m, 3)->setText(QStringLiteral("A"));
    edit(*m, 4)->setText(QStringLiteral("B"));
    QTemporaryDir out;
    dialogs.folders = {out.path()};
    closeNextDialog();
    m->StartButtonClick();
    const QStringList lines = m->report().lines();
    EXPECT_TRUE(lines.last().endsWith(tx("RipRun", "Ошибок: %1").arg(0)))
        << lines.join('\n').toStdString();
    EXPECT_EQ(QFileInfo::exists(out.filePath(QStringLiteral("A - B/00 - ") + tx("Скрытая дорожка") +
                                             QStringLiteral(".mp3"))),
              on);
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("A - B/01 - Track 01.mp3"))));
    // The hidden track becomes file 00 but gets no row: there are still two, and the first is
    // still numbered 01.
    EXPECT_EQ(list(*m)->topLevelItemCount(), 2);
    EXPECT_EQ(list(*m)->topLevelItem(0)->text(0), QStringLiteral("01"));
  }
}

TEST_F(TmainOptionsTest, TheUsersOwnCoverIsCheckedShownAndStoredByTheRun) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 8000)}}));
  auto m = startWith("[MP3 encoder]\nID3v2=1\n");
  m->SelectAllButtonClick();
  edit(*m, 3)->setText(QStringLiteral("A"));
  edit(*m, 4)->setText(QStringLiteral("B"));
  EXPECT_FALSE(coverShown(*m));

  // Chosen through the image browser: not an image, refused with a message, nothing taken.
  const QString text = dir.filePath(QStringLiteral("cover.png"));
  // The name says PNG but the content does not. The refusal shows that the bytes are examined, not
  // the file's extension.
  ASSERT_TRUE(writeFileBytes(text, "<html>no</html>"));
  dialogs.images = {text};
  m->CoverButtonClick();
  EXPECT_EQ(dialogs.browses.value(0), tx("Выберите обложку альбома") + QLatin1Char('|'));
  EXPECT_EQ(dialogs.messages.value(0),
            tx("Обложка не принята: %1").arg(tx("обложка не в формате JPEG или PNG")));
  EXPECT_FALSE(coverShown(*m));
  EXPECT_TRUE(m->coverImage().isEmpty());

  // Dropped on the window: a PNG, taken and shown.
  const QString png = dir.filePath(QStringLiteral("own.png"));
  ASSERT_TRUE(writeFileBytes(png, imageBytes(1200, 600, "PNG")));
  // Both events only point at this object, so it must outlive them. The enter event comes first,
  // as in a real drag, and has to be accepted for a drop to be possible.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(png)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(m.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(m.get(), &drop);
  EXPECT_TRUE(coverShown(*m));
  // The window keeps the user's bytes as they were read. Scaling and conversion happen only when a
  // run stores the picture.
  EXPECT_EQ(m->coverImage(), readFileBytes(png));

  // The run stores it as the command line's --cover does: scaled, as JPEG, beside and in the
  // files.
  QTemporaryDir out;
  dialogs.folders = {out.path()};
  closeNextDialog();
  m->StartButtonClick();
  const QByteArray stored = readFileBytes(out.filePath(QStringLiteral("A - B/cover.jpg")));
  // The longer side is brought down to 1000: 1200 by 600 becomes 1000 by 500, keeping its
  // proportions. The same JPEG bytes must then appear inside the MP3 file.
  EXPECT_EQ(QImage::fromData(stored, "JPEG").size(), QSize(1000, 500));
  EXPECT_EQ(picturesOf(out.filePath(QStringLiteral("A - B/01 - Track 01.mp3"))),
            QList<QByteArray>{stored});

  // Taken away: the next run stores none.
  m->CoverClearButtonClick();
  EXPECT_FALSE(coverShown(*m));
  QTemporaryDir again;
  dialogs.folders = {again.path()};
  closeNextDialog();
  m->StartButtonClick();
  EXPECT_TRUE(QFileInfo::exists(again.filePath(QStringLiteral("A - B/01 - Track 01.mp3"))));
  EXPECT_FALSE(QFileInfo::exists(again.filePath(QStringLiteral("A - B/cover.jpg"))));
  EXPECT_EQ(picturesOf(again.filePath(QStringLiteral("A - B/01 - Track 01.mp3"))),
            QList<QByteArray>{});
  // The one message is the refusal of the first file. Dropping, clearing and both runs add none.
  EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('\n').toStdString();
}

TEST_F(TmainOptionsTest, TheChosenReleasesCoverIsFetchedShownAndStoredByTheRun) {
  MusicBrainzServer mb;
  CoverArtServer caa;
  if (!mb.start()) GTEST_SKIP() << mb.error().toStdString();
  if (!caa.start()) GTEST_SKIP() << caa.error.toStdString();
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 2, 1000)}, {true, sinePcm(44100 * 3, 1000)}}));
  // The lookup key is computed from the disc just made, so the reply below is filed under the very
  // key the window will ask for. The track lengths in the reply, 2000 and 3000 ms, agree with the
  // two and three seconds of sound.
  const QString id = BASS_CD_GetID(0, BASS_CDID_MUSICBRAINZ);
  const QString release = QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001");
  QJsonObject album =
      MbJson::release(QStringLiteral("B"), MbJson::credit({QStringLiteral("A"), {}}),
                      QStringLiteral("1988"), QStringLiteral("SU"),
                      {MbJson::medium(1,
                                      {MbJson::track(1, QStringLiteral("Первая"), 2000),
                                       MbJson::track(2, QStringLiteral("Вторая"), 3000)},
                                      {id})});
  album.insert(QStringLiteral("id"), release);
  mb.setReply(id, MbJson::reply({album}));
  const QByteArray front = imageBytes(600, 400, "JPEG");
  caa.put(release + QStringLiteral(".image"), front);
  auto m = startWith(QStringLiteral("[Lookup]\nSource=musicbrainz\n[MusicBrainz]\nServer=%1\n"
                                    "[Cover]\nServer=%2\n[MP3 encoder]\nID3v2=1\n")
                         .arg(mb.url(), caa.url())
                         .toUtf8());
  m->LookupDisc();
  EXPECT_EQ(edit(*m, 4)->text(), QStringLiteral("B"));
  // The names are in place when the lookup returns, but the picture arrives later through the
  // event loop, so it has to be waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return coverShown(*m); }));
  EXPECT_EQ(m->coverImage(), front);

  // The run stores the cover fetched, without asking the archive again.
  m->SelectAllButtonClick();
  QTemporaryDir out;
  dialogs.folders = {out.path()};
  closeNextDialog();
  m->StartButtonClick();
  // At 600 by 400 the picture is already a JPEG within the 1000-pixel limit, so it is stored byte
  // for byte, unlike the larger PNG of the previous test.
  EXPECT_EQ(readFileBytes(out.filePath(QStringLiteral("A - B/cover.jpg"))), front);
  EXPECT_EQ(picturesOf(out.filePath(QStringLiteral("A - B/02 - Вторая.mp3"))),
            QList<QByteArray>{front});
  EXPECT_EQ(caa.log().count(QJsonObject{{"path", "/release/" + release + "/front"}}), 1);
}

TEST_F(TmainOptionsTest, AFolderAnotherRunWritesIntoIsRefusedWithABox) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 8000)}}));
  auto m = startWith("");
  m->SelectAllButtonClick();
  edit(*m, 3)->setText(QStringLiteral("Артист"));
  edit(*m, 4)->setText(QStringLiteral("Альбом"));
  QTemporaryDir out;
  FolderLock other;
  // The lock is held until the end of the test, so it is in force during the click below. It
  // covers the chosen folder itself, not the album folder a run would create inside it.
  ASSERT_EQ(other.lock(out.path(), QStringLiteral("velkor-cli 1.2")), FolderLock::Outcome::Locked);
  dialogs.folders = {out.path()};
  m->StartButtonClick();
  ASSERT_EQ(dialogs.messages.size(), 1);
  // Compared only up to the opening of the process number, which changes with each execution.
  EXPECT_TRUE(
      dialogs.messages[0].startsWith(tx("В папку %1 уже пишет другой прогон: %2")
                                         .arg(out.path(), QStringLiteral("velkor-cli 1.2 (pid "))))
      << dialogs.messages[0].toStdString();
  EXPECT_TRUE(m->report().lines().isEmpty()) << "no run";
  EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("Артист - Альбом"))));
}

// Runs checked against a loopback AccurateRip server.
class TmainCheckTest : public TmainOptionsTest {
 protected:
  void SetUp() override {
    TmainOptionsTest::SetUp();
    // A skip raised during set-up also skips the test body, so a machine that cannot open the
    // loopback port reports a skip, not a failure.
    if (!server.start()) GTEST_SKIP() << "the loopback server does not start";
  }
  // The main window over a disc of two one-second tones, both ticked and named "A" - "B", the
  // folder browser answering out, runs checked against server (serving nothing yet).
  std::unique_ptr<Tmain> readyToCheck() {
    const QByteArray pcm[] = {sinePcm(44100, 6000), sinePcm(44100, 9000)};
    EXPECT_TRUE(disc.make({{true, pcm[0]}, {true, pcm[1]}}));
    EXPECT_TRUE(accurateRipDiscIdFromText(BASS_CD_GetID(0, BASS_CDID_ACCURATERIP), id));
    for (int t = 0; t < 2; ++t) {
      // Four bytes make one stereo frame of 16-bit samples, so 176400 bytes count as 44100 frames.
      // The two flags mark the first and the last track, since AccurateRip leaves out a stretch at
      // the outer ends of a disc.
      ChecksumMeter m(pcm[t].size() / 4, t == 0, t == 1);
      m.measure(reinterpret_cast<const uint8_t*>(pcm[t].constData()), pcm[t].size());
      sums[t] = m.checksums();
    }
    // The settings as the program keeps them, with the loopback server.
    EXPECT_TRUE(writeFileBytes(
        dir.filePath("velkor.ini"),
        "[VELKOR]\nRun=4\nDrive=0\n[AccurateRip]\nServer=" + server.url().toUtf8() + "\n"));
    // Started only after the server address is in the settings file. The database entry may still
    // be added later, because it is first needed when the run checks its tracks.
    auto m = start();
    m->StatusTimerTimer();
    m->SelectAllButtonClick();
    edit(*m, 3)->setText(QStringLiteral("A"));
    edit(*m, 4)->setText(QStringLiteral("B"));
    dialogs.folders = {out.path()};
    return m;
  }

  AccurateRipServer server;
  TestDisc disc;
  QTemporaryDir out;
  AccurateRipDiscId id;    // the disc's
  TrackChecksums sums[2];  // the tracks'
};

TEST_F(TmainCheckTest, ARunFromTheWindowsIsCheckedAndLogged) {
  auto m = readyToCheck();
  // Must follow readyToCheck(), which fills in the disc id and the checksums. The first track is
  // offered by its v1 sum with confidence 5 and the second by its v2 sum with confidence 8, so a
  // match through either version is covered.
  server.serve(id, databaseBlock(id, {{5, sums[0].v1}, {8, sums[1].v2}}));
  closeNextDialog();
  m->StartButtonClick();
  const QStringList lines = m->report().lines();
  EXPECT_TRUE(lines.last().endsWith(tx("RipRun", "Ошибок: %1").arg(0)))
      << lines.join('\n').toStdString();
  const QString second = tx("Дорожка %1: CRC %2, AccurateRip: %3")
                             .arg(QStringLiteral("02"), checksumText(sums[1].crc),
                                  tx("совпадает (достоверность %1)").arg(8));
  EXPECT_EQ(lines.filter(second).size(), 1) << lines.join('\n').toStdString();
  const QString log = QString::fromUtf8(readFileBytes(out.filePath("A - B/A - B.log")));
  EXPECT_TRUE(
      log.contains(QStringLiteral("  AccurateRip: ") + tx("совпадает (достоверность %1)").arg(5)))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QLatin1Char('\n') +
                           tx("Источник названий: %1").arg(tx("введены вручную")) +
                           QLatin1Char('\n')))
      << "no lookup, no CD-Text";
  // The report closes it, before its seal.
  EXPECT_TRUE(log.contains(lines.last() + QStringLiteral("\nSHA-256: ")));
  EXPECT_TRUE(QFileInfo::exists(out.filePath("A - B/A - B.m3u8")));
}

TEST_F(TmainCheckTest, TheResultsOfARunShowAtAGlance) {
  // The second track's sum has its lowest bit flipped, so the database knows the track but with
  // other data. That is a mismatch and counts as an error, unlike a track the database does not
  // have.
  auto m = readyToCheck();
  // The database knows the first track; of the second, only another checksum.
  server.serve(id, databaseBlock(id, {{5, sums[0].v1}, {8, sums[1].v2 ^ 1u}}));
  UrlRecorder urls;
  // Takes over file links for the whole process, so the report's buttons record their targets and
  // start no file manager or text viewer.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
  ReportGlance seen;
  closeNextDialog([&](QDialog* d) {
    // Read and clicked while the window is still up. The folder button goes before the log button,
    // which fixes the order expected in the recorded addresses.
    seen = glance(d);
    if (seen.folder) seen.folder->click();
    if (seen.log) seen.log->click();
  });
  m->StartButtonClick();
  // Removed straight after the run, before the checks: a failed ASSERT returns early and would
  // leave the process pointing at a recorder that no longer exists.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

  const QStringList lines = m->report().lines();
  EXPECT_EQ(seen.headline, tx("Прогон завершён с ошибками"));
  EXPECT_EQ(
      seen.counts,
      QStringList({tx("Записано дорожек: %1 из %2").arg(2).arg(2),
                   tx("Совпали с AccurateRip: %1 (достоверность от %2)").arg(1).arg(5),
                   tx("Нет в базе AccurateRip: %1").arg(0), tx("RunResults", "Ошибок: %1").arg(1)})
          .join(QLatin1Char('\n')));
  // The view opens at the mismatch, in the middle of the report.
  const QString mismatch =
      tx("Ошибка: %1")
          .arg(tx("Дорожка %1: CRC %2, AccurateRip: %3")
                   .arg(QStringLiteral("02"), checksumText(sums[1].crc),
                        tx("не совпадает (в базе: достоверность до %1)").arg(8)));
  // value() gives an empty string for a line out of range, so the default -1 of a missing report
  // window fails the comparison without reading beyond the list.
  EXPECT_TRUE(lines.value(seen.line).endsWith(mismatch))
      << seen.line << lines.join('\n').toStdString();
  const QString album = out.filePath(QStringLiteral("A - B"));
  EXPECT_EQ(urls.opened,
            QStringList({QUrl::fromLocalFile(album).toString(),
                         QUrl::fromLocalFile(album + QStringLiteral("/A - B.log")).toString()}));

  // Each track's result in its number cell, the columns as they were.
  QTreeWidget* table = list(*m);
  EXPECT_EQ(table->columnCount(), 7);
  const QTreeWidgetItem* first = table->topLevelItem(0);
  const QTreeWidgetItem* second = table->topLevelItem(1);
  EXPECT_EQ(first->toolTip(0), tx("Дорожка %1 записана").arg(QStringLiteral("01")) +
                                   QStringLiteral("\nAccurateRip: ") +
                                   tx("совпадает (достоверность %1)").arg(5) +
                                   QStringLiteral("\nCRC ") + checksumText(sums[0].crc));
  EXPECT_EQ(second->toolTip(0), tx("Дорожка %1 записана").arg(QStringLiteral("02")) +
                                    QStringLiteral("\nAccurateRip: ") +
                                    tx("не совпадает (в базе: достоверность до %1)").arg(8) +
                                    QStringLiteral("\nCRC ") + checksumText(sums[1].crc));
  EXPECT_EQ(first->text(0), QStringLiteral("01"));
  ASSERT_FALSE(first->icon(0).isNull());
  ASSERT_FALSE(second->icon(0).isNull());
  // Rendered to pixels because two icons cannot be compared directly. It is enough that the
  // matching and the mismatching track look different at 16 pixels.
  EXPECT_NE(first->icon(0).pixmap(16).toImage(), second->icon(0).pixmap(16).toImage());
}

TEST_F(TmainOptionsTest, ClosingAStageWindowStopsTheRun) {
  TestDisc disc;
  QTemporaryDir out;
  auto m = readyToRip(disc, out);
  // The window manager closes the capture window as soon as it is up.
  QTimer poll;
  whenCaptureWindowUp(poll, [](QWidget* w) { w->close(); });
  // A run stopped by closing its window still ends with the report, so this dialog must be dealt
  // with or the click below would never return.
  closeNextDialog();
  m->StartButtonClick();
  EXPECT_TRUE(m->report().lines().last().endsWith(QLatin1Char(' ') + tx("ПРЕРВАНО")))
      << m->report().lines().join('\n').toStdString();
  EXPECT_TRUE(m->isVisible());
}

TEST_F(TmainOptionsTest, AQuitRequestDuringARunCancelsItAndClosesWithoutTheReport) {
  TestDisc disc;
  QTemporaryDir out;
  auto m = readyToRip(disc, out);
  // A signal arrives while the capture window is up.
  QTimer poll;
  whenCaptureWindowUp(poll, [&m](QWidget*) { m->requestQuit(); });
  // The report window must not come up; should it, it is closed so that the test ends.
  bool reportShown = false;
  // A local timer is used in place of closeNextDialog because here no dialog is expected: that
  // helper would go on polling after the test and close a dialog of a later one.
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      reportShown = true;
      d->done(QDialog::Rejected);
    }
  });
  watch.start();
  m->StartButtonClick();
  EXPECT_TRUE(m->report().lines().last().endsWith(QLatin1Char(' ') + tx("ПРЕРВАНО")))
      << m->report().lines().join('\n').toStdString();
  EXPECT_FALSE(reportShown);
  EXPECT_TRUE(m->quitting());
  EXPECT_FALSE(m->isVisible());
  // The stored 4 plus this start. Finding it proves that quitting in the middle of a run still
  // writes the settings.
  EXPECT_TRUE(ini().contains(QStringLiteral("Run=5")));
}

TEST_F(TmainOptionsTest, AQuitRequestDismissesOpenBoxesAndWritesTheSettings) {
  auto m = startWith("");
  // A plain box, and the report window, which takes nothing but OK otherwise.
  for (QDialog* open : {static_cast<QDialog*>(m->windows().about),
                        static_cast<QDialog*>(m->windows().finalReport)}) {
    SCOPED_TRACE(open->metaObject()->className());
    // Queued before exec(), which blocks. The request then arrives inside the dialog's own event
    // loop, as it would with a box open on screen.
    QTimer::singleShot(0, [&] { m->requestQuit(); });
    open->exec();
    EXPECT_FALSE(open->isVisible());
    EXPECT_TRUE(m->quitting());
    EXPECT_FALSE(m->isVisible());
    EXPECT_TRUE(ini().contains(QStringLiteral("Run=5")));
  }
}

TEST_F(TmainTest, TheDriveBoxRebuildsOnlyForAnotherDrive) {
  ASSERT_TRUE(writeFileBytes(dir.filePath("velkor.ini"), "[VELKOR]\nRun=4\nDrive=0\n"));
  auto m = start();
  m->StatusTimerTimer();
  TrackTable& t = m->table();
  t.setCell(0, TrackTable::Title, QStringLiteral("Intro"));
  editArtist(*m)->setText(QStringLiteral("Artist"));

  // The box's own signal, as a pick in its list sends it: the shown drive again keeps all.
  emit driveBox(*m)->activated(0);
  EXPECT_EQ(t.cell(0, TrackTable::Title), QStringLiteral("Intro"));
  EXPECT_EQ(editArtist(*m)->text(), QStringLiteral("Artist"));

  // The index change alone does nothing to the table; emitting the signal is what makes it a
  // user's pick. Going back to the first drive afterwards yields Track 01, not the typed Intro: a
  // table is not remembered for a drive that was left.
  driveBox(*m)->setCurrentIndex(1);
  emit driveBox(*m)->activated(1);
  EXPECT_EQ(t.rowCount(), 0);
  EXPECT_TRUE(editArtist(*m)->text().isEmpty());
  driveBox(*m)->setCurrentIndex(0);
  emit driveBox(*m)->activated(0);
  ASSERT_EQ(t.rowCount(), 4);
  EXPECT_EQ(t.cell(0, TrackTable::Title), QStringLiteral("Track 01"));

  // A ready disc without tracks.
  driveA->insertDisc({});
  m->RefreshButtonClick();
  EXPECT_EQ(dialogs.messages.value(0), tx("Нет дорожек на диске"));
}

TEST_F(TmainTest, ImagesPutInOrTakenFromTheFolderAreListedAndTheChosenDriveStays) {
  const QString discs = dir.filePath(QStringLiteral("discs/"));
  ASSERT_TRUE(QDir().mkpath(discs));
  // Builds an image in memory: the number of tracks decides its table of contents, the peak only
  // its sound. That lets the test change either one separately.
  const auto image = [](int tracks, int peak) {
    return discImageBytes(QStringLiteral("x.cue"),
                          std::vector<DiscImageTrack>(tracks, {true, sinePcm(44100, peak)}));
  };
  // Writes an image's files in place, as a copy does: a whole sheet, then part of its data.
  const auto putImage = [&](const char* name, const DiscImageBytes& bytes, qsizetype binBytes) {
    const QString cue = discs + QLatin1String(name);
    // The sheet names its data file as x.bin, so that name is replaced to suit the target: for
    // a.cue it becomes a.bin. Without this the image would point at a file that does not exist.
    ASSERT_TRUE(writeFileBytes(
        cue, QByteArray(bytes.cue).replace("x.bin", QByteArray(name).replace(".cue", ".bin"))));
    // Chopping three characters leaves the path up to and including the dot, to which bin is
    // added. A smaller binBytes writes a cut-off data file, as seen halfway through a copy.
    ASSERT_TRUE(writeFileBytes(cue.chopped(3) + QStringLiteral("bin"), bytes.bin.left(binBytes)));
  };
  const auto takeImage = [&](const char* name) {
    const QString cue = discs + QLatin1String(name);
    ASSERT_TRUE(QFile::remove(cue));
    ASSERT_TRUE(QFile::remove(cue.chopped(3) + QStringLiteral("bin")));
  };
  const DiscImageBytes one = image(1, 1000);
  putImage("b.cue", one, one.bin.size());
  for (const char* file : {"b.cue", "b.bin"})
    ASSERT_TRUE(setModifiedIn(discs + QLatin1String(file), -60));  // there for a while
  CdDrives::setImageFolders({discs});
  CdDrives::refreshImages();
  auto m = start();
  QComboBox* box = driveBox(*m);
  // Two scripted drives and one image, so b.cue sits at index 2. Its files were dated a minute
  // back, so that it is not taken for a copy still under way.
  ASSERT_EQ(box->count(), 3);
  box->setCurrentIndex(2);
  emit box->activated(2);
  ASSERT_EQ(m->table().rowCount(), 1);
  m->table().setCell(0, TrackTable::Title, QStringLiteral("Intro"));

  // A new image sorts before the chosen one, which stays chosen with its table and names. It
  // is listed whole once its copy has ended, not when its sheet appears.
  putImage("a.cue", one, one.bin.size() / 2);
  // Long enough for the folder to be looked at while only half of the data is there. The rest is
  // appended afterwards, and the image must be readable in full once it is listed.
  QTest::qWait(1500);
  QFile rest(discs + QStringLiteral("a.bin"));
  ASSERT_TRUE(rest.open(QIODevice::Append));
  rest.write(one.bin.mid(one.bin.size() / 2));
  rest.close();
  QTRY_COMPARE_WITH_TIMEOUT(box->count(), 4, 10000);
  EXPECT_EQ(box->itemText(2), tx("CdioDrive", "Образ диска %1").arg("a.cue"));
  // The new image has taken index 2 and pushed b.cue to 3. One second of sound is 44100 frames of
  // 4 bytes, so a length of 176400 bytes means that the complete file was opened.
  EXPECT_EQ(BASS_CD_GetTrackLength(2, 0), 44100 * 4);
  EXPECT_EQ(box->currentText(), tx("CdioDrive", "Образ диска %1").arg("b.cue"));
  emit box->activated(box->currentIndex());
  EXPECT_EQ(m->table().cell(0, TrackTable::Title), QStringLiteral("Intro"));

  // The chosen image written over is opened again and stays chosen: with the same table of
  // contents it keeps its table, with another one its table is made afresh.
  const std::shared_ptr<CdDrive> before = CdDrives::at(3);
  const DiscImageBytes louder = image(1, 3000);
  putImage("b.cue", louder, louder.bin.size());
  QTRY_VERIFY_WITH_TIMEOUT(CdDrives::at(box->currentIndex()) != before, 10000);
  EXPECT_EQ(box->currentText(), tx("CdioDrive", "Образ диска %1").arg("b.cue"));
  EXPECT_EQ(m->table().cell(0, TrackTable::Title), QStringLiteral("Intro"));
  const DiscImageBytes two = image(2, 1000);
  putImage("b.cue", two, two.bin.size());
  QTRY_COMPARE_WITH_TIMEOUT(m->table().rowCount(), 2, 10000);
  EXPECT_EQ(box->currentText(), tx("CdioDrive", "Образ диска %1").arg("b.cue"));

  // Nothing changes while a modal window may hold a drive's number; the next tick catches up.
  QDialog modal(m.get());
  modal.setModal(true);
  modal.show();
  takeImage("a.cue");
  // The files of a.cue are already gone, yet the list must still have four entries. Removing one
  // now would shift the index of b.cue from 3 to 2 under a window that may be using it.
  QTest::qWait(300);
  EXPECT_EQ(box->count(), 4);
  modal.hide();
  m->StatusTimerTimer();
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(box->currentText(), tx("CdioDrive", "Образ диска %1").arg("b.cue"));

  // The chosen image taken away: no drive is chosen, and its table is gone.
  takeImage("b.cue");
  QTRY_COMPARE(box->count(), 2);
  // The selection does not slide to a neighbour: -1 stands for no drive, so the user is not left
  // ripping from a drive they did not pick.
  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_EQ(m->table().rowCount(), 0);
}

TEST_F(TmainOptionsTest, EveryMenuEntryRunsItsHandler) {
  auto m = startWith("");
  const struct {
    const char* action;
    const char* window;  // the dialog it opens
  } cases[] = {
      {"MenuDrive", "TDriveInfo"},       {"MenuCompat", "TCompat"},  {"MenuCDDB", "TFreeDBConfig"},
      {"MenuWav", "TWaveProcessConfig"}, {"MenuMp3", "TLameConfig"}, {"MenuOther", "TOtherConfig"},
      {"MenuAbout", "TAbout"},
  };
  for (const auto& c : cases) {
    QString opened;
    // Compared by class name, which does not depend on captions or language. Each dialog is closed
    // as soon as it has been seen, so the next entry can be triggered.
    closeNextDialog(
        [&](QDialog* d) { opened = QString::fromLatin1(d->metaObject()->className()); });
    child<QAction>(*m, c.action)->trigger();
    EXPECT_EQ(opened, QString::fromLatin1(c.window)) << c.action;
  }
  child<QAction>(*m, "MenuHelp")->trigger();
  EXPECT_EQ(helpRequests, std::vector<int>{6000});
}

TEST_F(TmainOptionsTest, AnErrorOutOfTheRunBringsTheMainWindowBack) {
  // A drive that fails outright once the capture is under way.
  struct FailingDrive : ScriptedDrive {
    bool fail = false;
    bool isReady() override {
      // Thrown from a readiness query, a call made repeatedly, so the failure strikes in the
      // middle of the run and not at a point the code had prepared for.
      if (fail) throw std::runtime_error("Привод не отвечает");
      return ScriptedDrive::isReady();
    }
  };
  auto drive = std::make_shared<FailingDrive>();
  drive->insertDisc({1500, 1500});  // 20 s each
  CdDrives::set({drive});
  auto m = startWith("");
  m->SelectAllButtonClick();
  edit(*m, 3)->setText(QStringLiteral("A"));
  edit(*m, 4)->setText(QStringLiteral("B"));
  QTemporaryDir out;
  dialogs.folders = {out.path()};
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Armed only once the capture window is visible, because failing earlier would hit the checks
    // before the run. At 75 sectors a second, 1500 sectors make 20-second tracks, which leaves
    // time for that.
    if (m->windows().grabProcess->isVisible()) {
      drive->fail = true;
      poll.stop();
    }
  });
  poll.start();
  bool reportShown = false;
  bool stageWindowUp = true;
  closeNextDialog([&](QDialog* d) {
    reportShown = d->windowTitle() == tx("Velkor! Процесс завершен!");
    // Taken while the report is open, since that is when a forgotten capture window would still be
    // on screen beside it.
    stageWindowUp = m->windows().grabProcess->isVisible();
  });
  m->StartButtonClick();
  // The main window goes on asking the drive after the run, so it must answer normally again or
  // the error would be thrown outside the run's handling.
  drive->fail = false;
  EXPECT_TRUE(reportShown);
  EXPECT_FALSE(stageWindowUp);
  EXPECT_TRUE(m->isVisible());
  // The drive's own words, as the report takes them.
  EXPECT_TRUE(m->report().lines().last().endsWith(
      tx("Ошибка: %1").arg(QStringLiteral("Привод не отвечает"))))
      << m->report().lines().join('\n').toStdString();
}

// The windows' icon is built into the program and drawn: the picture is there and Qt can
// read it (its SVG plugin is installed).
TEST(AppIcon, ThePictureIsBuiltInAndDrawn) {
  const QImage icon = QIcon(QStringLiteral(":/velkor.svg")).pixmap(32, 32).toImage();
  ASSERT_FALSE(icon.isNull());
  int painted = 0;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) painted += qAlpha(icon.pixel(x, y)) > 0;
  // More than a quarter of the 1024 pixels, that is over 256, must be at least partly opaque. An
  // image that loads but is drawn empty would pass the null check above and fail here.
  EXPECT_GT(painted, 32 * 32 / 4);
}

TEST_F(TmainOptionsTest, DialogsHaveOnlyACloseButtonAndTheWaitWindowStaysOnTop) {
  auto m = startWith("");
  const QList<QDialog*> made = m->findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
  // Direct children only, so a dialog owned by another dialog is not counted. A newly added window
  // changes this number and so comes under the layout rules below.
  EXPECT_EQ(made.size(), 15);
  QFont bold = QApplication::font();
  bold.setBold(true);
  for (QDialog* d : made) {
    SCOPED_TRACE(d->metaObject()->className());
    // Sizes as a showing leaves them, laid out.
    if (d->layout()) d->layout()->activate();
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog, so a size that
    // is wrong here cannot be corrected by hand.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    // The whole caption fits beside the frame's buttons.
    EXPECT_GE(d->width(), QFontMetrics(bold).horizontalAdvance(d->windowTitle()) + 80);
    // The whole dialog fits a 1366×768 screen below a desktop's panel, with its frame's title.
    EXPECT_LE(d->height(), 680);
    EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  }
  EXPECT_TRUE(m->windows().goCddb->windowFlags() & Qt::WindowStaysOnTopHint);
  // The three stage windows are alike in width.
  EXPECT_EQ(m->windows().grabProcess->width(), m->windows().lameProcess->width());
  EXPECT_EQ(m->windows().waveProcess->width(), m->windows().lameProcess->width());
}

// Every dialog's closing buttons stand in one order, left to right: OK (or its like), Отмена,
// then "?".
TEST_F(TmainOptionsTest, DialogButtonsStandInOneOrder) {
  auto m = startWith("");
  int checked = 0;
  for (QDialog* d : m->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
    SCOPED_TRACE(d->metaObject()->className());
    d->adjustSize();
    if (d->layout()) d->layout()->activate();
    // Gives the left edge of the first button found under one of the names, or -1 if there is
    // none. Mapping to the dialog makes positions comparable even when the buttons sit in
    // different containers.
    const auto x = [d](std::initializer_list<const char*> names) {
      for (const char* name : names)
        if (auto* b = d->findChild<QPushButton*>(QLatin1String(name)))
          return b->mapTo(d, QPoint(0, 0)).x();
      return -1;
    };
    const int ok = x({"OkButton", "OKButton"}), cancel = x({"CancelButton"}),
              help = x({"HelpButton"});
    // Without a help button, or with nothing to compare it to, there is no order to check. The
    // counter keeps such dialogs out of the total.
    if (help < 0 || (ok < 0 && cancel < 0)) continue;
    ++checked;
    if (ok >= 0 && cancel >= 0) {
      EXPECT_LT(ok, cancel);
    }
    // A missing button is -1 and so loses to the one that exists: with ok = -1 and cancel = 200,
    // help must lie to the right of 200.
    EXPECT_LT(std::max(ok, cancel), help);
  }
  // Guards against the loop passing with nothing examined, as would happen if the buttons were
  // given other object names.
  EXPECT_GE(checked, 9);
}

TEST_F(TmainOptionsTest, TheMenusAnswerTheKeyboard) {
  auto m = startWith("");
  QApplication::setActiveWindow(m.get());
  // Shortcuts and menu keys are only handled by the active window, so the key events below depend
  // on this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(m.get()));
  auto* bar = m->menuBar();
  // Every menu and entry has an underlined letter of its own among its neighbours.
  QStringList titles;
  for (QAction* menu : bar->actions()) {
    titles << menu->text();
    QStringList entries;
    for (QAction* entry : menu->menu()->actions())
      if (!entry->isSeparator()) entries << entry->text();
    // A set drops duplicates, so a size equal to the number of entries means that no letter is
    // shared. An entry without a letter gives an empty sequence, which could slip through once and
    // is ruled out separately.
    QSet<QKeySequence> keys;
    for (const QString& t : entries) keys << QKeySequence::mnemonic(t);
    EXPECT_EQ(keys.size(), entries.size()) << entries.join('|').toStdString();
    EXPECT_FALSE(keys.contains(QKeySequence())) << entries.join('|').toStdString();
  }
  EXPECT_EQ(titles, QStringList({tx("&Информация"), tx("&Настройки"), tx("&Помощь")}));

  // Alt with its underlined letter opens "Информация"; F10 opens the first menu too.
  QMenu* info = bar->actions().first()->menu();
  const QChar letter = titles[0].at(titles[0].indexOf(QLatin1Char('&')) + 1);
  // For letters outside Latin, Qt uses the upper-case character's code as the key, so it is taken
  // from the title itself. A changed or translated caption needs no change here.
  QTest::sendKeyEvent(QTest::Click, m.get(), static_cast<Qt::Key>(letter.toUpper().unicode()),
                      QString(letter.toLower()), Qt::AltModifier);

  EXPECT_TRUE(info->isVisible());
  info->hide();
  // Hiding the menu leaves its title highlighted on the bar. Clearing that makes F10 begin from an
  // idle menu bar, so the second check does not rest on the first.
  bar->setActiveAction(nullptr);
  QTest::keyClick(m.get(), Qt::Key_F10);
  EXPECT_TRUE(info->isVisible());
  info->hide();
}
