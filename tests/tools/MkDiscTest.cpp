// velkor-mkdisc as its users meet it: help, version, faults and the image it writes.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "support/TestFiles.h"

namespace {

// What one run of the program left behind. An exitCode of -1 stands for a run that did not end
// normally and cannot be mistaken for the codes 0, 1 and 2 that the tests expect.
struct MkDiscRun {
  int exitCode = -1;
  QString out, err;
};

// Runs the program that lies beside the test binary and waits up to a minute for it. The arguments
// go over as a list and not through a shell, so spaces and Cyrillic letters need no quoting.
MkDiscRun mkdisc(const QStringList& args) {
  QProcess p;
  p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velkor-mkdisc"), args);
  p.waitForFinished(60000);
  // The exit code has a meaning only after a normal exit, so a crash is turned into -1. Both
  // streams are decoded with the locale's encoding, which the Russian messages must match.
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAllStandardOutput()),
          QString::fromLocal8Bit(p.readAllStandardError())};
}

}  // namespace

TEST(MkDisc, HelpAndVersionOnStdoutFaultsInRussianOnStderr) {
  QTemporaryDir dir;
  const QString cue = dir.filePath(QStringLiteral("x.cue"));
  const QString whole = dir.filePath(QStringLiteral("whole.raw"));
  const QString cut = dir.filePath(QStringLiteral("cut.raw"));
  // One second of CD audio: 44100 samples of 4 bytes, 176400 bytes, or exactly 75 sectors of 2352.
  ASSERT_TRUE(writeFileBytes(whole, QByteArray(44100 * 4, '\1')));
  // Two bytes more than a whole second, so the last stereo sample is cut in half.
  ASSERT_TRUE(writeFileBytes(cut, QByteArray(44100 * 4 + 2, '\1')));
  // The rows fix the meaning of the exit codes: 0 for help and version, 2 for a command line that
  // does not have the right form, and 1 for one that does but names a bad file or a bad value. The
  // message has to quote the argument or file at fault where there is one. The ISRC code is
  // refused here in its form with hyphens; the next test passes one without them.
  const struct {
    QStringList args;
    int exitCode;
    const char* out;  // a part of stdout
    const char* err;  // a part of stderr; empty: stderr stays empty
  } cases[] = {
      {{QStringLiteral("--help")}, 0, "--demo OUT.cue", ""},
      {{QStringLiteral("-h")}, 0, "использование:", ""},
      {{QStringLiteral("--version")}, 0, "velkor-mkdisc 1.", ""},
      {{}, 2, "", "velkor-mkdisc: нет параметров"},
      {{QStringLiteral("--version"), QStringLiteral("x")},
       2,
       "",
       "неверные параметры: --version x"},
      {{QStringLiteral("--frobnicate"), cue}, 2, "", "неверные параметры: --frobnicate"},
      {{cue, dir.filePath(QStringLiteral("nosuch.raw"))}, 1, "", "не читается файл"},
      {{cue, whole, cut}, 1, "", "cut.raw: не целое число сэмплов"},
      {{cue, QStringLiteral("--pregap"), cut, whole}, 1, "", "cut.raw: не целое число сэмплов"},
      {{cue, QStringLiteral("--isrc"), QStringLiteral("RU-A0B-26-00012"), whole},
       1,
       "",
       "неверный код ISRC: RU-A0B-26-00012"},
      {{QStringLiteral("--catalog"), QStringLiteral("12345"), cue, whole},
       1,
       "",
       "неверный номер каталога: 12345"},
      {{cue, whole, QStringLiteral("--pre")}, 2, "", "за параметрами дорожки нет её файла"},
      {{cue, QStringLiteral("--isrc")}, 2, "", "нет значения у --isrc"},
      {{cue, QStringLiteral("--loud"), whole}, 2, "", "неверные параметры: --loud"},
      {{QStringLiteral("--shift"), QStringLiteral("6x"), cue, whole},
       1,
       "",
       "--shift: целое число от -5000 до 5000"},
  };
  for (const auto& c : cases) {
    const MkDiscRun r = mkdisc(c.args);
    // Names the command line in a failure report, since all the rows go through the same checks.
    const std::string what = c.args.join(u' ').toStdString();
    EXPECT_EQ(r.exitCode, c.exitCode) << what << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.out))) << what << r.out.toStdString();
    if (*c.err)
      EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << what << r.err.toStdString();
    else
      EXPECT_EQ(r.err, QString()) << what;
  }
  // The rows that name an output share this cue, so one check after the loop covers them all. In
  // one of them a good track comes before the bad one, and even then no cue may appear.
  EXPECT_FALSE(QFileInfo::exists(cue)) << "nothing written for a refused track";
  // The same cue and track are accepted on their own, which shows that the refusals came from the
  // other arguments.
  EXPECT_EQ(mkdisc({cue, whole}).exitCode, 0);
  // The sound goes to a file named after the cue. Its size equals the input because 75 whole
  // sectors need no padding.
  EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("x.bin"))).size(), 44100 * 4);
}

// Each option before a track is that track's own; the catalogue number is the disc's.
TEST(MkDisc, WritesTheCatalogueIsrcFlagsAndPregapsOfEachTrack) {
  QTemporaryDir dir;
  const QString cue = dir.filePath(QStringLiteral("x.cue"));
  const QString second = dir.filePath(QStringLiteral("second.raw"));
  const QString sector = dir.filePath(QStringLiteral("sector.raw"));
  ASSERT_TRUE(writeFileBytes(second, QByteArray(44100 * 4, '\1')));
  // 2352 bytes are one sector, or 588 stereo samples: the shortest step that a cue time can show.
  ASSERT_TRUE(writeFileBytes(sector, QByteArray(2352, '\2')));
  // Three tracks are described. The first has a pregap of one second, an ISRC code and the
  // pre-emphasis flag; the second has a pregap of one sector and the copy flag; the third has no
  // options, so nothing from the earlier ones may carry over to it. The same raw file may serve as
  // a pregap and as a track.
  const MkDiscRun r =
      mkdisc({QStringLiteral("--catalog"), QStringLiteral("4600123456789"), cue,
              QStringLiteral("--pregap"), second, QStringLiteral("--isrc"),
              QStringLiteral("RUA0B2600012"), QStringLiteral("--pre"), second,
              QStringLiteral("--dcp"), QStringLiteral("--pregap"), sector, second, sector});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // Times are minutes, seconds and sectors, 75 to the second, counted from the start of the image.
  // Track 1 begins after its pregap at 00:01:00 and lasts a second, so the pregap of track 2 opens
  // at 00:02:00. That pregap is one sector long, which puts track 2 at 00:02:01 and track 3 a
  // second later at 00:03:01.
  EXPECT_EQ(QString::fromUtf8(readFileBytes(cue)), QStringLiteral("CATALOG 4600123456789\n"
                                                                  "FILE \"x.bin\" BINARY\n"
                                                                  "  TRACK 01 AUDIO\n"
                                                                  "    ISRC RUA0B2600012\n"
                                                                  "    FLAGS PRE\n"
                                                                  "    INDEX 00 00:00:00\n"
                                                                  "    INDEX 01 00:01:00\n"
                                                                  "  TRACK 02 AUDIO\n"
                                                                  "    FLAGS DCP\n"
                                                                  "    INDEX 00 00:02:00\n"
                                                                  "    INDEX 01 00:02:01\n"
                                                                  "  TRACK 03 AUDIO\n"
                                                                  "    INDEX 01 00:03:01\n"));
  // Three pieces of 75 sectors and two of one sector make 227 sectors, 533904 bytes; the pregaps
  // are stored in the image like the tracks.
  EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("x.bin"))).size(), (75 * 3 + 2) * 2352);
}

// A pregap of sound given to track 1 is the disc's hidden track; one of silence is not.
TEST(MkDisc, APregapOfSoundBeforeTrack1IsAHiddenTrack) {
  QTemporaryDir dir;
  const QString track = dir.filePath(QStringLiteral("track.raw"));
  ASSERT_TRUE(writeFileBytes(track, QByteArray(44100 * 4, '\1')));
  // Each pair is a fill byte and the hidden track length expected for it. Three seconds are 225
  // sectors, 529200 bytes, when the pregap has sound, and 0 when it is silent.
  for (const auto& [fill, bytes] : {std::pair{'\1', 225 * 2352}, std::pair{'\0', 0}}) {
    // int{fill} makes arg() write the digit 1 or 0; a plain char would be inserted as a character.
    // The digit also keeps the files of the two rounds apart.
    const QString gap = dir.filePath(QStringLiteral("gap%1.raw").arg(int{fill}));
    const QString cue = dir.filePath(QStringLiteral("gap%1.cue").arg(int{fill}));
    ASSERT_TRUE(writeFileBytes(gap, QByteArray(44100 * 4 * 3, fill)));
    ASSERT_EQ(mkdisc({cue, QStringLiteral("--pregap"), gap, track}).exitCode, 0);
    auto drive = openCdioImage(cue);
    ASSERT_TRUE(drive);
    // The image becomes the single drive in the list, so drive number 0 in the call below is this
    // one.
    CdDrives::set({std::shared_ptr<CdDrive>(std::move(drive))});
    EXPECT_EQ(BASS_CD_GetHiddenTrackLength(0), bytes) << int{fill};
  }
  // The drive list outlives the test, so it is emptied to keep this image out of tests that run
  // later.
  CdDrives::set({});
}

// The disc's audio as a drive with that read offset reads it: later by 6 samples, or earlier
// by 30, across the tracks and their padding to whole sectors.
TEST(MkDisc, ShiftMovesTheDiscsAudioAsADriveWithThatOffsetReadsIt) {
  QTemporaryDir dir;
  // The first track has 100 samples, 400 bytes, so it needs padding to a full sector; the second
  // fills one sector exactly.
  QByteArray first(100 * 4, '\0'), second(588 * 4, '\0');
  // The first track uses byte values 1 to 200 and the second 201 to 250. With no zero in either,
  // padding, lost bytes and sound from the wrong track can be told apart.
  for (qsizetype i = 0; i < first.size(); ++i) first[i] = static_cast<char>(1 + i % 200);
  for (qsizetype i = 0; i < second.size(); ++i) second[i] = static_cast<char>(201 + i % 50);
  ASSERT_TRUE(writeFileBytes(dir.filePath(QStringLiteral("1.raw")), first));
  ASSERT_TRUE(writeFileBytes(dir.filePath(QStringLiteral("2.raw")), second));
  // The unshifted disc: 400 bytes, 1952 zeros of padding, then the second track, 4704 bytes in
  // all.
  const QByteArray disc = first + QByteArray(2352 - first.size(), '\0') + second;
  for (const int shift : {6, -30}) {
    const QString cue = dir.filePath(QStringLiteral("s%1.cue").arg(shift));
    const MkDiscRun r =
        mkdisc({QStringLiteral("--shift"), QString::number(shift), cue,
                dir.filePath(QStringLiteral("1.raw")), dir.filePath(QStringLiteral("2.raw"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The length stays 4704 whichever way the sound moves. A shift of 6 puts 24 zeros in front and
    // drops the last 24 bytes; a shift of -30 drops the first 120 bytes and adds 120 zeros at the
    // end.
    const QByteArray expected = shift > 0 ? QByteArray(4 * shift, '\0') + disc.chopped(4 * shift)
                                          : disc.mid(-4 * shift) + QByteArray(-4 * shift, '\0');
    EXPECT_EQ(readFileBytes(dir.filePath(QStringLiteral("s%1.bin").arg(shift))), expected) << shift;
  }
}
