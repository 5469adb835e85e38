#include <gtest/gtest.h>
#include <sys/wait.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTime>
#include <algorithm>
#include <csignal>
#include <utility>

#include "cli/CliRunner.h"
#include "support/Mp3Check.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

namespace {

QString shQuote(const QString& s) {
  return u'\'' + QString(s).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// A title of the report's phases, as stdout shows it.
QByteArray phase(const char* title) { return tx("RipRun", title).toUtf8(); }

// Two long tracks (two minutes each), so that a run is still going when the test acts.
class CliLongRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        disc.make({{true, sinePcm(44100 * 120, 9000)}, {true, sinePcm(44100 * 120, 7000)}}));
    ASSERT_TRUE(writeFileBytes(settings,
                               "[MP3 encoder]\nID3v1=1\nDeleteWavs=0\n[AccurateRip]\nEnabled=0\n"));
  }
  QStringList rip(const QStringList& more = {}) const {
    return ripArgs(
        disc.cuePath, out.path(),
        QStringList{QStringLiteral("--no-process"), QStringLiteral("--settings"), settings} + more);
  }
  // The rip as a command of a shell script.
  QString ripInShell() const {
    QStringList quoted{shQuote(cliPath())};
    for (const QString& a : rip()) quoted << shQuote(a);
    return quoted.join(u' ');
  }
  QString album(const QString& name) const { return out.filePath(QStringLiteral("A - B/") + name); }
  TestDisc disc;
  QTemporaryDir out;
  QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
};

}  // namespace

TEST_F(CliLongRun, StopSignalsStopTheRunThenEndTheProcessByTheSameSignal) {
  const struct {
    int sig;
    QByteArray during;  // the report line after which the signal comes
  } cases[] = {
      {SIGINT, phase("ЗАХВАТ ДАННЫХ")},  {SIGTERM, phase("ЗАХВАТ ДАННЫХ")},
      {SIGHUP, phase("ЗАХВАТ ДАННЫХ")},  {SIGINT, phase("СЖАТИЕ ДАННЫХ")},
      {SIGTERM, phase("СЖАТИЕ ДАННЫХ")}, {SIGHUP, phase("СЖАТИЕ ДАННЫХ")},
  };
  for (const auto& c : cases) {
    QDir(out.path()).removeRecursively();
    QDir().mkpath(out.path());
    Spawned cli(cliPath(), rip());
    ASSERT_TRUE(cli.readUntil(c.during)) << cli.err.toStdString();
    ::kill(cli.pid, c.sig);
    const int status = cli.wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig)
        << c.sig << " " << c.during.toStdString() << " status " << status;
    EXPECT_TRUE(QString::fromUtf8(cli.out).trimmed().endsWith(u' ' + tx("RipRun", "ПРЕРВАНО")))
        << "stopped as Cancel stops it: " << cli.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(album(QStringLiteral("WAV/01 - Track 01.wav"))))
        << "what was captured is kept";
    // A file compressed whole is kept, tagged, under its name; nothing cut short is, under
    // its name or another.
    for (const QString& name : QDir(album({})).entryList(QDir::Files)) {
      if (name.endsWith(QLatin1String(".log")) || name.endsWith(QLatin1String(".m3u8"))) continue;
      const DecodedMp3 decoded = decodeMp3(album(name));
      EXPECT_NEAR(static_cast<double>(decoded.samples), 44100 * 120, 2 * 1152)
          << name.toStdString();
      EXPECT_TRUE(readFileBytes(album(name)).right(128).startsWith("TAG")) << name.toStdString();
    }
  }
}

TEST_F(CliLongRun, CtrlCStopsAShellLoopAroundTheProgram) {
  // Ctrl-C reaches the whole job: the shell goes on with its loop only when the program
  // says it ended normally.
  const QString script =
      QStringLiteral("for i in 1 2; do %1; echo \"next $?\"; done").arg(ripInShell());
  Spawned shell(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
  ASSERT_TRUE(shell.readUntil(phase("СЖАТИЕ ДАННЫХ"))) << shell.err.toStdString();
  ::kill(-shell.pid, SIGINT);
  const int status = shell.wait();
  EXPECT_FALSE(shell.out.contains("next")) << shell.out.toStdString();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
}

TEST_F(CliLongRun, ASignalTheShellIgnoresStaysIgnoredAndTheOthersStillStop) {
  // "trap ''" as nohup and a background job leave it: the ignored signal goes by, the next
  // one stops the run.
  const struct {
    const char* ignored;
    int sig, then;
  } cases[] = {{"HUP", SIGHUP, SIGTERM}, {"INT", SIGINT, SIGHUP}, {"TERM", SIGTERM, SIGINT}};
  for (const auto& c : cases) {
    QDir(out.path()).removeRecursively();
    QDir().mkpath(out.path());
    const QString script =
        QStringLiteral("trap '' %1; exec %2").arg(QLatin1String(c.ignored), ripInShell());
    Spawned cli(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(cli.readUntil(phase("ЗАХВАТ ДАННЫХ"))) << cli.err.toStdString();
    ::kill(cli.pid, c.sig);
    ASSERT_TRUE(cli.readUntil(phase("СЖАТИЕ ДАННЫХ"))) << c.ignored << " stopped the run";
    ::kill(cli.pid, c.then);
    const int status = cli.wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.then) << c.ignored << " " << status;
  }
}

TEST_F(CliLongRun, AClosedStdoutDoesNotStopTheRip) {
  const QString script =
      QStringLiteral("%1 | head -2; echo \"status ${PIPESTATUS[0]}\"").arg(ripInShell());
  Spawned shell(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
  shell.wait();
  const QStringList lines = QString::fromUtf8(shell.out).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3) << shell.out.toStdString();
  EXPECT_TRUE(lines[0].endsWith(u' ' + tx("RipRun", "СТАРТ")));
  EXPECT_EQ(lines[2], QStringLiteral("status 0")) << shell.err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(album(QStringLiteral("01 - Track 01.mp3"))));
  EXPECT_TRUE(QFileInfo::exists(album(QStringLiteral("02 - Track 02.mp3"))));
  EXPECT_TRUE(decodeMp3(album(QStringLiteral("02 - Track 02.mp3"))).ok);
}

TEST_F(CliLongRun, ProgressOnATerminalOnlyAndAtMostTenRedrawsASecond) {
  // A redraw of the progress line: the line cleared, and drawn again.
  const QRegularExpression kRedraw(QStringLiteral("\r\033\\[K") + progressLine().pattern());
  ASSERT_TRUE(kRedraw.isValid()) << kRedraw.pattern().toStdString();
  const struct {
    QStringList flags;
    bool terminal;
    bool shown;
  } cases[] = {
      {{}, true, true},
      {{}, false, false},
      {{QStringLiteral("--progress")}, false, true},
      {{QStringLiteral("--quiet")}, true, false},
  };
  for (const auto& c : cases) {
    QDir(out.path()).removeRecursively();
    QDir().mkpath(out.path());
    QElapsedTimer timer;
    timer.start();
    Spawned cli(cliPath(), rip(c.flags), c.terminal);
    const int status = cli.wait();
    const double seconds = static_cast<double>(timer.elapsed()) / 1000;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const QString err = QString::fromUtf8(cli.err);
    const qsizetype redraws = err.count(kRedraw);
    const std::string what = c.flags.join(' ').toStdString() + (c.terminal ? " tty" : " pipe");
    if (!c.shown) {
      EXPECT_EQ(redraws, 0) << what;
      EXPECT_FALSE(err.contains(u'\r')) << what;
      continue;
    }
    EXPECT_GE(redraws, 2) << what << err.toStdString();
    // Ten a second while the program ran, and one more at each of its two stages.
    EXPECT_LE(static_cast<double>(redraws), 10 * seconds + 2) << what << " in " << seconds << " s";
    // The run only goes forward: neither the end of a file nor the tagging (drawn by the
    // compression's view again) takes the whole run's percentage back.
    int run = 0;
    bool secondCompressed = false;
    for (const auto& m : kRedraw.globalMatch(err)) {
      EXPECT_GE(m.captured(u"run").toInt(), run)
          << what << " " << m.captured().mid(4).toStdString();
      run = std::max(run, m.captured(u"run").toInt());
      EXPECT_EQ(m.captured(u"of"), QLatin1String("2")) << what;
      secondCompressed |= m.captured(u"stage") == tx("CliProgress", "Сжатие") &&
                          m.captured(u"track") == QLatin1String("02") &&
                          m.captured(u"number") == QLatin1String("2");
    }
    EXPECT_TRUE(secondCompressed) << what;
    EXPECT_FALSE(cli.out.contains('\r')) << "the report on stdout stays clean";
  }
}

TEST_F(CliLongRun, ResumeAfterAKillRipsOnlyWhatIsNotWhole) {
  // An earlier complete rip of the first track; then a rip of both, killed outright (no
  // clean-up at all) while compressing the second track.
  ASSERT_EQ(runCli(rip({QStringLiteral("--tracks"), QStringLiteral("1")})).exitCode, 0);
  const QString first = album(QStringLiteral("01 - Track 01.mp3"));
  const QByteArray before = readFileBytes(first);
  {
    Spawned cli(cliPath(), rip());
    ASSERT_TRUE(cli.readUntil(phase("СЖАТИЕ ДАННЫХ")));
    // An MP3 path appears in the report as its compression begins.
    ASSERT_TRUE(cli.readUntil("02 - Track 02.mp3")) << cli.out.toStdString();
    ::kill(cli.pid, SIGKILL);
    cli.wait();
  }
  const QString second = album(QStringLiteral("02 - Track 02.mp3"));
  ASSERT_TRUE(decodeMp3(first).ok);
  EXPECT_EQ(readFileBytes(first), before) << "the earlier file is as it was";
  EXPECT_FALSE(QFileInfo::exists(second)) << "a file cut short never has its final name";

  const CliResult r = runCli(rip({QStringLiteral("--resume")}));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  EXPECT_TRUE(r.out.startsWith(tx("Уже есть, пропущено: %1").arg(first))) << r.out.toStdString();
  EXPECT_FALSE(r.out.contains(QStringLiteral("01 - Track 01.wav"))) << "not captured again";
  EXPECT_TRUE(r.out.contains(tx("Всего файлов: %1").arg(1)));
  const DecodedMp3 decoded = decodeMp3(second);
  EXPECT_TRUE(decoded.ok);
  EXPECT_NEAR(static_cast<double>(decoded.samples), 44100 * 120, 2 * 1152) << "the whole track";
  // The first file keeps its sound and its tag (written again, the same).
  const QByteArray after = readFileBytes(first);
  EXPECT_EQ(after, before);
  EXPECT_TRUE(after.right(128).startsWith("TAG"));
  EXPECT_TRUE(readFileBytes(second).right(128).startsWith("TAG"));
  EXPECT_EQ(QDir(album({})).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden),
            QStringList());
}

namespace {

// The time of day a report line of stdout begins with (English adds AM or PM).
QTime lineTime(const QString& line) {
  for (const char* format : {"h:mm:ss AP", "H:mm:ss", "HH:mm:ss"}) {
    const QString words = line.section(u' ', 0, QLatin1String(format).count(u' '));
    if (const QTime t = QTime::fromString(words, QLatin1String(format)); t.isValid()) return t;
  }
  return {};
}

// The processing and compression done by the workers while the capture reads on (four
// one-second tracks read at 1x) are told with the times that work began, seconds before their
// phases' titles.
TEST(CliReportTimes, WorkDoneDuringTheCaptureCarriesItsOwnTime) {
  TestDisc disc;
  std::vector<DiscImageTrack> tracks(4, {true, sinePcm(44100, 9000)});
  ASSERT_TRUE(disc.make(tracks));
  const QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
  ASSERT_TRUE(writeFileBytes(settings, "[AccurateRip]\nEnabled=0\n"));
  QTemporaryDir out;
  const CliResult r =
      runCli(ripArgs(disc.cuePath, out.path(),
                     {QStringLiteral("--process"), QStringLiteral("--mp3"),
                      QStringLiteral("--speed"), QStringLiteral("1"), QStringLiteral("--threads"),
                      QStringLiteral("2"), QStringLiteral("--settings"), settings}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList lines = r.out.split(u'\n');
  for (const auto& [title, extension] :
       {std::pair{"ОБРАБОТКА ЗВУКА", ".wav"}, std::pair{"СЖАТИЕ ДАННЫХ", ".mp3"}}) {
    const qsizetype at = lines.indexOf(QRegularExpression(
        QStringLiteral(".* ") + QRegularExpression::escape(tx("RipRun", title)) + u'$'));
    ASSERT_GE(at, 0) << title << "\n" << r.out.toStdString();
    const QString first = lines.value(at + 1);
    ASSERT_TRUE(first.endsWith(QLatin1String(extension))) << first.toStdString();
    const QTime titled = lineTime(lines[at]);
    const QTime worked = lineTime(first);
    ASSERT_TRUE(titled.isValid() && worked.isValid()) << r.out.toStdString();
    EXPECT_GE(worked.secsTo(titled), 2) << r.out.toStdString();
  }
}

}  // namespace
