/*
 * Runs the program's lookup, rip and info commands on generated disc images and checks exit codes,
 * printed text and the files written. The fixture makes an image, writes a settings file that
 * points at a loopback server and registers two releases under the image's own disc identifier. A
 * test may replace or clear that reply before its next run. Rips go to a temporary folder, where
 * tags, log and playlist are read back and compared with what the server sent and what the command
 * line gave. The CD-Text test stands apart from the fixture and needs no server.
 */
#include <gtest/gtest.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "base/TrimControl.h"
#include "cd/BASSCD.h"
#include "cli/CliRunner.h"
#include "support/MusicBrainzServer.h"
#include "support/ShownText.h"
#include "support/TagLibText.h"
#include "support/TestFiles.h"

namespace {

using namespace MbJson;

// velkor-cli against the loopback MusicBrainz service, with a two-track image.
class CliLookup : public ::testing::Test {
 protected:
  // The order matters: the settings need the address of a started server, and the reply is filed
  // under an identifier that can be read only once the image exists.
  void SetUp() override {
    // A machine that can't open the loopback server skips these tests instead of failing them. A
    // skip in SetUp also keeps the test's body from running.
    if (!mb.start()) GTEST_SKIP() << mb.error().toStdString();
    // Tracks of two and three seconds, the same lengths as the 2000 and 3000 milliseconds the
    // releases below state.
    ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 2, 1000)}, {true, sinePcm(44100 * 3, 1000)}}));
    id = BASS_CD_GetID(0, BASS_CDID_MUSICBRAINZ);
    // MusicBrainz is the only source, so no lookup goes to another service. ID3v2 is on because
    // the tests read those tags back, and AccurateRip is off so that a rip asks for no checksums.
    ASSERT_TRUE(writeFileBytes(settings(), QStringLiteral("[Lookup]\r\nSource=musicbrainz\r\n"
                                                          "[MusicBrainz]\r\nServer=%1\r\n"
                                                          "[MP3 encoder]\r\nID3v2=1\r\n"
                                                          "[AccurateRip]\r\nEnabled=0\r\n")
                                               .arg(mb.url())
                                               .toUtf8()));
    // Two pressings: a compilation of another country first, then the disc's own.
    const QJsonObject compilation = release(
        QStringLiteral("Сборник"), credit({QStringLiteral("Various Artists"), {}}),
        QStringLiteral("2001-03"), QStringLiteral("DE"),
        {medium(1,
                {track(1, QStringLiteral("Раз"), 2000, credit({QStringLiteral("Альфа"), {}})),
                 track(2, QStringLiteral("Два"), 3000,
                       credit({QStringLiteral("Бета"),
                               QStringLiteral(" feat. "),
                               QStringLiteral("Гамма"),
                               {}}))},
                {id})});
    // Its tracks carry no credits of their own, unlike the compilation's, so they take the
    // release's artist. The lower-case genre is here for the rip that picks this release.
    const QJsonObject album = release(
        QStringLiteral("Группа крови"), credit({QStringLiteral("Кино"), {}}),
        QStringLiteral("1988"), QStringLiteral("SU"),
        {medium(
            1, {track(1, QStringLiteral("Первая"), 2000), track(2, QStringLiteral("Вторая"), 3000)},
            {id})},
        {QStringLiteral("rock")});
    // The order in the reply is the order of the candidates: the compilation is number 1 and so
    // the default, the album is number 2.
    mb.setReply(id, reply({compilation, album}));
  }
  QString settings() const { return disc.dir.filePath(QStringLiteral("velkor.ini")); }
  // Runs lookup on the fixture's image and settings; the options in more come last on the command
  // line.
  CliResult lookup(const QStringList& more = {}) {
    return runCli(QStringList{QStringLiteral("lookup"), QStringLiteral("--image"), disc.cuePath,
                              QStringLiteral("--settings"), settings()} +
                  more);
  }

  MusicBrainzServer mb;
  TestDisc disc;
  // The image's MusicBrainz disc identifier. It keys the server's replies and is also expected in
  // the tags of a rip.
  QString id;
  // Shared by all rips within one test. They stay apart because each yields a different artist and
  // album, and so a different folder.
  QTemporaryDir out;
};

TEST_F(CliLookup, ListsEveryCandidateAndPrintsTheOnePicked) {
  CliResult r = lookup({QStringLiteral("--list")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // Columns are parted by tabs and candidates are numbered from 1, the number --pick takes. The
  // compilation's date 2001-03 is cut to its year, 2001.
  EXPECT_EQ(r.out, QStringLiteral("1\tMusicBrainz\tVarious Artists\tСборник\t2001\tDE\t2\n"
                                  "2\tMusicBrainz\tКино\tГруппа крови\t1988\tSU\t2\n"));
  // Without --pick the first candidate is printed: artist, album, then one title per line. The
  // tracks' own artists don't appear here.
  r = lookup();
  EXPECT_EQ(r.out, QStringLiteral("Various Artists\nСборник\nРаз\nДва\n"));
  r = lookup({QStringLiteral("--pick"), QStringLiteral("2")});
  EXPECT_EQ(r.out, QStringLiteral("Кино\nГруппа крови\nПервая\nВторая\n"));

  // Exit code 1 means a well-formed request that the server's answer can't meet, such as --pick 3
  // with two candidates. Code 2 means a faulty command line: --pick 0 is refused as such because
  // numbering starts at 1.
  const struct {
    QStringList args;
    int exit;
    QString err;
  } faults[] = {
      {{QStringLiteral("--pick"), QStringLiteral("3")},
       1,
       tx("нет кандидата %1: найдено %2").arg(3).arg(2)},
      {{QStringLiteral("--pick"), QStringLiteral("0")}, 2, tx("--pick: номер кандидата, от 1")},
      {{QStringLiteral("--source"), QStringLiteral("freedb")},
       2,
       tx("--source: cddb, musicbrainz или musicbrainz,cddb")},
      {{QStringLiteral("--list"), QStringLiteral("--pick"), QStringLiteral("1")},
       2,
       tx("%1 и %2 вместе").arg(QStringLiteral("--list"), QStringLiteral("--pick"))},
  };
  for (const auto& f : faults) {
    r = lookup(f.args);
    EXPECT_EQ(r.exitCode, f.exit) << f.err.toStdString();
    // Only the message itself is matched, so text around it on the error stream may change.
    // Standard output must stay empty, so that a script reading it never takes a fault for names.
    EXPECT_TRUE(r.err.contains(f.err)) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
  // The server still runs but has no reply for the disc, so this is the case of nothing found, not
  // of a failed connection.
  mb.clear();
  r = lookup();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(tx("Данные о диске не найдены на сервере MusicBrainz")));
}

// The rips go from names that all come from the lookup, with just the year given, through a picked
// release with a given album, to names typed in full. The last command must stop at its arguments.
TEST_F(CliLookup, RipTakesTheNamesFromTheLookupAndTracksKeepTheirArtists) {
  // No --pick, so the compilation is used. Its year is 2001, which lets the 2002 given here show
  // which of the two wins.
  CliResult r = runCli({QStringLiteral("rip"), QStringLiteral("--image"), disc.cuePath,
                        QStringLiteral("--out"), out.path(), QStringLiteral("--settings"),
                        settings(), QStringLiteral("--lookup"), QStringLiteral("--no-process"),
                        QStringLiteral("--year"), QStringLiteral("2002")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  // A compilation stays in the album artist's one folder; the tags carry both artists.
  const char* artists[] = {"Альфа", "Бета feat. Гамма"};
  const char* files[] = {"Various Artists - Сборник/01 - Раз.mp3",
                         "Various Artists - Сборник/02 - Два.mp3"};
  for (int i = 0; i < 2; ++i) {
    const QString path = out.filePath(QString::fromUtf8(files[i]));
    // TagLib takes the path as bytes, and these paths hold Cyrillic letters, so the name is first
    // put in the file system's encoding.
    TagLib::MPEG::File f(QFile::encodeName(path).constData());
    ASSERT_TRUE(f.isValid() && f.ID3v2Tag()) << files[i] << r.out.toStdString();
    // A credit lists names and joining phrases in turn, and the tag holds them run together:
    // "Бета", " feat. " and "Гамма" give "Бета feat. Гамма".
    EXPECT_EQ(fromTagLib(f.ID3v2Tag()->artist()), QString::fromUtf8(artists[i]));
    const TagLib::ID3v2::FrameList albumArtist = f.ID3v2Tag()->frameListMap()["TPE2"];
    // Stops the test if the frame is missing, since front() on an empty list is undefined.
    ASSERT_EQ(albumArtist.size(), 1u);
    EXPECT_EQ(fromTagLib(albumArtist.front()->toString()), QStringLiteral("Various Artists"));
    EXPECT_EQ(fromTagLib(f.ID3v2Tag()->album()), QStringLiteral("Сборник"));
    EXPECT_EQ(f.ID3v2Tag()->year(), 2002u);  // --year wins over the lookup's
  }
  // The log names the server the names came from (the release is named in the lookup's
  // tests), changed by the --year given.
  const QString log = QString::fromUtf8(readFileBytes(
      out.filePath(QStringLiteral("Various Artists - Сборник/Various Artists - Сборник.log"))));
  // The message is built from the inside out with RELEASE as a placeholder, then escaped, so that
  // the dots in the server's address match only dots. RELEASE is plain letters and survives the
  // escaping, so it can be swapped for a wildcard afterwards. The line breaks at both ends make
  // the pattern cover the whole log line.
  const QRegularExpression source(
      u'\n' +
      QRegularExpression::escape(tx("Источник названий: %1")
                                     .arg(tx("%1, изменены вручную")
                                              .arg(tx("MusicBrainz (сервер %1, выпуск %2)")
                                                       .arg(mb.url(), QStringLiteral("RELEASE")))))
          .replace(QLatin1String("RELEASE"), QLatin1String(".*")) +
      u'\n');
  EXPECT_TRUE(source.match(log).hasMatch()) << log.toStdString();

  // --pick and what is given beside it: the given album wins, the rest is the lookup's.
  r = runCli({QStringLiteral("rip"), QStringLiteral("--image"), disc.cuePath,
              QStringLiteral("--out"), out.path(), QStringLiteral("--settings"), settings(),
              QStringLiteral("--lookup"), QStringLiteral("--pick"), QStringLiteral("2"),
              QStringLiteral("--album"), QStringLiteral("Свой"), QStringLiteral("--no-process"),
              QStringLiteral("--tracks"), QStringLiteral("1")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  TagLib::MPEG::File f(
      QFile::encodeName(out.filePath(QStringLiteral("Кино - Свой/01 - Первая.mp3"))).constData());
  ASSERT_TRUE(f.isValid() && f.ID3v2Tag());
  EXPECT_EQ(fromTagLib(f.ID3v2Tag()->artist()), QStringLiteral("Кино"));
  EXPECT_TRUE(f.ID3v2Tag()->frameListMap()["TPE2"].isEmpty()) << "the album artist is TPE1's";
  // No --year this time, so the year is the picked release's.
  EXPECT_EQ(f.ID3v2Tag()->year(), 1988u);
  // The server sent "rock"; the tag reads back in the spelling of the standard ID3 genre.
  EXPECT_EQ(fromTagLib(f.ID3v2Tag()->genre()), QStringLiteral("Rock"));
  // Names typed in full: the log says so.
  r = runCli({QStringLiteral("rip"), QStringLiteral("--image"), disc.cuePath,
              QStringLiteral("--out"), out.path(), QStringLiteral("--settings"), settings(),
              QStringLiteral("--artist"), QStringLiteral("A"), QStringLiteral("--album"),
              QStringLiteral("B"), QStringLiteral("--no-process"), QStringLiteral("--tracks"),
              QStringLiteral("1")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // The line breaks on both sides demand the whole line, so a server's name added to it would fail
  // the test.
  EXPECT_TRUE(
      QString::fromUtf8(readFileBytes(out.filePath(QStringLiteral("A - B/A - B.log"))))
          .contains(u'\n' + tx("Источник названий: %1").arg(tx("введены вручную")) + u'\n'));

  // --source without --lookup is a usage fault.
  r = runCli({QStringLiteral("rip"), QStringLiteral("--image"), disc.cuePath,
              QStringLiteral("--out"), out.path(), QStringLiteral("--artist"), QStringLiteral("A"),
              QStringLiteral("--album"), QStringLiteral("B"), QStringLiteral("--source"),
              QStringLiteral("cddb")});
  // Artist and album are both given, so missing names can't be what causes the 2.
  EXPECT_EQ(r.exitCode, 2);
}

TEST_F(CliLookup, AServersLineBreaksAndControlsReachNoTableTagNameLogPlaylistOrTerminal) {
  // Titles that would add entries to the playlist, clear a terminal, reverse a name or end a
  // line in a listing.
  const QString evil1 = QString::fromUtf16(u"Первая\r\n/etc/passwd");
  // Holds a NUL in the middle, so the length is passed when the string is made; without it the
  // conversion would stop there and drop the characters after it. The 1 taken off the array's size
  // is the terminator.
  const char16_t evil2[] = u"Вто\u2028рая\u0000\u001b[2J\u009b\u202Ecba";
  const QJsonObject album = release(
      QStringLiteral("Альбом\nhttp://example.com/x.mp3"),
      credit({QStringLiteral("Кино\u0085"), {}}), QStringLiteral("1988"), QStringLiteral("SU"),
      {medium(
          1,
          {track(1, evil1, 2000), track(2, QString::fromUtf16(evil2, std::size(evil2) - 1), 3000)},
          {id})});
  // Replaces the fixture's two releases for this disc, so the lookup has a single candidate.
  mb.setReply(id, reply({album}));
  const CliResult r =
      runCli({QStringLiteral("rip"), QStringLiteral("--image"), disc.cuePath,
              QStringLiteral("--out"), out.path(), QStringLiteral("--settings"), settings(),
              QStringLiteral("--lookup"), QStringLiteral("--no-process")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  // The line break in the album becomes a space, and the colon and the two slashes each become an
  // underscore, which gives "http___". The control character after the artist's name is gone.
  const QString folder = out.filePath(QStringLiteral("Кино - Альбом http___example.com_x.mp3"));
  const QStringList files{folder + QStringLiteral("/01 - Первая  _etc_passwd.mp3"),
                          folder + QStringLiteral("/02 - Вто рая[2Jcba.mp3")};
  // Tags keep the slashes that file names can't. CR and LF become one space each, hence the two
  // spaces, and U+2028 becomes one too. NUL, ESC, U+009B and U+202E vanish, which leaves "[2J" as
  // harmless plain text.
  const QString titles[] = {QStringLiteral("Первая  /etc/passwd"), QStringLiteral("Вто рая[2Jcba")};
  for (int i = 0; i < 2; ++i) {
    TagLib::MPEG::File f(QFile::encodeName(files[i]).constData());
    ASSERT_TRUE(f.isValid() && f.ID3v2Tag()) << files[i].toStdString() << r.out.toStdString();
    EXPECT_EQ(fromTagLib(f.ID3v2Tag()->title()), titles[i]);
  }
  // Compared as a whole: each track has exactly one information line and one file name, so a line
  // break left in a title would show as an extra entry.
  const QString m3u8 = QString::fromUtf8(
      readFileBytes(folder + QStringLiteral("/Кино - Альбом http___example.com_x.mp3.m3u8")));
  EXPECT_EQ(m3u8, QStringLiteral("#EXTM3U\n#EXTINF:2,Кино - Первая  /etc/passwd\n01 - Первая  "
                                 "_etc_passwd.mp3\n#EXTINF:3,Кино - Вто рая[2Jcba\n02 - Вто "
                                 "рая[2Jcba.mp3\n"));
  // Nothing the program wrote or printed holds a control character but its own line ends.
  const QString log = QString::fromUtf8(
      readFileBytes(folder + QStringLiteral("/Кино - Альбом http___example.com_x.mp3.log")));
  // The character's number is printed on failure, because the character itself would not be
  // visible.
  for (const QString& text : {log, r.out, r.err})
    for (const QChar c : text) EXPECT_TRUE(c == u'\n' || !isUnsafeControl(c)) << int{c.unicode()};
}

// A credit whose artists have these identifiers, in order.
QJsonArray identified(QJsonArray credit, const QStringList& ids) {
  // Identifiers are matched to artists by position; value() gives an empty string where the list
  // is too short.
  for (qsizetype i = 0; i < credit.size(); ++i) {
    // Qt's JSON objects are values, so part and artist are copies. Each must be put back into its
    // parent, or the new identifier would never reach the credit.
    QJsonObject part = credit[i].toObject();
    QJsonObject artist = part.value(QStringLiteral("artist")).toObject();
    artist.insert(QStringLiteral("id"), ids.value(i));
    part.insert(QStringLiteral("artist"), artist);
    credit[i] = part;
  }
  return credit;
}

// The release's identifiers and the rip's proof reach the tags of every format, as an
// independent reader sees them; an identifier that is no UUID reaches none.
TEST_F(CliLookup, TagsCarryTheReleasesIdentifiersAndTheRipsProof) {
  // All have the shape of a UUID and differ only at the end, so an identifier written to the wrong
  // tag shows up in the comparison.
  const QString releaseId = QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001");
  const QString group = QStringLiteral("0a1b2c3d-0000-4000-8000-000000000002");
  const QString kino = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000a");
  const QString guest = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000b");
  const QString recording = QStringLiteral("0a1b2c3d-0000-4000-8000-0000000000c1");
  const QString releaseTrack = QStringLiteral("0a1b2c3d-0000-4000-8000-0000000000d1");
  QJsonObject first = track(1, QStringLiteral("Первая"), 2000);
  first.insert(QStringLiteral("id"), releaseTrack);
  first.insert(QStringLiteral("recording"), QJsonObject{{"id", recording}});
  QJsonObject second = track(
      2, QStringLiteral("Вторая"), 3000,
      identified(
          credit({QStringLiteral("Кино"), QStringLiteral(" feat. "), QStringLiteral("Гость"), {}}),
          {kino, guest}));
  // Not a UUID, so the second track must get no recording tag at all.
  second.insert(QStringLiteral("recording"), QJsonObject{{"id", "../../etc/passwd"}});
  QJsonObject album = release(
      QStringLiteral("Группа крови"), identified(credit({QStringLiteral("Кино"), {}}), {kino}),
      QStringLiteral("1988"), QStringLiteral("SU"), {medium(1, {first, second}, {id})});
  // Sent in upper case but expected in lower case in the tags.
  album.insert(QStringLiteral("id"), releaseId.toUpper());
  album.insert(QStringLiteral("release-group"), QJsonObject{{"id", group}});
  mb.setReply(id, reply({album}));

  const CliResult r =
      runCli({QStringLiteral("rip"), QStringLiteral("--image"), disc.cuePath,
              QStringLiteral("--out"), out.path(), QStringLiteral("--settings"), settings(),
              QStringLiteral("--lookup"), QStringLiteral("--no-process"),
              QStringLiteral("--format"), QStringLiteral("mp3,flac,opus")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  const QString folder = out.filePath(QStringLiteral("Кино - Группа крови/"));
  const QString names[] = {QStringLiteral("01 - Первая"), QStringLiteral("02 - Вторая")};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(names[i].toStdString());
    const QStringList comments = commentsOf(folder + names[i] + QStringLiteral(".flac"));
    // Opus and FLAC must agree on the identifiers and the proof; their other comments are left out
    // of the comparison.
    const QRegularExpression identifiers(QStringLiteral("^(MUSICBRAINZ_|VELKOR_RIP=)"));
    EXPECT_EQ(commentsOf(folder + names[i] + QStringLiteral(".opus")).filter(identifiers),
              comments.filter(identifiers));
    // "CRC32=" is 6 characters and the checksum 8 hexadecimal digits, 14 together. A missing
    // comment gives an empty string and stops at the size check. Below, mid(6) drops the name and
    // leaves the digits for the proof.
    const QString crc = comments.filter(QRegularExpression(QStringLiteral("^CRC32="))).value(0);
    ASSERT_EQ(crc.size(), 14) << comments.join(u'|').toStdString();
    // As every reader sees them: Vorbis comments, and ID3v2 TXXX and UFID frames.
    QStringList vorbis = {
        QStringLiteral("MUSICBRAINZ_ALBUMID=") + releaseId,
        QStringLiteral("MUSICBRAINZ_RELEASEGROUPID=") + group,
        QStringLiteral("MUSICBRAINZ_ALBUMARTISTID=") + kino,
        QStringLiteral("MUSICBRAINZ_DISCID=") + id,
        QStringLiteral("VELKOR_RIP=CRC %1, AccurateRip not checked").arg(crc.mid(6))};
    QStringList id3 = {
        QStringLiteral("TXXX:MusicBrainz Album Id=") + releaseId,
        QStringLiteral("TXXX:MusicBrainz Release Group Id=") + group,
        QStringLiteral("TXXX:MusicBrainz Album Artist Id=") + kino,
        QStringLiteral("TXXX:MusicBrainz Disc Id=") + id,
        QStringLiteral("TXXX:VELKOR_RIP=CRC %1, AccurateRip not checked").arg(crc.mid(6))};
    if (i == 0) {
      // The names mislead: MUSICBRAINZ_TRACKID holds the recording's identifier, while the track's
      // own goes to MUSICBRAINZ_RELEASETRACKID. In ID3v2 the recording sits in a UFID frame
      // instead of a TXXX one.
      vorbis << QStringLiteral("MUSICBRAINZ_TRACKID=") + recording
             << QStringLiteral("MUSICBRAINZ_ARTISTID=") + kino
             << QStringLiteral("MUSICBRAINZ_RELEASETRACKID=") + releaseTrack;
      id3 << QStringLiteral("TXXX:MusicBrainz Artist Id=") + kino
          << QStringLiteral("TXXX:MusicBrainz Release Track Id=") + releaseTrack
          << QStringLiteral("UFID:http://musicbrainz.org=") + recording;
    } else {
      // Two artists give two Vorbis comments of the same name, but a single TXXX frame with both
      // identifiers parted by a slash.
      vorbis << QStringLiteral("MUSICBRAINZ_ARTISTID=") + kino
             << QStringLiteral("MUSICBRAINZ_ARTISTID=") + guest;
      id3 << QStringLiteral("TXXX:MusicBrainz Artist Id=") + kino + u'/' + guest;
    }
    for (const QString& c : vorbis)
      EXPECT_TRUE(comments.contains(c)) << c.toStdString() << "\n"
                                        << comments.join(u'\n').toStdString();
    // The loop above proves that nothing is missing, this count that nothing is extra. For the
    // first track 7 MusicBrainz comments plus the proof make the 8 expected; for the second it is
    // 6 plus 1.
    EXPECT_EQ(comments.filter(QStringLiteral("MUSICBRAINZ_")).size() + 1,
              vorbis.size());  // VELKOR_RIP is no MusicBrainz tag
    QStringList frames = id3UserFramesOf(folder + names[i] + QStringLiteral(".mp3"));
    // Both lists are sorted because the order of frames doesn't matter; comparing them whole then
    // catches missing and extra frames alike.
    frames.sort();
    id3.sort();
    EXPECT_EQ(
        frames.filter(QRegularExpression(QStringLiteral("^(TXXX:MusicBrainz|TXXX:VELKOR|UFID)"))),
        id3);
  }
}

TEST(CliInfoCdText, ShowsTheDiscsCdText) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 1000)}, {true, sinePcm(44100, 1000)}}));
  // Comes after make() because it adds the text to an image that already exists.
  ASSERT_TRUE(addCdText(disc, false));
  const CliResult r = runCli({QStringLiteral("info"), QStringLiteral("--image"), disc.cuePath});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // Dropping empty parts removes the one after the last line end. value() below gives an empty
  // string for a missing line, so short output fails the comparison and doesn't crash the test.
  const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines.value(0), QStringLiteral("01\tГруппа крови\t00:01"));
  EXPECT_EQ(lines.value(1), QStringLiteral("02\tБошетунмай\t00:01"));
  EXPECT_TRUE(lines.contains(QStringLiteral("cd-text artist Кино")));
  EXPECT_TRUE(lines.contains(QStringLiteral("cd-text album Группа крови")));
}

}  // namespace
