/*
 * Drives the disc chooser and the lookup windows around it as a user would, with key presses,
 * clicks and row changes sent to widgets found by object name. The first tests hand the chooser
 * made-up candidates and read back its lists, cover and return value. The last two run a whole
 * lookup from the wait window, with the source and server taken from the settings dialog and a
 * loopback server as the peer. choose() and runLookup() block until they are done, so whatever
 * must happen meanwhile is queued on a timer before the call.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>

#include "CddbPeers.h"
#include "base/AppPaths.h"
#include "base/HelpRequest.h"
#include "base/TrackTable.h"
#include "cddb/CoverFetcher.h"
#include "cddb/DiscChoiceDialog.h"
#include "cddb/FreeDBConfigForm.h"
#include "cddb/GoCDDBForm.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/MusicBrainzServer.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

namespace {

// Year and country are the same for each candidate; titles, artists, lengths and ids stay at their
// defaults, so a test adds just the ones it is about.
DiscCandidate candidate(DiscCandidate::Source source, const char* artist, const char* album,
                        int tracks, bool exact) {
  DiscCandidate c;
  c.source = source;
  c.artist = QString::fromUtf8(artist);
  c.album = QString::fromUtf8(album);
  c.year = QStringLiteral("1988");
  c.country = QStringLiteral("SU");
  c.trackCount = tracks;
  c.exactId = exact;
  return c;
}

// Against a disc of three tracks these give the three kinds of fit: an exact id, a wrong count (2
// against 3) and an unknown count, for which 0 stands.
QList<DiscCandidate> threeCandidates() {
  return {candidate(DiscCandidate::MusicBrainz, "Кино", "Группа крови", 3, true),
          candidate(DiscCandidate::MusicBrainz, "Кино", "Группа крови (CD 2)", 2, false),
          candidate(DiscCandidate::Cddb, "Kino", "Gruppa krovi", 0, false)};
}

// Presses key in the chooser's list once the chooser runs modally.
void pressLater(DiscChoiceDialog& dialog, int key, int down = 0) {
  // choose() does not return until the dialog closes, so the keys are queued first and arrive
  // inside its event loop. key and down are captured by value because this function has returned
  // by then. With the dialog as context, the timer is dropped if the dialog is destroyed first.
  QTimer::singleShot(0, &dialog, [&dialog, key, down] {
    QTreeWidget* list = child<QTreeWidget>(dialog, "CandidateList");
    for (int i = 0; i < down; ++i) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      // sendEvent delivers at once and straight to the list, so each Down has moved the row before
      // the next key, whichever widget has the focus.
      QApplication::sendEvent(list, &press);
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
  });
}

TEST(DiscChoice, ListsTheCandidatesInOrderAndTakesWhatEnterOrEscSays) {
  DiscChoiceDialog dialog;
  // Three lengths make this a disc of three tracks, which is what the fit column compares a
  // candidate's count with.
  const QList<int> disc{100, 200, 300};
  dialog.setCandidates(threeCandidates(), disc);
  EXPECT_EQ(dialog.windowTitle(), tx("Выбор диска"));
  QTreeWidget* list = child<QTreeWidget>(dialog, "CandidateList");
  ASSERT_EQ(list->topLevelItemCount(), 3);
  const QStringList first = {"1", "MusicBrainz", "Кино — Группа крови", "1988", "SU",
                             "3", tx("точно")};
  for (int col = 0; col < 7; ++col) EXPECT_EQ(list->topLevelItem(0)->text(col), first[col]);
  EXPECT_EQ(list->topLevelItem(1)->text(6), tx("не то число треков"));
  // A track count of 0 means unknown and is shown as a question mark, not as a number.
  EXPECT_EQ(list->topLevelItem(2)->text(5), QStringLiteral("?"));
  EXPECT_EQ(dialog.selectedIndex(), 0);

  pressLater(dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.choose(threeCandidates(), disc), 0);
  // Two steps down from row 0 reach row 2; Key_Enter is the keypad's key and must accept just as
  // Key_Return does.
  pressLater(dialog, Qt::Key_Enter, 2);
  EXPECT_EQ(dialog.choose(threeCandidates(), disc), 2);
  // Esc gives -1 although the selection has moved to row 1, so a caller must test for -1 before
  // using the result as an index.
  pressLater(dialog, Qt::Key_Escape, 1);
  EXPECT_EQ(dialog.choose(threeCandidates(), disc), -1);
  // A double click takes the row clicked.
  QTimer::singleShot(0, &dialog, [list] {
    // The row is made current before the signal is emitted by hand, as a real double click would
    // leave it.
    list->setCurrentItem(list->topLevelItem(1));
    emit list->itemDoubleClicked(list->topLevelItem(1), 2);
  });
  EXPECT_EQ(dialog.choose(threeCandidates(), disc), 1);
}

// The button's lookup with "musicbrainz" chosen in the settings dialog.
class MusicBrainzThroughTheDialog : public WithCddbPeers {
 protected:
  void SetUp() override {
    WithCddbPeers::SetUp();
    // GTEST_SKIP in the base SetUp leaves just that function, so the skip has to be checked here
    // before going on without the peers.
    if (IsSkipped()) return;
    if (!mb.start()) GTEST_SKIP() << mb.error().toStdString();
    // Settings go to the temporary directory, which is removed with the fixture.
    AppPaths::setSettingsFile(dir.filePath(QStringLiteral("velkor.ini")));
  }
  QTemporaryDir dir;
  MusicBrainzServer mb;
  DialogRecorder dialogs;
};

// The selected candidate's tracks show before it is taken: a compilation's own artists, lengths
// where known, and a word for a CDDB match whose entry is not read yet.
TEST(DiscChoice, ShowsTheSelectedCandidatesTracks) {
  QList<DiscCandidate> candidates = threeCandidates();
  candidates[0].titles = QStringList{"Группа крови", "Закрой за мной дверь", "Война"};
  // An empty string means that the track has no artist of its own; its cell stays blank, and the
  // guest shows on the third track alone.
  candidates[0].trackArtists = QStringList{"", "", "Гость"};
  // Two lengths for three titles: 287 s is 4 * 60 + 47 and shows as 04:47, 255 s as 04:15, and the
  // third track's cell is blank. The lists of a candidate may therefore differ in size.
  candidates[0].lengthsSeconds = {287, 255};
  candidates[1].titles = QStringList{"Спокойная ночь", "Мама, мы все сошли с ума"};
  DiscChoiceDialog dialog;
  dialog.setCandidates(candidates, {});
  QTreeWidget* list = child<QTreeWidget>(dialog, "CandidateList");
  QTreeWidget* tracks = child<QTreeWidget>(dialog, "TrackList");
  // Gives each track row as its number, title, artist and length joined by bars, so that an empty
  // cell still shows in the comparison.
  const auto rows = [tracks] {
    QStringList r;
    for (int i = 0; i < tracks->topLevelItemCount(); ++i) {
      QStringList cells;
      for (int c = 0; c < 4; ++c) cells << tracks->topLevelItem(i)->text(c);
      r << cells.join(u'|');
    }
    return r;
  };
  EXPECT_EQ(rows(), (QStringList{"1|Группа крови||04:47", "2|Закрой за мной дверь||04:15",
                                 "3|Война|Гость|"}));
  list->setCurrentItem(list->topLevelItem(1));
  EXPECT_EQ(rows(), (QStringList{"1|Спокойная ночь||", "2|Мама, мы все сошли с ума||"}));
  list->setCurrentItem(list->topLevelItem(2));
  // With no titles known, a single row carries the note in its first column, and the other three
  // cells are empty.
  EXPECT_EQ(rows(), QStringList{tx("Треки станут известны после выбора") + "|||"});
}

TEST(DiscChoice, AReleasesCoverIsFetchedWhenSelectedWithoutHoldingTheWindow) {
  // Each fetch waits for the test to let it answer: the chooser meanwhile says it is coming.
  QSemaphore answer;
  // Counted inside the fetch, which runs on another thread, hence atomic. The semaphore and the
  // counter are declared before the fetcher that uses them, so they are destroyed after it.
  std::atomic<int> asked{0};
  CoverFetcher covers;
  covers.setFetch([&](const QString& release, QString& failure) {
    ++asked;
    // Blocks until the test releases one permit. This could not work on the test's own thread,
    // which would then never reach the release.
    answer.acquire();
    failure = QStringLiteral("none");
    return release == QLatin1String("r1") ? imageBytes(300, 200, "PNG") : QByteArray();
  });
  // Just the first two candidates get a release id, and it is the id by which the fetch tells the
  // one with a picture from the one without.
  QList<DiscCandidate> candidates = threeCandidates();
  candidates[0].ids.release = QStringLiteral("r1");
  candidates[1].ids.release = QStringLiteral("r2");
  DiscChoiceDialog dialog;
  dialog.setCoverFetcher(&covers);
  // Setting the candidates selects the first row and starts its cover, so the fetcher has to be in
  // place before this call.
  dialog.setCandidates(candidates, {});
  QTreeWidget* list = child<QTreeWidget>(dialog, "CandidateList");
  QLabel* cover = child<QLabel>(dialog, "CoverView");
  const auto shown = [cover] { return !cover->pixmap().isNull(); };
  // This cannot race with the answer: the fetch is still held at the semaphore.
  EXPECT_EQ(cover->text(), tx("Обложка загружается…"));
  answer.release();
  // qWaitFor runs the event loop, without which the fetched picture could not reach the label.
  EXPECT_TRUE(QTest::qWaitFor(shown));

  // A release without a cover, and a CDDB entry, which has none to fetch.
  list->setCurrentItem(list->topLevelItem(1));
  EXPECT_EQ(cover->text(), tx("Обложка загружается…"));
  answer.release();
  EXPECT_TRUE(QTest::qWaitFor([&] { return cover->text() == tx("Нет обложки"); }));
  list->setCurrentItem(list->topLevelItem(2));
  // Checked without waiting, since no fetch is started for this row and the text changes with the
  // selection.
  EXPECT_EQ(cover->text(), tx("Нет обложки"));
  EXPECT_FALSE(shown());

  // A release fetched before shows at once, not asked for again.
  list->setCurrentItem(list->topLevelItem(0));
  EXPECT_TRUE(shown());
  // Four selections in the order 0, 1, 2, 0 cost two fetches: one for r1 and one for r2.
  EXPECT_EQ(asked, 2);
}

TEST(DiscChoice, TheQuestionMarkOpensTheChoosersPage) {
  std::vector<int> contexts;
  setHelpHandler([&](int c) { contexts.push_back(c); });
  DiscChoiceDialog dialog;
  dialog.setCandidates(threeCandidates(), {});
  dialog.show();
  child<QPushButton>(dialog, "HelpButton")->click();
  // Comparing the whole vector also shows that one click asks for help once.
  EXPECT_EQ(contexts, std::vector<int>{6008});
  EXPECT_TRUE(dialog.isVisible());
  // The handler holds a reference to the local vector, so it has to be taken away before the test
  // returns.
  setHelpHandler({});
}

TEST_F(MusicBrainzThroughTheDialog, TheWaitWindowShowsTheExchangeAndHidesForTheChoice) {
  using namespace MbJson;
  const QString id = QStringLiteral("Two.Pressings.000000000000-");
  // Both releases carry the same disc id and tracks and differ in the country alone, so the
  // country tells which one was offered where. Track lengths are in milliseconds.
  auto pressing = [&](const char* country) {
    return release(QStringLiteral("Альбом"), credit({QStringLiteral("Группа"), {}}),
                   QStringLiteral("2000"), QLatin1String(country),
                   {medium(1,
                           {track(1, QStringLiteral("Первая"), 100000),
                            track(2, QStringLiteral("Вторая"), 200000)},
                           {id})});
  };
  mb.setReply(id, reply({pressing("RU"), pressing("DE")}));

  TGoCDDB wait;
  // The dialog reports progress through this callback into the wait window. The window is declared
  // first so that it outlives the dialog that refers to it.
  TFreeDBConfig config([&wait](const QString& text) { wait.setInfo(text); });
  child<QComboBox>(config, "SourceBox")->setCurrentIndex(1);
  child<QLineEdit>(config, "MusicBrainzServer")->setText(mb.url());

  TrackRows table;
  table.addRow(trackCaption(1));
  table.addRow(trackCaption(2));
  DiscNames names;
  // Starts as true so that the check below also fails if the chooser is never called.
  bool waitShownDuringChoice = true;
  QStringList countries;
  // Stands in for the chooser: notes whether the wait window is visible, keeps the offered order,
  // and takes the second release.
  auto choose = [&](const QList<DiscCandidate>& c, const QList<int>&) {
    waitShownDuringChoice = wait.isVisible();
    for (const DiscCandidate& x : c) countries << x.country;
    return 1;
  };
  // The query text gives the track count, the start frames and the disc's length in seconds. At 75
  // frames a second the first track lasts (7650 - 150) / 75 = 100 s, the same as the release's
  // 100000 ms.
  ASSERT_EQ(wait.runLookup(config, {QStringLiteral("7a0b8c03 2 150 7650 300"), id, {}}, table,
                           names, choose),
            0);
  EXPECT_FALSE(waitShownDuringChoice);
  EXPECT_FALSE(wait.isVisible());
  EXPECT_EQ(countries, QStringList({"RU", "DE"}));
  EXPECT_EQ(wait.info(), tx("Связь с сервером %1 закрыта.").arg(QStringLiteral("127.0.0.1")));
  EXPECT_EQ(names.artist, QStringLiteral("Группа"));
  EXPECT_EQ(table.cell(1, TrackTable::Title), QStringLiteral("Вторая"));
  // The settings dialog's memo holds the exchange: the reply's JSON.
  EXPECT_TRUE(config.memo().lines().join(u'\n').contains(QStringLiteral("\"DE\"")));
  // The release's tracks come with the first reply, so taking one of the two needs no second
  // request.
  ASSERT_EQ(mb.requests().size(), 1);
  EXPECT_TRUE(
      mb.requests()[0]["headers"].toObject()["user-agent"].toString().startsWith("Velkor/"));
}

TEST_F(MusicBrainzThroughTheDialog, TheWaitWindowsCancelEndsTheLookupAtOnce) {
  QTcpServer silent;  // takes the connection and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  TGoCDDB wait;
  TFreeDBConfig config([&wait](const QString& text) { wait.setInfo(text); });
  child<QComboBox>(config, "SourceBox")->setCurrentIndex(1);
  child<QLineEdit>(config, "MusicBrainzServer")
      ->setText(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
  QString shownWhileWaiting;
  // Fires inside runLookup(), which has to keep handling events while it waits for the server.
  QTimer::singleShot(300, &wait, [&] {
    // Read before the click, because cancelling goes on to change the text.
    shownWhileWaiting = wait.info();
    child<QDialogButtonBox>(wait, "Buttons")->button(QDialogButtonBox::Cancel)->click();
  });
  TrackRows table;
  table.addRow(trackCaption(1));
  DiscNames names;
  QElapsedTimer timer;
  timer.start();
  // Called without a chooser. A cancelled lookup gives the same code as a declined choice, so
  // callers can treat both as the user's decision.
  EXPECT_EQ(
      wait.runLookup(
          config,
          {QStringLiteral("02000301 1 150 5"), QStringLiteral("Some.Disc.000000000000000-"), {}},
          table, names),
      kLookupDeclined);
  EXPECT_LT(timer.elapsed(), 1500) << "the server would have kept it 30 s";
  EXPECT_FALSE(wait.isVisible());
  EXPECT_EQ(shownWhileWaiting,
            tx("Сервер %1 на связи, ждём его ответа…").arg(QStringLiteral("127.0.0.1")));

  EXPECT_TRUE(dialogs.messages.isEmpty() && dialogs.errors.isEmpty() && dialogs.warnings.isEmpty())
      << "no message for a lookup the user ended";
}

}  // namespace
