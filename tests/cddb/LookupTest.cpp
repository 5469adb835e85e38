/*
 * Runs whole CDDB lookups against the loopback server: a query for the disc, a choice if several
 * entries match, a read of the entry taken, and the filling of the track table and disc names.
 * Each test starts from values typed by the user, which shows both what a lookup overwrites and
 * what it must leave alone. A lookup returns 0 or a negative code, and most failures also put up a
 * message; a broken exchange throws instead. Table and names are to change on success alone.
 */
#include <gtest/gtest.h>
#include <QJsonObject>

#include "CddbPeers.h"
#include "base/TrackTable.h"
#include "cddb/CddbLookup.h"
#include "support/DialogRecorder.h"

namespace {

class CddbLookupTest : public WithCddbPeers {
 protected:
  void SetUp() override {
    WithCddbPeers::SetUp();
    resetTable();
  }

  void resetTable() {
    table.clear();
    // Three tracks with what the user typed before the lookup.
    const char* genres[] = {"rOcK", "Nonsense", ""};
    // The three typed genres are a known one in odd case, an unknown one and none. Lengths run
    // from 03:00 to 03:02 and the middle track is unchecked, so a row that was swapped or reset
    // would show.
    for (int i = 0; i < 3; ++i) {
      table.addRow(trackCaption(i + 1));
      table.setCell(i, TrackTable::Title, QStringLiteral("typed %1").arg(i));
      table.setCell(i, TrackTable::Length, QStringLiteral("03:0%1").arg(i));
      table.setCell(i, TrackTable::Year, QStringLiteral("1987"));
      table.setCell(i, TrackTable::Genre, QLatin1String(genres[i]));
      table.setChecked(i, i != 1);
    }
    names = {QStringLiteral("typed artist"), QStringLiteral("typed album")};
  }

  // A lookup whose query goes to query and whose read goes to read.
  int lookup(const QString& discId, const CddbConnection& query, const CddbConnection& read) {
    // Counts the commands so that the first, the query, goes to one connection and the later ones
    // to the other. That lets a test break the read while the query works.
    int sent = 0;
    auto send = [&](const QString& command) {
      return sendCddbCommand(sent++ == 0 ? query : read, command, memo, {});
    };
    return lookupDiscData(
        discId, send, memo, [this](const QString& s) { steps << s; }, table, names);
  }
  // The lookup of the front ends without windows.
  int lookup(const QString& discId) {
    // Passes neither a memo nor a chooser, so with several matches the first one listed is taken.
    return lookupDiscWith(peers_->direct(), discId, table, names);
  }

  // The commands the server received.
  QStringList commands() const {
    QStringList out;
    // Takes the first form field, drops the 4 characters of "cmd=" and turns plus signs back into
    // blanks: "cmd=cddb+read+rock+7a0b8c03&hello=..." gives "cddb read rock 7a0b8c03". Other
    // escapes are not undone, and the commands used here have none.
    for (const QJsonObject& r : peers_->requests())
      out << r["body"].toString().section(u'&', 0, 0).mid(4).replace(u'+', u' ');
    return out;
  }

  DialogRecorder dialogs;
  TrackRows table;
  DiscNames names;
  CddbMemoLines memo;
  QStringList steps;
};

TEST_F(CddbLookupTest, ExactMatchFillsTheNamesTitlesAndGenres) {
  ASSERT_EQ(
      lookup(QStringLiteral("7a0b8c03 3 150 20000 40000 900"), peers_->direct(), peers_->direct()),
      0);
  // The category in the read command comes from the server's answer to the query; the caller never
  // gives one.
  EXPECT_EQ(commands(),
            QStringList({"cddb query 7a0b8c03 3 150 20000 40000 900", "cddb read rock 7a0b8c03"}));
  EXPECT_EQ(steps, QStringList({"Запрос данных с сервера...", "Получение данных с сервера..."}));
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(names.artist, QStringLiteral("Test Artist"));
  EXPECT_EQ(names.album, QStringLiteral("Test Album (continued)"));
  ReleaseIds fromCddb;
  // The other ids stay unset, so the comparison also fails if the lookup fills in any of them.
  fromCddb.cddbDiscId = QStringLiteral("7a0b8c03");
  EXPECT_EQ(names.ids, fromCddb) << "the entry's disc id goes to the tags";
  const char* titles[] = {"First Song", "Second Song continued", "Track 03"};
  // The genres come from what was typed and not from the entry's category: "rOcK" is brought to
  // its listed spelling, and the unknown and the empty one become Other, though the entry was read
  // from rock.
  const char* genres[] = {"Rock", "Other", "Other"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table.cell(i, TrackTable::Title), QLatin1String(titles[i]));
    EXPECT_EQ(table.cell(i, TrackTable::Artist), QStringLiteral("Test Artist"));
    EXPECT_EQ(table.cell(i, TrackTable::Album), QStringLiteral("Test Album (continued)"));
    EXPECT_EQ(table.cell(i, TrackTable::Genre), QLatin1String(genres[i]));
    // Year, length, caption and check mark are not the lookup's to change and keep their typed
    // values.
    EXPECT_EQ(table.cell(i, TrackTable::Year), QStringLiteral("1987"));
    EXPECT_EQ(table.cell(i, TrackTable::Length), QStringLiteral("03:0%1").arg(i));
    EXPECT_EQ(table.caption(i), trackCaption(i + 1));
    EXPECT_EQ(table.isChecked(i), i != 1);
  }
}

TEST_F(CddbLookupTest, TheFirstListedMatchIsReadInEitherCharset) {
  // 210 with two exact matches, UTF-8 entry; 211 with inexact ones, Windows-1251 entry.
  ASSERT_EQ(lookup(QStringLiteral("5c0a4b02 2 150 30000 800")), 0);
  EXPECT_EQ(commands().value(1), QStringLiteral("cddb read misc 5c0a4b02"));
  EXPECT_EQ(names.artist, QStringLiteral("Кино"));
  EXPECT_EQ(table.cell(1, TrackTable::Title), QStringLiteral("Закрой за мной дверь"));

  // Without this, index 1 below would still be the read command of the first lookup.
  peers_->clearRequests();
  ASSERT_EQ(lookup(QStringLiteral("21100002 1 150 700")), 0);
  EXPECT_EQ(commands().value(1), QStringLiteral("cddb read jazz 1251aaaa"));
  EXPECT_EQ(names.album, QStringLiteral("Сборник"));
  EXPECT_EQ(table.cell(0, TrackTable::Title), QStringLiteral("Песня"));
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CddbLookupTest, ListedMatchesAreReadAndOfferedBestFitFirst) {
  // 211 lists a one-track entry first and one with this disc's two tracks and lengths second.
  QList<DiscCandidate> offered;
  QList<int> lengths;
  // Takes the first candidate and keeps what it was offered, so the test can check order and
  // contents after the lookup.
  auto choose = [&](const QList<DiscCandidate>& c, const QList<int>& disc) {
    offered = c;
    lengths = disc;
    return 0;
  };
  int sent = 0;
  auto send = [&](const QString& command) {
    ++sent;
    return sendCddbCommand(peers_->direct(), command, memo, {});
  };
  ASSERT_EQ(lookupDiscData(
                QStringLiteral("21100002 2 150 20000 900"), send, memo, [](const QString&) {},
                table, names, choose),
            0);
  EXPECT_EQ(sent, 3);  // the query and both entries
  ASSERT_EQ(offered.size(), 2);
  // Second in the server's list but first here: its two tracks and their lengths fit the disc,
  // while the other entry has one track.
  EXPECT_EQ(offered[0].cddbId, QStringLiteral("7a0b8c03"));
  EXPECT_EQ(offered[0].trackCount, 2);
  EXPECT_EQ(offered[0].year, QStringLiteral("1999"));
  // The disc's own figures give the same at 75 frames a second: (20000 - 150) / 75 is 264 whole
  // seconds, and (900 * 75 - 20000) / 75 is 633 for the last track, which ends with the disc.
  EXPECT_EQ(offered[0].lengthsSeconds, QList<int>({264, 633}));
  EXPECT_EQ(candidateFitText(offered[0], lengths), QStringLiteral("по длинам"));
  EXPECT_EQ(offered[1].album, QStringLiteral("Сборник"));
  EXPECT_EQ(names.album, QStringLiteral("Test Album (continued)"));

  // A long list is offered as the server lists it; only the chosen entry is read.
  sent = 0;
  // Takes the third entry, so a lookup that ignored the answer and read the first would be
  // noticed.
  auto third = [&](const QList<DiscCandidate>& c, const QList<int>&) {
    offered = c;
    return 2;
  };
  peers_->clearRequests();
  ASSERT_EQ(lookupDiscData(
                QStringLiteral("2110long 2 150 20000 900"), send, memo, [](const QString&) {},
                table, names, third),
            0);
  // The query and one read: the seven entries are not fetched for the chooser.
  EXPECT_EQ(sent, 2);
  ASSERT_EQ(offered.size(), 7);
  EXPECT_EQ(offered[2].album, QStringLiteral("List 2"));
  // The entry has not been read at this point, so its track count is unknown and stays 0.
  EXPECT_EQ(offered[2].trackCount, 0);
  EXPECT_EQ(names.album,
            QStringLiteral("Test Album (continued)"));  // the entry read, not the list line

  // Esc in the chooser: nothing changes.
  resetTable();
  // By the time the chooser is asked, the listed entries may have been read already; -1 must still
  // leave table and names alone.
  auto none = [](const QList<DiscCandidate>&, const QList<int>&) { return -1; };
  EXPECT_EQ(lookupDiscData(
                QStringLiteral("21100002 2 150 20000 900"), send, memo, [](const QString&) {},
                table, names, none),
            kLookupDeclined);
  EXPECT_EQ(names.artist, QStringLiteral("typed artist"));
  EXPECT_EQ(table.cell(0, TrackTable::Title), QStringLiteral("typed 0"));
}

// A reply that cannot be read is an error, in the error box; a disc not found is a message.
TEST_F(CddbLookupTest, EveryFailureShowsItsMessageAndChangesNothing) {
  // Its port is closed, so a lookup that reads from here connects for the query and fails at the
  // second step.
  CddbConnection dead = peers_->direct();
  dead.server = QStringLiteral("127.0.0.1:%1").arg(CddbPeers::closedPort());
  // One row for each outcome. A lost connection has its own code at each step: -4 when the read
  // cannot connect, -1 when the query cannot. Codes -2, -5 and -7 go to the error box, the others
  // in this table to the message box.
  const struct {
    const char* disc;
    bool readFails;  // the read goes to a port where nothing listens
    int code;
    bool error;  // shown in the error box
  } cases[] = {
      {"7a0b8c03", false, 0, false},  // control: the same table would change
      {"00000000", false, -2, true},    {"20200000", false, -3, false},
      {"21000001", false, -3, false},   {"ffffffff", false, -3, false},
      {"7a0b8c03", true, -4, false},    {"20000empty", false, -5, true},
      {"20000401", false, -6, false},   {"20000lower", false, 0, false},
      {"20000single", false, -7, true},
  };
  for (const auto& c : cases) {
    resetTable();
    // A copy of the rows, so each cell can be compared after the failed lookup.
    const std::vector<TrackRows::Row> before = table.rows;
    int code = lookup(QLatin1String(c.disc) + QStringLiteral(" 3 150 20000 40000 900"),
                      peers_->direct(), c.readFails ? dead : peers_->direct());
    EXPECT_EQ(code, c.code) << c.disc;
    // A success shows no message. One shown by mistake would still be caught, since it would raise
    // the count in the next failing case.
    if (code == 0) continue;
    const QStringList& shown = c.error ? dialogs.errors : dialogs.messages;
    // Counts both boxes together, so a failure reported twice or in the wrong box is caught here
    // or by the next check.
    ASSERT_EQ(dialogs.errors.size() + dialogs.messages.size(), 1) << c.disc;
    ASSERT_EQ(shown.size(), 1) << c.disc;
    EXPECT_EQ(shown[0], cddbLookupMessage(c.code));
    // The code closes the message in brackets, so the user can quote it.
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("(%1)").arg(c.code)));
    EXPECT_EQ(names.artist, QStringLiteral("typed artist"));
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 6; ++k) EXPECT_EQ(table.rows[i].cells[k], before[i].cells[k]) << c.disc;
    // The recorder lives as long as the test and resetTable() does not touch it, so each case has
    // to clear its own message.
    dialogs.messages.clear();
    dialogs.errors.clear();
  }

  // No connection is an error too.
  ASSERT_EQ(lookup(QStringLiteral("7a0b8c03 1 150 60"), dead, dead), -1);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(dialogs.errors.value(0),
            QStringLiteral("При запросе произошла ошибка подключения к серверу CDDB (-1)\n"
                           "Возможно, соединение с интернетом не установлено"));
  EXPECT_EQ(table.cell(0, TrackTable::Title), QStringLiteral("typed 0"));
}

TEST_F(CddbLookupTest, AnExchangeErrorPassesOutWithNothingChanged) {
  // An HTTP error is no return code: it leaves the lookup as an exception, and no box is shown on
  // the way. Callers have to catch it and report it themselves.
  EXPECT_THROW(lookup(QStringLiteral("e0000404 1 150 60")), ECddbError);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(table.cell(0, TrackTable::Title), QStringLiteral("typed 0"));
  EXPECT_EQ(names.album, QStringLiteral("typed album"));
}

}  // namespace
