/*
 * Checks how a MusicBrainz reply becomes disc candidates and how the chosen candidate reaches the
 * track table and the disc's names. The first tests work on plain data: replies built in memory go
 * through the parser, and addresses, ordering and track lengths are computed without a network.
 * The fixture then runs the same replies over loopback, either through the MusicBrainz lookup
 * alone or through the whole disc lookup with its chooser, dialogs and CDDB fallback. One
 * MusicBrainz server is shared by the suite, so each test clears it and sets its own replies
 * before asking.
 */
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CddbPeers.h"
#include "base/TrackTable.h"
#include "cddb/DiscLookup.h"
#include "cddb/MusicBrainz.h"
#include "support/DialogRecorder.h"
#include "support/MusicBrainzServer.h"

namespace {

using namespace MbJson;

const QString kKinoId = QStringLiteral("Kino.GruppaKrovi.0000000000-");
const QString kBoxId = QStringLiteral("Box.Set.Second.Disc.0000000-");

// A single-disc album with Cyrillic names.
QByteArray kinoReply() {
  // None of the three tracks is given a credit of its own, so the parsed per-track artists must
  // come out as empty strings. The medium carries kKinoId, which is what lets a candidate count as
  // an exact match.
  return reply({release(QStringLiteral("Группа крови"), credit({QStringLiteral("Кино"), {}}),
                        QStringLiteral("1988-01-05"), QStringLiteral("SU"),
                        {medium(1,
                                {track(1, QStringLiteral("Группа крови"), 283000),
                                 track(2, QStringLiteral("Закрой за мной дверь"), 256400),
                                 track(3, QStringLiteral("Спокойная ночь"), 362000)},
                                {kKinoId})},
                        {QStringLiteral("russian rock"), QStringLiteral("ROCK")})});
}

// A compilation whose tracks have their own artists, one of them with a "feat." credit.
QByteArray compilationReply(const QString& discId) {
  // The same credit serves the release and track 3. A track credited like its release gets an
  // empty artist in the candidate, while tracks 1 and 2 keep theirs.
  const QJsonArray various = credit({QStringLiteral("Various Artists"), {}});
  return reply({release(
      QStringLiteral("Hits"), various, QStringLiteral("2001"), QStringLiteral("GB"),
      {medium(1,
              {track(1, QStringLiteral("One"), 60000, credit({QStringLiteral("Alpha"), {}})),
               track(2, QStringLiteral("Two"), 60000,
                     credit({QStringLiteral("Beta"),
                             QStringLiteral(" feat. "),
                             QStringLiteral("Gamma"),
                             {}})),
               track(3, QStringLiteral("Three"), 60000, various)},
              {discId})})});
}

// A two-disc set: the disc looked up is the second medium.
QByteArray boxReply() {
  // Both media have a track 1, so picking the wrong disc shows at once in the titles. The -1 on
  // the last track stands for a length the server does not know.
  return reply({release(
      QStringLiteral("Anthology"), credit({QStringLiteral("Band"), {}}), QStringLiteral("1999-10"),
      QStringLiteral("US"),
      {medium(1, {track(1, QStringLiteral("Early"), 100000)}, {QStringLiteral("Other.Disc")}),
       medium(2, {track(1, QStringLiteral("Late"), 100000), track(2, QStringLiteral("Later"), -1)},
              {kBoxId})})});
}

// Covers the two ways a medium is picked from a release: by disc id when one is given, otherwise
// by the number of tracks. The list c is used for every call, and the checks on c[0] hold because
// each parse replaces what the list had before.
TEST(MusicBrainzReply, ReleasesBecomeCandidates) {
  QList<DiscCandidate> c;
  ASSERT_TRUE(parseMusicBrainzReply(kinoReply(), kKinoId, 3, c));
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].source, DiscCandidate::MusicBrainz);
  EXPECT_EQ(c[0].artist, QStringLiteral("Кино"));
  EXPECT_EQ(c[0].album, QStringLiteral("Группа крови"));
  EXPECT_EQ(c[0].year, QStringLiteral("1988"));
  EXPECT_EQ(c[0].country, QStringLiteral("SU"));
  // The tags are "russian rock" and then "ROCK". The first is passed over, and the second matches
  // without regard to case and takes the table's spelling.
  EXPECT_EQ(c[0].genre, QStringLiteral("Rock"));  // the first genre the ID3 table knows
  EXPECT_TRUE(c[0].exactId);
  EXPECT_EQ(c[0].trackCount, 3);
  EXPECT_EQ(c[0].titles.value(1), QStringLiteral("Закрой за мной дверь"));
  // The reply gives milliseconds and the candidate holds whole seconds: 256400 becomes 256.
  EXPECT_EQ(c[0].lengthsSeconds, QList<int>({283, 256, 362}));
  EXPECT_EQ(c[0].trackArtists, QStringList({{}, {}, {}}));

  ASSERT_TRUE(parseMusicBrainzReply(compilationReply(QStringLiteral("Comp")), {}, 3, c));
  EXPECT_EQ(c[0].artist, QStringLiteral("Various Artists"));
  EXPECT_FALSE(c[0].exactId);  // no id given: a TOC lookup's release
  // The credit's names and joining phrases are put together in order, so "Beta", " feat. " and
  // "Gamma" become one string.
  EXPECT_EQ(c[0].trackArtists, QStringList({"Alpha", "Beta feat. Gamma", ""}));
  EXPECT_TRUE(c[0].genre.isEmpty());

  ASSERT_TRUE(parseMusicBrainzReply(boxReply(), kBoxId, 2, c));
  // The id is listed on the second medium, so its number goes into the album name and only its two
  // titles are taken.
  EXPECT_EQ(c[0].album, QStringLiteral("Anthology (CD 2)"));
  EXPECT_EQ(c[0].titles, QStringList({"Late", "Later"}));
  EXPECT_EQ(c[0].year, QStringLiteral("1999"));
  // One missing length is enough to drop the whole list. Track 1 does have 100 seconds here, but a
  // partial list could not be compared with the disc track by track.
  EXPECT_TRUE(c[0].lengthsSeconds.isEmpty());  // a null length: lengths unknown
  // Without the id, the medium with the disc's track count is the disc.
  ASSERT_TRUE(parseMusicBrainzReply(boxReply(), {}, 1, c));
  EXPECT_EQ(c[0].album, QStringLiteral("Anthology (CD 1)"));
}

// Separates two kinds of bad input. Text that is not a JSON object makes the parser return false;
// a readable object with odd fields returns true and loses just those fields.
TEST(MusicBrainzReply, BrokenRepliesAreRefusedOrIgnoredNeverTrusted) {
  QList<DiscCandidate> c;
  const QByteArray whole = kinoReply();
  EXPECT_FALSE(parseMusicBrainzReply(whole.left(whole.size() / 2), kKinoId, 3, c));
  EXPECT_FALSE(parseMusicBrainzReply("[1, 2]", kKinoId, 3, c));
  EXPECT_FALSE(parseMusicBrainzReply("", kKinoId, 3, c));
  // Fields of the wrong type count as absent.
  ASSERT_TRUE(parseMusicBrainzReply(
      R"({"releases": [7, {"title": 5, "date": "19", "media": {"x": 1},
          "artist-credit": "Кино"}, {"media": [{"tracks": [{"title": null, "length": "9"}]}]}]})",
      kKinoId, 3, c));
  // The list holds three entries, but the number 7 is not an object and gives no candidate. The
  // other two stay, although they have almost nothing usable.
  ASSERT_EQ(c.size(), 2);
  EXPECT_TRUE(c[0].album.isEmpty());
  // "19" is too short to hold a four-digit year, so the year stays empty instead of keeping a
  // fragment.
  EXPECT_TRUE(c[0].year.isEmpty());
  EXPECT_EQ(c[0].trackCount, 0);
  EXPECT_EQ(c[1].trackCount, 1);
  // The length is the string "9", not a number, so it counts as unknown even though its text could
  // be converted.
  EXPECT_TRUE(c[1].lengthsSeconds.isEmpty());
  ASSERT_TRUE(parseMusicBrainzReply(R"({"error": "Not Found"})", kKinoId, 3, c));
  // An object without "releases" is a valid answer with no releases. The two candidates of the
  // call before must be gone from the list.
  EXPECT_TRUE(c.isEmpty());
}

TEST(MusicBrainzRequest, AddressesAndUserAgent) {
  // The base address ends in a slash and the path begins with one, yet the result has just one
  // between them.
  EXPECT_EQ(
      musicBrainzDiscIdUrl(QStringLiteral("https://musicbrainz.org/"), kKinoId),
      QStringLiteral("https://musicbrainz.org/ws/2/discid/") + kKinoId +
          QStringLiteral("?inc=artist-credits+recordings+release-groups+genres+isrcs&fmt=json"));
  // A bare host name gets https in front. The TOC lookup puts "-" where the disc id would stand
  // and turns the spaces between the numbers into plus signs.
  EXPECT_EQ(musicBrainzTocUrl(QStringLiteral("mb.example.org"), QStringLiteral("1 2 900 150 450")),
            QStringLiteral(
                "https://mb.example.org/ws/2/discid/-?toc=1+2+900+150+450"
                "&inc=artist-credits+recordings+release-groups+genres+isrcs&cdstubs=no&fmt=json"));
  EXPECT_EQ(musicBrainzUserAgent(QStringLiteral(" ivan@example.org ")),
            "Velkor/" VELKOR_VERSION " ( ivan@example.org )");
  EXPECT_EQ(musicBrainzUserAgent({}),
            "Velkor/" VELKOR_VERSION " ( qthelp://velkor.help/doc/index.html )");
  // The carriage return, the line feed and the space are all dropped, so the contact stays inside
  // its one header line.
  EXPECT_EQ(musicBrainzUserAgent(QStringLiteral("a\r\nX-Evil: 1")),
            "Velkor/" VELKOR_VERSION " ( aX-Evil:1 )");
}

// Each candidate is named after the rule it tests. The expected order is an exact id, then the
// right track count by closeness of lengths, then unknown lengths, then a wrong track count.
TEST(CandidateOrder, ExactThenTrackCountThenLengthsKeepingTheServersOrder) {
  auto make = [](const char* name, bool exact, QList<int> lengths) {
    DiscCandidate c;
    c.album = QLatin1String(name);
    c.exactId = exact;
    c.trackCount = static_cast<int>(lengths.size());
    // A -1 leaves lengthsSeconds empty while trackCount stays 3, which is how "unknown" has the
    // right number of tracks but nothing to compare.
    if (!lengths.contains(-1)) c.lengthsSeconds = lengths;
    return c;
  };
  const QList<int> disc{100, 200, 300};
  QList<DiscCandidate> c{
      make("far", false, {150, 250, 350}),  make("short", false, {100, 200}),
      make("unknown", false, {-1, -1, -1}), make("near", false, {101, 199, 300}),
      make("exact", true, {90, 90}),        make("near2", false, {99, 201, 300})};
  // "near" and "near2" both differ from the disc by 1, 1 and 0 seconds, so a stable order must
  // leave them as they were given. "exact" comes first although it has two tracks and the disc has
  // three.
  orderCandidates(c, disc);
  QStringList order;
  for (const DiscCandidate& x : c) order << x.album;
  EXPECT_EQ(order, QStringList({"exact", "near", "near2", "far", "unknown", "short"}));
  EXPECT_EQ(candidateFitText(c[0], disc), QStringLiteral("точно"));
  EXPECT_EQ(candidateFitText(c[1], disc), QStringLiteral("по длинам"));
  EXPECT_EQ(candidateFitText(c[3], disc), QStringLiteral("похоже"));
  EXPECT_EQ(candidateFitText(c[5], disc), QStringLiteral("не то число треков"));
  // Offsets are in frames, 75 to a second: (7650 - 150) / 75 = 100 and (22650 - 7650) / 75 = 200.
  // The last track ends at the total of 900 seconds, so it gets 900 - 22650 / 75 = 598.
  EXPECT_EQ(discLengthsFromCddbQuery(QStringLiteral("7a0b8c03 3 150 7650 22650 900")),
            QList<int>({100, 200, 598}));
  // The query announces three tracks but has one offset, so no lengths are given at all.
  EXPECT_TRUE(discLengthsFromCddbQuery(QStringLiteral("7a0b8c03 3 150 900")).isEmpty());
}

// The lookups against the loopback service, with the CDDB server beside it for the fallback.
class MusicBrainzLookupTest : public WithCddbPeers {
 protected:
  static void SetUpTestSuite() {
    WithCddbPeers::SetUpTestSuite();
    mb_ = new MusicBrainzServer;
    // A server that does not start leaves its error in skip_, so the tests are skipped with that
    // reason instead of failing one by one.
    if (!mb_->start()) skip_ = mb_->error();
  }
  static void TearDownTestSuite() {
    delete mb_;
    mb_ = nullptr;
    WithCddbPeers::TearDownTestSuite();
  }
  void SetUp() override {
    WithCddbPeers::SetUp();
    // A skip in the base SetUp only returns from that function. Without this check the code below
    // would go on with servers that may not be running.
    if (IsSkipped()) return;
    mb_->clear();
    table.clear();
    // The rows and names start with typed values, so a test can tell what a lookup has replaced
    // from what it has left alone, such as the genre "Pop" or the year "1977".
    for (int i = 0; i < 3; ++i) {
      table.addRow(trackCaption(i + 1));
      table.setCell(i, TrackTable::Title, QStringLiteral("typed %1").arg(i));
      table.setCell(i, TrackTable::Genre, QStringLiteral("Pop"));
    }
    names = {QStringLiteral("typed artist"), QStringLiteral("typed album"), QStringLiteral("1977")};
  }

  // Asks MusicBrainz alone: no chooser runs and the table is not touched. The progress texts are
  // collected in steps, and toc can be replaced by a test that needs another disc.
  MusicBrainzResult find(const QString& id, const QString& toc = kToc) {
    CddbConnection c;
    c.email = QStringLiteral("user@example.org");
    return lookupMusicBrainz(c, {mb_->url(), id, toc, 3}, memo, {},
                             [this](const QString& s) { steps << s; });
  }
  // Runs the whole path, with the loopback CDDB server as the connection. The result code comes
  // back, while the data goes into table and names, so tests check those members afterwards.
  LookupOutcome lookup(LookupSource source, const DiscQuery& disc,
                       const CandidateChooser& choose = {}) {
    CddbConnection c = peers_->direct();
    return lookupDisc(
        source, mb_->url(), disc, {c, memo, {}}, [](const QString&) {}, choose, table, names);
  }

  // Both strings describe one disc. The TOC has the first and last track, the lead-out and then
  // the offsets; the CDDB query has the same offsets but gives the length in seconds: (67650 -
  // 150) / 75 = 900.
  static inline const QString kToc = QStringLiteral("1 3 67650 150 21450 40650");
  static inline const QString kCddb = QStringLiteral("7a0b8c03 3 150 21450 40650 900");
  static MusicBrainzServer* mb_;
  DialogRecorder dialogs;
  CddbMemoLines memo;
  QStringList steps;
  TrackRows table;
  DiscNames names;
};
MusicBrainzServer* MusicBrainzLookupTest::mb_ = nullptr;

TEST_F(MusicBrainzLookupTest, TheIdLookupSendsTheUserAgentOnce) {
  mb_->setReply(kKinoId, kinoReply());
  const MusicBrainzResult r = find(kKinoId);
  ASSERT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
  ASSERT_EQ(r.candidates.size(), 1);
  EXPECT_EQ(r.candidates[0].artist, QStringLiteral("Кино"));
  const QList<QJsonObject> got = mb_->requests();
  // The id is known to the server, so a single request must do: no TOC lookup follows a hit.
  ASSERT_EQ(got.size(), 1);
  EXPECT_EQ(
      got[0]["path"].toString(),
      QStringLiteral("/ws/2/discid/") + kKinoId +
          QStringLiteral("?inc=artist-credits+recordings+release-groups+genres+isrcs&fmt=json"));
  EXPECT_EQ(got[0]["headers"].toObject()["user-agent"].toString(),
            QStringLiteral("Velkor/" VELKOR_VERSION " ( user@example.org )"));
  EXPECT_EQ(steps, QStringList({"Запрос данных с сервера MusicBrainz..."}));
}

TEST_F(MusicBrainzLookupTest, AnUnknownIdFallsBackToTheTocAtTheServersPace) {
  mb_->setReply(MusicBrainzServer::tocKey(kToc), compilationReply(QStringLiteral("Elsewhere")));
  // Twice in a row: the second lookup's first request waits for the pace too.
  for (int round = 0; round < 2; ++round) {
    const MusicBrainzResult r = find(QStringLiteral("Unknown.Id.000000000000000-"));
    ASSERT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
    ASSERT_EQ(r.candidates.size(), 1);
    EXPECT_FALSE(r.candidates[0].exactId);
  }
  const QList<QJsonObject> got = mb_->requests();
  // Each round makes two requests, first by the id and then by the TOC.
  ASSERT_EQ(got.size(), 4);
  EXPECT_TRUE(got[1]["path"].toString().startsWith(
      QStringLiteral("/ws/2/discid/-?toc=1+3+67650+150+21450+40650&")));
  // Starting at 1 also compares got[2] with got[1], the gap between the two rounds. That one holds
  // only if the time of the last request outlives a single lookup. The bound of 0.95 leaves a
  // little room below a full second.
  for (int i = 1; i < 4; ++i)
    EXPECT_GE(got[i]["time"].toDouble() - got[i - 1]["time"].toDouble(), 0.95) << i;
}

TEST_F(MusicBrainzLookupTest, SlowDownIsAskedAgainOnceThenTold) {
  mb_->setReply(kKinoId, kinoReply());
  // One busy answer is used up by the first request, so the repeated request gets the real reply.
  mb_->setBusy(kKinoId, 1);
  MusicBrainzResult r = find(kKinoId);
  EXPECT_TRUE(r.failure.isEmpty()) << r.failure.toStdString();
  EXPECT_EQ(r.candidates.size(), 1);
  QList<QJsonObject> got = mb_->requests();
  ASSERT_EQ(got.size(), 2);
  EXPECT_GE(got[1]["time"].toDouble() - got[0]["time"].toDouble(), 0.95);

  // With five busy answers waiting, the one repeat is refused too. The lookup then gives up with a
  // message of its own and brings no candidates.
  mb_->setBusy(kKinoId, 5);
  r = find(kKinoId);
  EXPECT_TRUE(r.candidates.isEmpty());
  EXPECT_EQ(r.failure,
            QStringLiteral("Сервер MusicBrainz перегружен и просит повторить запрос позже"));
}

// Each row breaks the exchange at a different point: the connection cut in mid-reply, a complete
// reply with half a JSON text, an unexpected status, and a disc that neither the id nor the TOC
// finds. Every case must give its own text and no candidates.
TEST_F(MusicBrainzLookupTest, FailuresAreToldNeverTrusted) {
  const QString unknown = QStringLiteral("Nowhere.000000000000000000-");
  mb_->setCutReply(kKinoId, kinoReply());
  const QByteArray whole = kinoReply();
  mb_->setReply(QStringLiteral("Half.Json"), whole.left(whole.size() / 2));
  mb_->setStatus(QStringLiteral("Teapot"), "418 I'm a teapot");
  const struct {
    QString id;
    const char* failure;
  } cases[] = {
      {kKinoId, "Сервер MusicBrainz не ответил до конца: "},
      {QStringLiteral("Half.Json"), "Сервер MusicBrainz вернул нераспознанные данные"},
      {QStringLiteral("Teapot"), "Сервер MusicBrainz ответил: HTTP/1.1 418 I'm a teapot"},
      {unknown, "Данные о диске не найдены на сервере MusicBrainz"},
  };
  for (const auto& c : cases) {
    const MusicBrainzResult r = find(c.id);
    EXPECT_TRUE(r.candidates.isEmpty()) << c.failure;
    // Only the beginning is compared, because the text of a cut reply goes on after the colon with
    // a detail this test does not fix.
    EXPECT_TRUE(r.failure.startsWith(QString::fromUtf8(c.failure))) << r.failure.toStdString();
  }
  CddbConnection dead;
  // The address under test is the closed port in the query. The connection's own server names the
  // CDDB side, which this call does not use.
  dead.server = QStringLiteral("unused");
  const MusicBrainzResult r = lookupMusicBrainz(
      dead, {QStringLiteral("http://127.0.0.1:%1").arg(CddbPeers::closedPort()), kKinoId, kToc, 3},
      memo, {}, [](const QString&) {});
  EXPECT_TRUE(r.failure.startsWith(
      QStringLiteral("При запросе произошла ошибка подключения к серверу MusicBrainz")))
      << r.failure.toStdString();
}

TEST_F(MusicBrainzLookupTest, ACompilationFillsPerTrackArtistsYearAndGenre) {
  mb_->setReply(kKinoId, compilationReply(kKinoId));
  const LookupOutcome o = lookup(LookupSource::MusicBrainz, {kCddb, kKinoId, kToc});
  ASSERT_EQ(o.code, 0) << o.message.toStdString();
  EXPECT_EQ(names.artist, QStringLiteral("Various Artists"));
  EXPECT_EQ(names.album, QStringLiteral("Hits"));
  EXPECT_EQ(names.year, QStringLiteral("2001"));
  // Track 3 had an empty artist in the candidate because it matches the release. In the table it
  // is filled with the release's artist, so no row keeps an old one.
  const char* artists[] = {"Alpha", "Beta feat. Gamma", "Various Artists"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table.cell(i, TrackTable::Artist), QLatin1String(artists[i]));
    EXPECT_EQ(table.cell(i, TrackTable::Album), QStringLiteral("Hits"));
    EXPECT_EQ(table.cell(i, TrackTable::Year), QStringLiteral("2001"));
    EXPECT_EQ(table.cell(i, TrackTable::Genre), QStringLiteral("Pop"));  // none in the reply
  }
  EXPECT_EQ(table.cell(1, TrackTable::Title), QStringLiteral("Two"));
}

TEST_F(MusicBrainzLookupTest, SeveralReleasesGoToTheChooserBestFitFirst) {
  // The server lists a two-track pressing first, then the one of this disc's id.
  QJsonDocument doc = QJsonDocument::fromJson(kinoReply());
  QJsonArray releases = doc.object()["releases"].toArray();
  QJsonObject other =
      QJsonDocument::fromJson(boxReply()).object()["releases"].toArray()[0].toObject();
  // Puts the worse fit first, so the order the chooser sees can only come from sorting and not
  // from the server.
  releases.prepend(other);
  mb_->setReply(kKinoId, QJsonDocument(QJsonObject{{"releases", releases}}).toJson());

  QStringList shown;
  // Returning -1 means that no candidate was taken. The lookup then ends with kLookupDeclined and
  // must leave the table and the names as they were.
  auto chooseNone = [&](const QList<DiscCandidate>& c, const QList<int>&) {
    for (const DiscCandidate& x : c) shown << x.album;
    return -1;
  };
  const std::vector<TrackRows::Row> before = table.rows;
  EXPECT_EQ(lookup(LookupSource::MusicBrainz, {kCddb, kKinoId, kToc}, chooseNone).code,
            kLookupDeclined);
  // Neither medium of the set has this disc's id or three tracks, so its first medium stands for
  // it, hence "CD 1".
  EXPECT_EQ(shown, QStringList({"Группа крови", "Anthology (CD 1)"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(table.rows[i].cells[0], before[i].cells[0]);
  EXPECT_EQ(names.artist, QStringLiteral("typed artist"));

  // The index counts in the sorted list: 1 is the set, although the server sent it first.
  auto chooseSecond = [](const QList<DiscCandidate>&, const QList<int>&) { return 1; };
  EXPECT_EQ(lookup(LookupSource::MusicBrainz, {kCddb, kKinoId, kToc}, chooseSecond).code, 0);
  EXPECT_EQ(names.artist, QStringLiteral("Band"));
  // The chosen medium has one track and the disc has three. A row without a title in the release
  // gets the default caption, not the "typed 2" it had.
  EXPECT_EQ(table.cell(2, TrackTable::Title), QStringLiteral("Track 03"));
}

TEST_F(MusicBrainzLookupTest, CddbAnswersWhenMusicBrainzFindsNothing) {
  LookupOutcome o = lookup(LookupSource::MusicBrainzThenCddb, {kCddb, kKinoId, kToc});
  ASSERT_EQ(o.code, 0);
  EXPECT_EQ(names.artist, QStringLiteral("Test Artist"));
  EXPECT_EQ(names.year, QStringLiteral("1977"));  // a CDDB entry leaves the year
  // Both MusicBrainz requests, by id and by TOC, were made before CDDB was asked. No message
  // appears for the miss, since the lookup as a whole succeeded.
  EXPECT_EQ(mb_->requests().size(), 2);
  EXPECT_TRUE(dialogs.messages.isEmpty());

  // MusicBrainz alone tells its failure and changes nothing.
  names.artist = QStringLiteral("typed artist");
  o = lookup(LookupSource::MusicBrainz, {kCddb, kKinoId, kToc});
  EXPECT_EQ(o.code, kMusicBrainzFailed);
  EXPECT_EQ(dialogs.messages, QStringList({"Данные о диске не найдены на сервере MusicBrainz"}));
  EXPECT_EQ(names.artist, QStringLiteral("typed artist"));
  EXPECT_TRUE(dialogs.errors.isEmpty());

  // A reply that cannot be read is an error, in the error box.
  mb_->setReply(kKinoId, QByteArrayLiteral("{\"releases\": ["));
  EXPECT_EQ(lookup(LookupSource::MusicBrainz, {kCddb, kKinoId, kToc}).code, kMusicBrainzFailed);
  EXPECT_EQ(dialogs.errors, QStringList({"Сервер MusicBrainz вернул нераспознанные данные"}));
  // The one message is still that of the lookup before, so the unreadable reply went to the error
  // box alone.
  EXPECT_EQ(dialogs.messages.size(), 1);
}

// The names keep where they came from: the server asked and the entry or release, for the log.
TEST_F(MusicBrainzLookupTest, TheNamesKeepTheServerAndEntryTheyCameFrom) {
  const QString release = QStringLiteral("0b1e0c6a-4b2f-4d1e-9c3a-2f6e8d7c5b4a");
  QJsonObject doc = QJsonDocument::fromJson(kinoReply()).object();
  QJsonArray releases = doc["releases"].toArray();
  // Qt's JSON values are copies, so the changed release has to be put back into the array and the
  // array into the document, or the id would not reach the reply.
  QJsonObject first = releases[0].toObject();
  first["id"] = release;
  releases[0] = first;
  doc["releases"] = releases;
  mb_->setReply(kKinoId, QJsonDocument(doc).toJson());
  ASSERT_EQ(lookup(LookupSource::MusicBrainz, {kCddb, kKinoId, kToc}).code, 0);
  // A release has no category, so that field stays empty and the release id takes the place of the
  // entry.
  EXPECT_EQ(names.source, (NamesSource{NamesSource::MusicBrainz, mb_->url(), QString(), release}));
  EXPECT_EQ(namesSourceText(names.source),
            QStringLiteral("MusicBrainz (сервер %1, выпуск %2)").arg(mb_->url(), release));

  mb_->clear();  // MusicBrainz finds nothing: CDDB's entry is taken
  ASSERT_EQ(lookup(LookupSource::MusicBrainzThenCddb, {kCddb, kKinoId, kToc}).code, 0);
  const QString cddbServer = peers_->direct().server;
  // A CDDB entry is named by its category and disc id, the same 7a0b8c03 that begins the query.
  EXPECT_EQ(names.source, (NamesSource{NamesSource::Cddb, cddbServer, QStringLiteral("rock"),
                                       QStringLiteral("7a0b8c03")}));
  NamesSource edited = names.source;
  // The edited mark adds to the text but keeps the origin, so names changed by hand can still be
  // traced to their entry.
  edited.edited = true;
  EXPECT_EQ(namesSourceText(edited),
            QStringLiteral("CDDB (сервер %1, категория rock, диск 7a0b8c03), изменены вручную")
                .arg(cddbServer));

  CdText text;
  EXPECT_EQ(namesSourceText(startingNamesSource(text)), QStringLiteral("введены вручную"));
  text.trackTitles = QStringList{QStringLiteral("Песня")};
  // One track title is enough for the names to count as coming from the disc's CD-Text; with an
  // empty CdText they count as typed.
  EXPECT_EQ(namesSourceText(startingNamesSource(text)), QStringLiteral("CD-Text диска"));
}

}  // namespace
