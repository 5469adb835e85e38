/*
 * Runs the command line program as a separate process on disc images built for the test, and
 * judges it by its exit code, its two output streams and the files it leaves. The info tests
 * compare printed lines; the rip tests share a fixture that gives each test its own disc, output
 * folder and settings file. They start from the fixture's base() arguments, then add flags,
 * replace a value by its position or rewrite the settings file. Exit code 0 stands for success, 1
 * for a run that failed and 2 for bad usage or a disc that cannot be opened.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <csignal>

#include "base/Text1251.h"
#include "cli/CliRunner.h"
#include "support/Mp3Check.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

TEST(CliInfo, PrintsTheTrackTableAndQueryOfAnImage) {
  TestDisc disc;
  // A second of sound is 75 sectors of 2352 bytes, so the tracks take 225, 10 and 4575 sectors.
  ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 3, 1000)},
                         {false, QByteArray(2352 * 10, 'x')},
                         {true, sinePcm(44100 * 61, 1000)}}));
  const CliResult r = runCli({QStringLiteral("info"), QStringLiteral("--image"), disc.cuePath});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // An assertion that ends the test, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], QStringLiteral("01\tTrack 01\t00:03"));
  // A data track keeps its row and number but shows no playing time.
  EXPECT_EQ(lines[1], QStringLiteral("02\tTrack 02\t--:--"));
  EXPECT_EQ(lines[2], QStringLiteral("03\tTrack 03\t01:01"));
  // 225 sectors, 10 data sectors, 4575 sectors: start seconds 2, 5, 5; 66 s in all.
  EXPECT_EQ(lines[3], QStringLiteral("cddb query 0c004003 3 150 375 385 66"));
  // The AccurateRip sums skip the data track; its lead-out is LBA 4810.
  EXPECT_EQ(lines[4], QStringLiteral("accuraterip 002-000013b5-00003a35-0c004003"));
  EXPECT_EQ(lines[5], QStringLiteral("musicbrainz Hajvbxk4kASrGzh.nnPS6G.JByg-"));
}

TEST(CliInfo, PrintsTheCatalogueIsrcsFlagsAndPregaps) {
  TestDisc disc;
  // The last sound of each track is its pregap: three seconds before track 1, one second before
  // track 2. The two booleans before it come out as the PRE and DCP flags.
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 1000), QStringLiteral("RUA0B2600012"), true, false,
                          sinePcm(44100 * 3, 1000)},
                         {true, sinePcm(44100, 1000), {}, true, true, sinePcm(44100, 1000)}},
                        QStringLiteral("4600123456789")));
  const CliResult r = runCli({QStringLiteral("info"), QStringLiteral("--image"), disc.cuePath});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The sound before track 1 is told twice, as that track's pregap and as the hidden track; the
  // pregap of track 2 is told once. Lengths are minutes, seconds and sectors.
  const QStringList want = {
      QStringLiteral("catalog 4600123456789"),  QStringLiteral("track 01 isrc RUA0B2600012"),
      QStringLiteral("track 01 flags PRE"),     QStringLiteral("track 01 pregap 00:03:00"),
      QStringLiteral("track 02 flags PRE DCP"), QStringLiteral("track 02 pregap 00:01:00"),
      QStringLiteral("hidden track 00:03:00")};
  // The two rows of the track table come first, hence the 2; whatever follows the wanted lines is
  // left open.
  ASSERT_GE(lines.size(), 2 + want.size());
  EXPECT_EQ(lines.mid(2, want.size()), want) << r.out.toStdString();
}

TEST(CliInfo, UnopenableDrivesAndBadUsageExitWith2) {
  // A missing image, a drive number that is not there, a command without its disc and an unknown
  // command. They share one outcome: a message on stderr, nothing on stdout, exit code 2.
  const QStringList bad[] = {
      {QStringLiteral("info"), QStringLiteral("--image"), QStringLiteral("/no/such.cue")},
      {QStringLiteral("info"), QStringLiteral("--drive"), QStringLiteral("99")},
      {QStringLiteral("info")},
      {QStringLiteral("frobnicate")},
  };
  for (const QStringList& args : bad) {
    const CliResult r = runCli(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_TRUE(r.out.isEmpty());
  }
}

TEST(CliInfo, AnImageThatCannotBeUsedIsOneMessageOfTheProgram) {
  // Missing, not a CUE sheet, and a sheet whose disc holds nothing.
  QTemporaryDir dir;
  const QString garbage = dir.filePath(QStringLiteral("garbage.cue"));
  const QString empty = dir.filePath(QStringLiteral("empty.cue"));
  ASSERT_TRUE(writeFileBytes(garbage, "garbage\n"));
  ASSERT_TRUE(writeFileBytes(dir.filePath(QStringLiteral("empty.bin")), {}));
  // The sheet itself is well formed; it is the sound file of zero bytes that leaves the disc
  // without content.
  ASSERT_TRUE(writeFileBytes(empty,
                             "FILE \"empty.bin\" BINARY\n  TRACK 01 AUDIO\n"
                             "    INDEX 01 00:00:00\n"));
  for (const QString& image : {QStringLiteral("/no/such.cue"), garbage, empty}) {
    const CliResult r = runCli({QStringLiteral("info"), QStringLiteral("--image"), image});
    EXPECT_EQ(r.exitCode, 2);
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    // Exactly one line, so a message from a library beside the program's own would fail the test.
    ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("velkor-cli: "))) << r.err.toStdString();
    EXPECT_TRUE(lines[0].contains(image)) << r.err.toStdString();
  }
}

TEST(CliInfo, OutsideTextNeverReachesTheTerminalRaw) {
  // An image path holding an escape sequence, a bell and a right-to-left override is named in
  // the error: the terminal must see none of them.
  const QString path = QString::fromUtf16(u"/no/\x1b[2J\x07such\u202Egpj.cue");
  const CliResult r = runCli({QStringLiteral("info"), QStringLiteral("--image"), path});
  EXPECT_EQ(r.exitCode, 2);
  // Each of the three characters becomes one question mark. The "[2J" stays, being plain text once
  // the escape character before it is gone.
  EXPECT_TRUE(r.err.contains(QStringLiteral("/no/?[2J?such?gpj.cue"))) << r.err.toStdString();
  for (const QChar c : {QChar(0x1b), QChar(0x07), QChar(0x202E)})
    EXPECT_FALSE(r.err.contains(c) || r.out.contains(c)) << int{c.unicode()};
}

namespace {

// An error of the run as the report line shows it after its time (and stderr after the
// program's name): behind the report's error word, unless its own text begins with that word.
QString reportedError(const QString& fault) {
  // Both words pass through tx, so the comparison is made in the language shown. In Russian
  // "Ошибка создания папки: X" comes back unchanged, while a fault worded "X" becomes "Ошибка: X".
  return fault.startsWith(tx("RipCommand", "Ошибка")) ? fault : tx("Ошибка: %1").arg(fault);
}

}  // namespace

// Gives each rip test a disc with sound on tracks 1 and 3 and data on track 2, so that file names
// must follow the disc's numbering and not a count of the audio tracks. The settings file lies in
// the disc's folder, apart from the output.
class CliRip : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two tracks of tone between short silences.
    const QByteArray pcm = makePcm(44100 * 2, [](int f, int ch) {
      // Of 88200 frames, the first 4000 and those after 80000 are silent. The second channel has
      // twice the frequency of the first, so the two differ.
      return f < 4000 || f > 80000 ? 0 : static_cast<int>(6000 * std::sin(f * (ch ? 0.04 : 0.02)));
    });
    ASSERT_TRUE(disc.make({{true, pcm}, {false, QByteArray(2352 * 10, 'x')}, {true, pcm}}));
    // A test that writes its own settings file has to repeat Enabled=0 to keep AccurateRip off.
    ASSERT_TRUE(writeFileBytes(
        settings(), "[MP3 encoder]\nID3v1=1\nID3v2=1\nDeleteWavs=1\n[AccurateRip]\nEnabled=0\n"));
  }
  QString settings() const { return disc.dir.filePath(QStringLiteral("velkor.ini")); }
  // The order matters to tests that edit the list: 4 is the output folder, 6 the artist, and the
  // first five entries end before --artist.
  QStringList base() const {
    return {QStringLiteral("rip"),
            QStringLiteral("--image"),
            disc.cuePath,
            QStringLiteral("--out"),
            out.path(),
            QStringLiteral("--artist"),
            QStringLiteral("Кино"),
            QStringLiteral("--album"),
            QStringLiteral("Группа крови"),
            QStringLiteral("--settings"),
            settings()};
  }
  TestDisc disc;
  QTemporaryDir out;
};

// A line of the titles file belongs to the track of the same number. The blank second line holds
// the place of data track 2, so the third line names track 3.
TEST_F(CliRip, RipsTheAudioTracksWithTitlesFromAFile) {
  const QString titles = disc.dir.filePath(QStringLiteral("titles.txt"));
  // Blanks around a title go, as a byte-order mark an editor puts in front of the file does.
  ASSERT_TRUE(writeFileBytes(titles, QStringLiteral("\uFEFF Звезда\t\r\n \nЛето? \n").toUtf8()));
  const CliResult r = runCli(base() << QStringLiteral("--titles") << titles
                                    << QStringLiteral("--scheme") << QStringLiteral("0"));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Compared from the end, because the line begins with the time of the run.
  EXPECT_TRUE(lines.value(0).endsWith(u' ' + tx("RipRun", "СТАРТ")));
  EXPECT_TRUE(lines.value(1).endsWith(u' ' + tx("Всего файлов: %1").arg(2))) << "no data track";
  EXPECT_EQ(lines.last(), QStringLiteral("    ") + tx("Ошибок: %1").arg(0));
  const QString album = out.filePath(QStringLiteral("Кино - Группа крови"));
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("/01 - Звезда.mp3")));
  // The question mark of the title is replaced by an underscore in the file name.
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("/03 - Лето_.mp3")));
  // DeleteWavs=1 in the settings takes the WAVE folder away after the compression.
  EXPECT_FALSE(QFileInfo::exists(album + QStringLiteral("/WAV")));
}

TEST_F(CliRip, FlagsOverrideTheSettingsAndBadUsageExitsWith2) {
  // The settings file says DeleteWavs=1, yet with no MP3 made the WAVE file has to stay: it is the
  // result of the run.
  const CliResult wavesOnly = runCli(base() << QStringLiteral("--no-mp3")
                                            << QStringLiteral("--tracks") << QStringLiteral("3"));
  EXPECT_EQ(wavesOnly.exitCode, 0) << wavesOnly.err.toStdString();
  const QString album = out.filePath(QStringLiteral("Кино - Группа крови"));
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("/WAV/03 - Track 03.wav")));
  EXPECT_FALSE(QFileInfo::exists(album + QStringLiteral("/03 - Track 03.mp3")));
  EXPECT_FALSE(QFileInfo::exists(album + QStringLiteral("/WAV/01 - Track 01.wav")));

  // Every list here adds to or cuts the valid base(), so the refusal comes from that one change.
  const QStringList bad[] = {
      base().mid(0, 5),                                             // no artist or album
      base() << QStringLiteral("--tracks") << QStringLiteral("4"),  // no such track
      base() << QStringLiteral("--scheme") << QStringLiteral("10"),
      base() << QStringLiteral("--mp3") << QStringLiteral("--no-mp3"),
      base() << QStringLiteral("--frobnicate"),
  };
  for (const QStringList& args : bad) {
    const CliResult r = runCli(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_FALSE(r.err.isEmpty());
  }
  QStringList blankArtist = base();
  // Entry 6 is the artist. A value of blanks counts as no artist, although the parameter is
  // present.
  blankArtist[6] = QStringLiteral("  ");
  const CliResult r = runCli(blankArtist);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.contains(tx("Укажите исполнителя")));
}

TEST_F(CliRip, FormatsOfTheFlagOverTheSettingsFile) {
  // The file asks for MP3 and Opus; the flag for FLAC alone, at its fastest level.
  ASSERT_TRUE(writeFileBytes(
      settings(), "[Output]\nMP3=1\nOpus=1\n[AccurateRip]\nEnabled=0\n[FLAC]\nLevel=8\n"));
  // The flag replaces the file's set of formats instead of adding to it, and its level 0 replaces
  // the file's 8.
  const CliResult r = runCli(base() << QStringLiteral("--format") << QStringLiteral("FLAC")
                                    << QStringLiteral("--flac-level") << QStringLiteral("0")
                                    << QStringLiteral("--no-process") << QStringLiteral("--tracks")
                                    << QStringLiteral("1"));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QString album = out.filePath(QStringLiteral("Кино - Группа крови"));
  // The audio files, beside the log and the playlist.
  EXPECT_EQ(QDir(album).entryList(
                {QStringLiteral("*.flac"), QStringLiteral("*.mp3"), QStringLiteral("*.opus")}),
            QStringList{QStringLiteral("01 - Track 01.flac")});
  // Track 1 lies at the front of disc.bin: 2 s of 44100 frames at 4 bytes make 352800 bytes. They
  // can be compared byte for byte because --no-process leaves the samples as read and FLAC is
  // lossless.
  EXPECT_EQ(flacPcm(album + QStringLiteral("/01 - Track 01.flac")),
            readFileBytes(disc.dir.filePath(QStringLiteral("disc.bin"))).left(44100 * 2 * 4));

  // One unknown name spoils a whole list of formats, and an empty list is refused too. The first
  // flag of each entry is the one the message has to name, so the last entry must be told as a
  // fault of --resume.
  const QStringList bad[] = {
      {QStringLiteral("--format"), QStringLiteral("mp3,ogg")},
      {QStringLiteral("--format"), QStringLiteral("")},
      {QStringLiteral("--flac-level"), QStringLiteral("9")},
      {QStringLiteral("--opus-bitrate"), QStringLiteral("5")},
      {QStringLiteral("--resume"), QStringLiteral("--format"), QStringLiteral("flac")},
  };
  for (const QStringList& flags : bad) {
    const CliResult refused = runCli(base() << flags);
    EXPECT_EQ(refused.exitCode, 2) << flags.join(' ').toStdString();
    EXPECT_TRUE(refused.err.contains(flags.first())) << refused.err.toStdString();
  }
}

TEST_F(CliRip, QuietPrintsErrorsOnlyAndTracksTakeRanges) {
  // "3-3,1" covers a range of one track, a list and an order other than the disc's. Both tracks
  // must come out.
  const CliResult quiet = runCli(base() << QStringLiteral("-q") << QStringLiteral("--no-mp3")
                                        << QStringLiteral("--tracks") << QStringLiteral("3-3,1"));
  EXPECT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
  EXPECT_EQ(quiet.out, QString());
  EXPECT_EQ(quiet.err, QString());
  const QString album = out.filePath(QStringLiteral("Кино - Группа крови/WAV/"));
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("01 - Track 01.wav")));
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("03 - Track 03.wav")));

  // The output folder lies below a plain file: the error still shows.
  const QString file = out.filePath(QStringLiteral("file"));
  ASSERT_TRUE(writeFileBytes(file, "x"));
  QStringList args = base() << QStringLiteral("--quiet");
  // Entry 4 is the output folder. A folder below a plain file cannot be made whatever rights the
  // user has, so the failure does not depend on who runs the test.
  args[4] = file + QStringLiteral("/music");
  const CliResult failed = runCli(args);
  // The arguments were valid and the run itself failed, hence 1 and not 2.
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.out, QString());
  EXPECT_TRUE(failed.err.startsWith(QStringLiteral("velkor-cli: ") +
                                    reportedError(tx("Ошибка создания папки: %1").arg(args[4]))))
      << failed.err.toStdString();
}

TEST_F(CliRip, ErrorsGoToStderrTooWithoutADoubledPrefix) {
  // The output folder lies below a plain file: its folders cannot be made.
  const QString file = out.filePath(QStringLiteral("file"));
  ASSERT_TRUE(writeFileBytes(file, "x"));
  QStringList args = base();
  args[4] = file + QStringLiteral("/music");
  const CliResult r = runCli(args);
  EXPECT_EQ(r.exitCode, 1);
  const QString shown = reportedError(tx("Ошибка создания папки: %1").arg(args[4]));
  // The error word put behind itself, as it would read if the prefix were added to a text that
  // already has it.
  EXPECT_FALSE(r.out.contains(tx("Ошибка: %1").arg(tx("RipCommand", "Ошибка"))))
      << r.out.toStdString();
  // The blank before and the line break after pin the message as the whole rest of the line behind
  // its time; stderr has the program's name in front instead.
  EXPECT_TRUE(r.out.contains(u' ' + shown + u'\n')) << r.out.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("velkor-cli: ") + shown + u'\n'))
      << r.err.toStdString();
  // Empty lines are allowed; a line that is not empty but holds blanks alone is not.
  for (const QString& line : r.out.split(u'\n'))
    EXPECT_FALSE(!line.isEmpty() && line.trimmed().isEmpty()) << "a line of blanks only";
}

TEST_F(CliRip, TheSpeedGivenOrKeptForTheDrivePacesTheImage) {
  // Two tracks of two seconds at 16x take 0.25 s at least (a lower bound only: the machine
  // may be slower, never faster). The drive's own speed is kept in the settings file,
  // Windows-1251 as the program writes it.
  const QString kept = QStringLiteral("[AccurateRip]\nEnabled=0\n[Drive Образ диска ") +
                       QFileInfo(disc.cuePath).fileName() + QStringLiteral("]\nSpeed=16\n");
  // The order of the passes matters. The first runs with the flag and SetUp's file, which holds no
  // speed; the second writes the kept speed and gives no flag, so each source is tried alone.
  for (const bool given : {true, false}) {
    if (!given) {
      ASSERT_TRUE(writeFileBytes(settings(), toCp1251(kept)));
    }
    const QStringList speed =
        given ? QStringList{QStringLiteral("--speed"), QStringLiteral("16")} : QStringList{};
    const auto start = std::chrono::steady_clock::now();
    const CliResult r =
        runCli(base() << QStringLiteral("--no-mp3") << QStringLiteral("--no-process") << speed);
    // 4 s of sound / 16 = 250 ms; one millisecond is left for rounding. The clock is steady, so a
    // change of the system time does not disturb the measure.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(249)) << given;
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  }
}

TEST_F(CliRip, ThreadsOfTheFileOrOfTheFlag) {
  // More than a disc has tracks, which no machine could start, reads as the default (one a
  // core); the flag gives the run its own.
  ASSERT_TRUE(
      writeFileBytes(settings(), "[MP3 encoder]\nThreads=100000\n[AccurateRip]\nEnabled=0\n"));
  const QString mp3 = out.filePath(QStringLiteral("Кино - Группа крови/01 - Track 01.mp3"));
  // A thread count out of range in the file is passed over and the run succeeds. The flag is
  // written with an equals sign here, the other form a value may take.
  for (const QStringList& flags : {QStringList{}, QStringList{QStringLiteral("--threads=1")}}) {
    // Takes away the MP3 of the pass before, so the one decoded below comes from this run. The
    // program makes the output folder again itself.
    QDir(out.path()).removeRecursively();
    const CliResult r =
        runCli(base() << QStringLiteral("--tracks") << QStringLiteral("1") << flags);
    EXPECT_EQ(r.exitCode, 0) << flags.join(' ').toStdString() << r.err.toStdString();
    EXPECT_TRUE(decodeMp3(mp3).ok) << flags.join(' ').toStdString();
  }
}

TEST_F(CliRip, EncoderAndTagFlagsOverrideTheSettingsFile) {
  // The settings say CBR 96 with both tags, deleting the WAVE files.
  const QString mp3 = out.filePath(QStringLiteral("Кино - Группа крови/01 - Track 01.mp3"));
  const QString wave = out.filePath(QStringLiteral("Кино - Группа крови/WAV/01 - Track 01.wav"));
  // The log's line of the compression, for a description of the encoder's settings.
  const auto compression = [](const QString& settings) { return tx("Сжатие: %1").arg(settings); };
  const QString cbr = tx("MP3 %1kbit/s стерео");
  // One run: the flags given and what they must leave behind. The first two cases turn the
  // settings file's choices around in part; the last has no flags and shows what holds without
  // them. SetUp's file names no bitrate, so 96 comes from the program.
  const struct {
    QStringList flags;
    int bitrate;  // of every frame, 0 for a variable bitrate
    bool id3v1, id3v2, wave;
    QString logged;  // the log's line of the compression
  } cases[] = {
      {{QStringLiteral("--bitrate"), QStringLiteral("192"), QStringLiteral("--no-id3v2"),
        QStringLiteral("--keep-wav")},
       192,
       true,
       false,
       true,
       compression(cbr.arg(192))},
      // The step's floor of 224 kbit/s comes with LAME's quality 2, and the log says so.
      {{QStringLiteral("--vbr"), QStringLiteral("2"), QStringLiteral("--id3v2"),
        QStringLiteral("--no-id3v1"), QStringLiteral("--delete-wav")},
       0,
       false,
       true,
       false,
       compression(tx("%1 (качество LAME %2, не ниже %3\u00a0кбит/с)")
                       .arg(tx("MP3 VBR %1 стерео").arg(QStringLiteral("Q+8")))
                       .arg(2)
                       .arg(224))},
      {{}, 96, true, true, false, compression(cbr.arg(96))},
  };
  for (const auto& c : cases) {
    // Without this, a WAVE file kept by the first case would still be there for a later case that
    // expects none.
    QDir(out.path()).removeRecursively();
    QDir().mkpath(out.path());
    const CliResult r =
        runCli(base() << QStringLiteral("--tracks") << QStringLiteral("1") << c.flags);
    const std::string what = c.flags.join(' ').toStdString();
    ASSERT_EQ(r.exitCode, 0) << what << r.err.toStdString();
    const DecodedMp3 decoded = decodeMp3(mp3);
    EXPECT_TRUE(decoded.ok) << what << decoded.error.toStdString();
    EXPECT_EQ(decoded.vbr, c.bitrate == 0) << what;
    QByteArray bytes = readFileBytes(mp3);
    // An ID3v2 tag stands at the front and begins with "ID3"; an ID3v1 tag is the last 128 bytes
    // and begins with "TAG".
    EXPECT_EQ(bytes.startsWith("ID3"), c.id3v2) << what;
    EXPECT_EQ(bytes.right(128).startsWith("TAG"), c.id3v1) << what;
    EXPECT_EQ(QFileInfo::exists(wave), c.wave) << what;
    const QString log = QString::fromUtf8(
        readFileBytes(out.filePath(QStringLiteral("Кино - Группа крови/Кино - Группа крови.log"))));
    // Compared as a whole line, so extra words around the description would fail.
    EXPECT_TRUE(log.split(u'\n').contains(c.logged)) << what << log.toStdString();
    // The audio frames alone, without the tags around them.
    if (c.id3v1) bytes.chop(128);
    if (c.id3v2) {
      // The tag's size is stored in four bytes of 7 bits each and leaves out the 10 bytes of
      // header. Bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, and 267 bytes are removed.
      const int size = (bytes[6] & 0x7f) << 21 | (bytes[7] & 0x7f) << 14 | (bytes[8] & 0x7f) << 7 |
                       (bytes[9] & 0x7f);
      bytes.remove(0, 10 + size);
    }
    QString error;
    const std::vector<Mp3Frame> frames = walkFrames(bytes, &error);
    // Two seconds of sound make about 76 frames of 1152 samples. Asking for more than 10 keeps the
    // check of the rates from passing on an almost empty list.
    ASSERT_GT(frames.size(), 10u) << what << error.toStdString();
    QSet<int> rates;
    for (const Mp3Frame& f : frames) rates << f.bitrate;
    // A constant bitrate must leave exactly the one rate asked for in the set; a variable one must
    // show at least two.
    if (c.bitrate)
      EXPECT_EQ(rates, QSet<int>{c.bitrate}) << what;
    else
      EXPECT_GT(rates.size(), 1) << what;
  }
}
