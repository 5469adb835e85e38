// What the command line leaves in its output folder across runs: --resume, a stop, a second
// run at once, relative folders.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "cli/CliRunner.h"
#include "support/Mp3Check.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

namespace {

// The files of a playlist, as a player finds them: relative to the playlist's folder.
QStringList playlistFiles(const QString& m3u8) {
  QStringList files;
  for (const QString& line : QString::fromUtf8(readFileBytes(m3u8)).split(u'\n'))
    if (!line.isEmpty() && !line.startsWith(u'#'))
      files << QDir::cleanPath(QFileInfo(m3u8).absolutePath() + u'/' + line);
  return files;
}

// The line of a log that begins the lines of track n.
QString logTrack(int n) { return tx("RunLog", "Дорожка %1").arg(n, 2, 10, QLatin1Char('0')); }

// What the command line says of a file kept from the earlier run.
QString skipped(const QString& path) { return tx("Уже есть, пропущено: %1").arg(path); }

// The report's count of the files a run writes.
QString fileCount(int n) { return tx("Всего файлов: %1").arg(n); }

// The lines of a log that tell its tracks, without the report after them.
QStringList logTracks(const QString& log) {
  const QStringList lines = QString::fromUtf8(readFileBytes(log)).split(u'\n');
  const qsizetype report = lines.indexOf(tx("Отчёт:"));
  const qsizetype first = lines.indexOf(logTrack(1));
  return first < 0 || report < first ? QStringList() : lines.mid(first, report - first);
}

// What the command line says of a track a resumed run rips again, and why.
QString redone(int n, const QString& why) {
  return tx("Дорожка %1 будет записана заново: %2").arg(n, 2, 10, QLatin1Char('0')).arg(why);
}

// A three-track album ripped with a log, ID3v1 tags and the WAVE files deleted.
class CliAlbum : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 2, 9000)},
                           {true, sinePcm(44100 * 3, 7000)},
                           {true, sinePcm(44100 * 2, 5000)}}));
    ASSERT_TRUE(writeFileBytes(settings, "[MP3 encoder]\nID3v1=1\n[AccurateRip]\nEnabled=0\n"));
  }
  QStringList rip(const QStringList& more = {}, const QString& cue = {}) const {
    return ripArgs(
        cue.isEmpty() ? disc.cuePath : cue, out.path(),
        QStringList{QStringLiteral("--no-process"), QStringLiteral("--settings"), settings} + more);
  }
  QString album(const QString& name) const { return out.filePath(QStringLiteral("A - B/") + name); }
  QString track(int n) const {
    return album(QStringLiteral("%1 - Track %1.mp3").arg(n, 2, 10, QLatin1Char('0')));
  }
  TestDisc disc;
  QTemporaryDir out;
  QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
};

TEST_F(CliAlbum, ResumeKeepsATrackOnlyWhenTheLogShowsItMadeFromThisDiscWithTheseSettings) {
  // Another disc that the same names fit: a track more, other lengths.
  TestDisc other;
  ASSERT_TRUE(other.make({{true, sinePcm(44100 * 4, 3000)},
                          {true, sinePcm(44100 * 2, 3000)},
                          {true, sinePcm(44100 * 3, 3000)},
                          {true, sinePcm(44100 * 2, 3000)}}));
  const struct {
    const char* what;
    QStringList resume;
    QString cue;
    const char* why;  // empty: every track kept
  } cases[] = {
      {"the same", {}, {}, nullptr},
      {"another bitrate",
       {QStringLiteral("--bitrate"), QStringLiteral("192")},
       {},
       QT_TRANSLATE_NOOP("RunResume",
                         "прежний прогон шёл с другого диска или с другими настройками")},
      {"another offset",
       {QStringLiteral("--offset"), QStringLiteral("6")},
       {},
       QT_TRANSLATE_NOOP("RunResume",
                         "прежний прогон шёл с другого диска или с другими настройками")},
      {"another disc",
       {QStringLiteral("--tracks"), QStringLiteral("1,2,3")},
       other.cuePath,
       QT_TRANSLATE_NOOP("RunResume",
                         "прежний прогон шёл с другого диска или с другими настройками")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(out.path()).removeRecursively();
    ASSERT_EQ(runCli(rip()).exitCode, 0);
    const CliResult r = runCli(rip(c.resume + QStringList{QStringLiteral("--resume")}, c.cue));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (int n = 1; n <= 3; ++n) {
      if (c.why)
        EXPECT_TRUE(r.out.contains(redone(n, tx(c.why)))) << r.out.toStdString();
      else
        EXPECT_TRUE(r.out.contains(skipped(track(n)))) << r.out.toStdString();
    }
    EXPECT_TRUE(r.out.contains(fileCount(c.why ? 3 : 0)));
  }
}

// What a run measured or proved of a file, which a later run cannot measure again: the proof
// and loudness tags, and an Opus file's header gain.
std::string measuredTags(const QString& path) {
  const QRegularExpression measured(
      QStringLiteral("^(TXXX:)?(VELKOR_RIP|CRC32|ACCURATERIP|REPLAYGAIN_|R128_)"));
  QStringList tags =
      (path.endsWith(QLatin1String(".mp3")) ? id3UserFramesOf(path) : commentsOf(path))
          .filter(measured);
  const QByteArray bytes = readFileBytes(path);
  if (const qsizetype head = bytes.indexOf("OpusHead"); head >= 0)
    tags << QStringLiteral("header gain %1").arg(bytes.mid(head + 16, 2).toHex());
  return tags.join(u'\n').toStdString();
}

TEST_F(CliAlbum, ResumeKeepsTheProofAndLoudnessOfTheFilesItKeepsInEveryFormat) {
  ASSERT_TRUE(writeFileBytes(settings,
                             "[Output]\nMP3=1\nFLAC=1\nOpus=1\n"
                             "[MP3 encoder]\nID3v2=1\n[AccurateRip]\nEnabled=0\n"));
  ASSERT_EQ(runCli(rip()).exitCode, 0);
  const QStringList kept = {album(QStringLiteral("01 - Track 01.mp3")),
                            album(QStringLiteral("01 - Track 01.flac")),
                            album(QStringLiteral("01 - Track 01.opus"))};
  std::vector<std::string> before;
  for (const QString& path : kept) {
    before.push_back(measuredTags(path));
    EXPECT_TRUE(QString::fromStdString(before.back()).contains(QStringLiteral("GAIN=")))
        << before.back();
  }
  ASSERT_TRUE(QFile::remove(track(2)));
  const CliResult r = runCli(rip({QStringLiteral("--resume")}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  for (qsizetype i = 0; i < kept.size(); ++i)
    EXPECT_EQ(measuredTags(kept[i]), before[static_cast<size_t>(i)]) << kept[i].toStdString();
}

TEST_F(CliAlbum, ResumeWritesTheLogAndPlaylistOfTheWholeAlbum) {
  ASSERT_EQ(runCli(rip()).exitCode, 0);
  const QString log = album(QStringLiteral("A - B.log"));
  const QString m3u8 = album(QStringLiteral("A - B.m3u8"));
  const QStringList first = logTracks(log);
  ASSERT_EQ(first.filter(QStringLiteral("  CRC: ")).size(), 3);
  const QStringList all{track(1), track(2), track(3)};

  // One track missing: the playlist and log still cover all three; the kept ones keep their
  // lines and say so.
  ASSERT_TRUE(QFile::remove(track(2)));
  CliResult r = runCli(rip({QStringLiteral("--resume")}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(playlistFiles(m3u8), all);
  QStringList now = logTracks(log);
  EXPECT_EQ(now.filter(QStringLiteral("  CRC: ")), first.filter(QStringLiteral("  CRC: ")));
  EXPECT_EQ(now.count(tx("  Итог: сохранена с прежнего прогона")), 2);
  EXPECT_EQ(now.count(tx("  Итог: записана без ошибок")), 1);

  // Every track there, the playlist lost (a kill before it was written): both written again.
  ASSERT_TRUE(QFile::remove(m3u8));
  r = runCli(rip({QStringLiteral("--resume")}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(fileCount(0))) << r.out.toStdString();
  EXPECT_EQ(playlistFiles(m3u8), all);
  now = logTracks(log);
  EXPECT_EQ(now.filter(QStringLiteral("  CRC: ")), first.filter(QStringLiteral("  CRC: ")));
  EXPECT_EQ(now.count(tx("  Итог: сохранена с прежнего прогона")), 3);
}

// The hidden track before track 1: a resumed run rips it when the earlier log has no track 00,
// and keeps it when the log shows it finished.
TEST(CliResume, TheHiddenTrackIsRippedOnceAndThenKept) {
  TestDisc disc;
  ASSERT_TRUE(
      disc.make({{true, sinePcm(44100 * 2, 9000), {}, false, false, sinePcm(44100 * 3, 4000)},
                 {true, sinePcm(44100 * 2, 7000)}}));
  const QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
  ASSERT_TRUE(writeFileBytes(settings, "[AccurateRip]\nEnabled=0\n"));
  QTemporaryDir out;
  const auto rip = [&](const QStringList& more) {
    return runCli(ripArgs(
        disc.cuePath, out.path(),
        QStringList{QStringLiteral("--no-process"), QStringLiteral("--settings"), settings} +
            more));
  };
  // The hidden track's file is named in the run's language.
  const QString hidden =
      out.filePath(QStringLiteral("A - B/00 - %1.mp3").arg(tx("HiddenTrack", "Скрытая дорожка")));
  ASSERT_EQ(rip({QStringLiteral("--no-htoa")}).exitCode, 0);
  ASSERT_FALSE(QFileInfo::exists(hidden));
  CliResult r = rip({QStringLiteral("--resume")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(fileCount(1))) << r.out.toStdString();
  EXPECT_TRUE(QFileInfo::exists(hidden));
  const QStringList log =
      QString::fromUtf8(readFileBytes(out.filePath(QStringLiteral("A - B/A - B.log"))))
          .split(u'\n');
  const qsizetype at = log.indexOf(logTrack(0));
  ASSERT_GE(at, 0);
  // Its lines run to the next empty one.
  EXPECT_TRUE(
      log.mid(at, log.indexOf(QString(), at) - at).contains(tx("  Итог: записана без ошибок")));
  r = rip({QStringLiteral("--resume")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(fileCount(0))) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains(skipped(hidden))) << r.out.toStdString();
}

TEST_F(CliAlbum, ResumeNeitherKeepsNorWritesThroughALink) {
  ASSERT_EQ(runCli(rip()).exitCode, 0);
  // A read-only file outside the folder, linked at the first track's name.
  QTemporaryDir elsewhere;
  const QString precious = elsewhere.filePath(QStringLiteral("precious"));
  ASSERT_TRUE(writeFileBytes(precious, readFileBytes(track(1))));
  ASSERT_TRUE(QFile::setPermissions(precious, QFile::ReadOwner));
  const QByteArray before = readFileBytes(precious);
  ASSERT_TRUE(QFile::remove(track(1)));
  ASSERT_TRUE(QFile::link(precious, track(1)));

  const CliResult r = runCli(rip({QStringLiteral("--resume"), QStringLiteral("--id3v2")}));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(redone(1, tx("на месте файла не обычный файл"))))
      << r.out.toStdString();
  EXPECT_EQ(readFileBytes(precious), before);
  EXPECT_EQ(QFile::permissions(precious) & (QFile::ReadOwner | QFile::WriteOwner),
            QFile::ReadOwner);
  EXPECT_FALSE(QFileInfo(track(1)).isSymLink());
  EXPECT_TRUE(decodeMp3(track(1)).ok);
}

TEST_F(CliAlbum, APlaylistNamesItsFilesFromItsOwnFolderWhereverOutPoints) {
  QTemporaryDir cwd;
  ASSERT_TRUE(QDir(cwd.path()).mkpath(QStringLiteral("sub")));
  for (const QString& where : {QStringLiteral("music"), QStringLiteral("."),
                               QStringLiteral("sub/../music"), cwd.filePath(QStringLiteral("abs"))})
    for (const QString& scheme : {QStringLiteral("0"), QStringLiteral("3")}) {
      SCOPED_TRACE((where + u' ' + scheme).toStdString());
      QStringList args = rip({QStringLiteral("--scheme"), scheme});
      args[4] = where;
      const CliResult r = runCli(args, 120000, cwd.path());
      ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
      // Scheme 0: "A - B/", scheme 3: "A/B/".
      const QString folder = QDir(cwd.path()).filePath(where) +
                             QLatin1String(scheme == QLatin1String("0") ? "/A - B" : "/A/B");
      const QStringList files = playlistFiles(folder + QStringLiteral("/A - B.m3u8"));
      EXPECT_EQ(files.size(), 3);
      for (const QString& f : files) EXPECT_TRUE(decodeMp3(f).ok) << f.toStdString();
      for (const QString& line : logTracks(folder + QStringLiteral("/A - B.log"))) {
        const QString label = tx("  Файл: %1").arg(QString());
        if (!line.startsWith(label)) continue;
        const QString file = line.mid(label.size());
        EXPECT_TRUE(QFileInfo(file).isAbsolute() && QFileInfo::exists(file)) << line.toStdString();
      }
      QDir(folder).removeRecursively();
    }
}

TEST_F(CliAlbum, MessagesSayWhatIsWrong) {
  // A folder that cannot be made is said so, not taken for a full disk.
  QStringList args = rip();
  args[4] = QStringLiteral("/proc/nope");
  CliResult r = runCli(args);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.contains(tx("Ошибка создания папки: %1").arg(QStringLiteral("/proc/nope"))))
      << r.out.toStdString();
  EXPECT_FALSE(r.out.contains(tx("Недостаточно места на диске для выбранных дорожек")));

  // A data file cut before its second track begins.
  QFile bin(disc.dir.filePath(QFileInfo(disc.cuePath).completeBaseName() + ".bin"));
  ASSERT_TRUE(bin.resize(44100 * 4));
  r = runCli({QStringLiteral("info"), QStringLiteral("--image"), disc.cuePath});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.contains(
      tx("в образе диска %1 нет пригодного диска (файл дорожек короче, чем описывает CUE-файл)")
          .arg(disc.cuePath)))
      << r.err.toStdString();
}

// Whether text holds a message of the folder's lock: the folder, and for %2 the run of
// velkor-cli writing there.
bool tellsOfTheRun(const QString& text, const char* message, const QString& folder) {
  const QStringList around = tx(message).arg(folder, QStringLiteral("\u0001")).split(u'\u0001');
  return around.size() == 2 && QRegularExpression(QRegularExpression::escape(around[0]) +
                                                  QStringLiteral("velkor-cli .+?") +
                                                  QRegularExpression::escape(around[1]))
                                   .match(text)
                                   .hasMatch();
}

// Tracks long enough, read at a paced speed, that a run is still going when the test acts.
class CliSlowAlbum : public CliAlbum {
 protected:
  void SetUp() override {
    ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 2, 9000)},
                           {true, sinePcm(44100 * 2, 7000)},
                           {true, sinePcm(44100 * 40, 5000)}}));
    ASSERT_TRUE(writeFileBytes(settings, "[MP3 encoder]\nID3v1=1\n[AccurateRip]\nEnabled=0\n"));
  }
  QStringList slowRip(const QStringList& more = {}) const {
    return rip(QStringList{QStringLiteral("--speed"), QStringLiteral("4")} + more);
  }
  // Waits until the first two tracks, compressed ahead, are whole in their part files.
  void waitForWorkAhead() const {
    QList<qint64> sizes;
    for (int wait = 0; wait < 300; ++wait) {
      QList<qint64> now;
      for (const QFileInfo& f : QDir(album({})).entryInfoList({QStringLiteral(".velkor-*.part")},
                                                              QDir::Files | QDir::Hidden))
        now << f.size();
      if (now.size() == 2 && now == sizes && now[0] > 0 && now[1] > 0) return;
      sizes = now;
      QThread::msleep(100);
    }
  }
};

TEST_F(CliSlowAlbum, AStopKeepsEveryWholeFileTaggedAndResumeStartsFromIt) {
  {
    Spawned cli(cliPath(), slowRip());
    ASSERT_TRUE(cli.readUntil("WAV/03 - Track 03.wav")) << cli.err.toStdString();
    waitForWorkAhead();
    ::kill(cli.pid, SIGINT);
    const int status = cli.wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_TRUE(QString::fromUtf8(cli.out).trimmed().endsWith(u' ' + tx("RipRun", "ПРЕРВАНО")));
  }
  for (int n : {1, 2}) {
    const DecodedMp3 decoded = decodeMp3(track(n));
    EXPECT_TRUE(decoded.ok) << n;
    EXPECT_NEAR(static_cast<double>(decoded.samples), 44100 * 2, 2 * 1152) << n;
    EXPECT_TRUE(readFileBytes(track(n)).right(128).startsWith("TAG")) << n;
  }
  EXPECT_FALSE(QFileInfo::exists(track(3)));

  const CliResult r = runCli(rip({QStringLiteral("--resume")}));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.startsWith(skipped(track(1)) + u'\n' + skipped(track(2)) + u'\n'))
      << r.out.toStdString();
  EXPECT_TRUE(r.out.contains(fileCount(1)));
  EXPECT_EQ(playlistFiles(album(QStringLiteral("A - B.m3u8"))),
            QStringList({track(1), track(2), track(3)}));
}

TEST_F(CliSlowAlbum, TwoRunsIntoOneFolderNeverBothWriteIt) {
  Spawned first(cliPath(), slowRip());
  ASSERT_TRUE(first.readUntil(tx("RipRun", "ЗАХВАТ ДАННЫХ").toUtf8())) << first.err.toStdString();
  // A second run is refused at once, naming the folder and who writes there.
  const CliResult refused = runCli(rip());
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(tellsOfTheRun(refused.err, "В папку %1 уже пишет другой прогон: %2", out.path()))
      << refused.err.toStdString();
  EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
  // One that waits runs once the first has ended, and the album is whole.
  Spawned waiting(cliPath(), rip({QStringLiteral("--wait")}));
  ASSERT_TRUE(first.wait() == 0) << first.err.toStdString();
  EXPECT_EQ(waiting.wait(), 0) << waiting.err.toStdString();
  EXPECT_TRUE(tellsOfTheRun(QString::fromUtf8(waiting.err),
                            "в папку %1 пишет %2; жду, пока он закончит", out.path()))
      << waiting.err.toStdString();
  const int seconds[] = {2, 2, 40};
  for (int n : {1, 2, 3})
    EXPECT_NEAR(static_cast<double>(decodeMp3(track(n)).samples), 44100.0 * seconds[n - 1],
                2 * 1152)
        << n;
  EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral(".velkor.lock"))));
}

}  // namespace

TEST_F(CliAlbum, CheckLogTellsALogAsWrittenFromOneEditedAndResumeTrustsOnlyTheFirst) {
  ASSERT_EQ(runCli(rip()).exitCode, 0);
  const QString log = album(QStringLiteral("A - B.log"));
  CliResult r = runCli({QStringLiteral("check-log"), log});
  EXPECT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
  EXPECT_EQ(r.out, tx("Журнал не изменён после записи: %1").arg(log) + u'\n');

  // One character of a CRC changed.
  QByteArray bytes = readFileBytes(log);
  const qsizetype at = bytes.indexOf("  CRC: ") + 7;
  bytes[at] = bytes[at] == '0' ? '1' : '0';
  ASSERT_TRUE(writeFileBytes(log, bytes));
  r = runCli({QStringLiteral("check-log"), log});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, tx("Журнал изменён после записи или это не журнал Velkor: %1").arg(log) + u'\n');
  r = runCli(rip({QStringLiteral("--resume")}));
  EXPECT_TRUE(r.out.contains(redone(1, tx("нет журнала прежнего прогона")))) << r.out.toStdString();

  // Not a log, no file, no argument or two.
  EXPECT_EQ(runCli({QStringLiteral("check-log"), album(QStringLiteral("A - B.m3u8"))}).exitCode, 1);
  EXPECT_EQ(runCli({QStringLiteral("check-log"), album(QStringLiteral("none.log"))}).exitCode, 1);
  EXPECT_EQ(runCli({QStringLiteral("check-log")}).exitCode, 2);
  EXPECT_EQ(runCli({QStringLiteral("check-log"), log, log}).exitCode, 2);
}
