// A rip killed outright (SIGKILL: no clean-up at all) at many points of every phase, into a
// folder holding a complete earlier rip of the same disc.
#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <map>

#include "cli/CliRunner.h"
#include "support/TestFiles.h"

namespace {

uint32_t le32(const QByteArray& b, int at) {
  return qFromLittleEndian<uint32_t>(b.constData() + at);
}

// A WAVE file as the capture leaves it when whole: its header's sizes agree with the file,
// and it holds the whole track of that many bytes.
bool wholeCapture(const QByteArray& wav, qsizetype trackBytes) {
  return wav.size() == 44 + trackBytes && wav.startsWith("RIFF") &&
         le32(wav, 4) == static_cast<uint32_t>(wav.size() - 8) &&
         le32(wav, 40) == static_cast<uint32_t>(trackBytes);
}

// A temporary a killed run may leave for the next one to remove: an output's part file, the
// processing's copy of a WAVE file, or the output folder's lock file (its lock went with the
// process).
bool isTemporary(const QString& relativePath) {
  const QString name = QFileInfo(relativePath).fileName();
  return (name.startsWith(QLatin1String(".velkor-")) && name.endsWith(QLatin1String(".part"))) ||
         relativePath == QLatin1String(".velkor.lock");
}

// The state letter of a process ('T' stopped, 'Z' ended and not yet reaped …).
char processState(pid_t pid) {
  const QByteArray stat = readFileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
  const qsizetype end = stat.lastIndexOf(')');
  return end >= 0 && end + 2 < stat.size() ? stat[end + 2] : '?';
}

}  // namespace

TEST(CliKill, EveryEarlierFileStaysOrIsWholeAndTheNextRunFinishes) {
  TestDisc disc;
  const int seconds[] = {8, 6, 7};
  ASSERT_TRUE(disc.make({{true, sinePcm(44100 * seconds[0], 9000)},
                         {true, sinePcm(44100 * seconds[1], 5000)},
                         {true, sinePcm(44100 * seconds[2], 7000)}}));
  const QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
  // Every phase: capture, processing, compression, both tags; the WAVE files are kept, so
  // they are earlier files too. An earlier WAVE file was processed (its silence cut): whole
  // in its new form it is the capture of the whole track.
  // The log and playlist differ from run to run (their dates): the audio files are compared.
  ASSERT_TRUE(
      writeFileBytes(settings,
                     "[MP3 encoder]\nID3v1=1\nID3v2=1\nDeleteWavs=0\n[AccurateRip]\nEnabled=0\n"
                     "[Log]\nWriteLog=0\nWritePlaylist=0\n"));
  QTemporaryDir out;
  const QStringList args =
      ripArgs(disc.cuePath, out.path(),
              {QStringLiteral("--process"), QStringLiteral("--settings"), settings});

  const CliResult first = runCli(args);
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  const std::map<QString, QByteArray> earlier = filesUnder(out.path());
  ASSERT_EQ(earlier.size(), 6u) << "three MP3 and three WAVE files";
  const int lines = static_cast<int>(first.out.count(u'\n'));
  ASSERT_GT(lines, 10);

  // A fixed number of kill points, spread over the report from its first line to its last.
  constexpr int kKillPoints = 12;
  for (int p = 0; p < kKillPoints; ++p) {
    const int after = 1 + p * (lines - 1) / (kKillPoints - 1);
    {
      Spawned cli(cliPath(), args);
      ASSERT_TRUE(cli.readLines(after)) << after;
      ::kill(cli.pid, SIGKILL);
      cli.wait();
    }
    const std::map<QString, QByteArray> now = filesUnder(out.path());
    for (const auto& [name, bytes] : earlier) {
      const auto it = now.find(name);
      ASSERT_NE(it, now.end()) << name.toStdString() << " lost after line " << after;
      // The same disc ripped again gives the same MP3 bytes: as it was or whole anew look
      // alike.
      const int track = QFileInfo(name).fileName().left(2).toInt();
      const bool whole = it->second == bytes ||
                         (name.endsWith(QLatin1String(".wav")) &&
                          wholeCapture(it->second, qsizetype{44100} * 4 * seconds[track - 1]));
      EXPECT_TRUE(whole) << name.toStdString() << " cut short after line " << after;
    }
    for (const auto& [name, bytes] : now)
      EXPECT_TRUE(earlier.count(name) || isTemporary(name))
          << name.toStdString() << " appeared after line " << after;

    const CliResult next = runCli(args);
    EXPECT_EQ(next.exitCode, 0) << "after line " << after << ": " << next.err.toStdString();
    EXPECT_EQ(filesUnder(out.path()), earlier) << "after line " << after;
  }
}

TEST(CliKill, AResumeKilledAnywhereLosesNothingAndTheRunWaitingForItFinishes) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 8, 9000)},
                         {true, sinePcm(44100 * 6, 5000)},
                         {true, sinePcm(44100 * 7, 7000)}}));
  const QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
  // With its log, which --resume reads; the WAVE files go once compressed. The album's
  // loudness spans the tracks a run encodes, so a resumed run's differs: it is not measured.
  ASSERT_TRUE(writeFileBytes(settings,
                             "[MP3 encoder]\nID3v1=1\nID3v2=1\n[AccurateRip]\nEnabled=0\n"
                             "[Loudness]\nEnabled=0\n"));
  QTemporaryDir out;
  const QStringList args =
      ripArgs(disc.cuePath, out.path(),
              {QStringLiteral("--process"), QStringLiteral("--settings"), settings});
  const QStringList resume = args + QStringList{QStringLiteral("--resume")};
  // The log and playlist tell the date: the audio files are compared.
  const auto audio = [&] {
    std::map<QString, QByteArray> files = filesUnder(out.path());
    std::erase_if(files, [](const auto& f) { return !f.first.endsWith(QLatin1String(".mp3")); });
    return files;
  };
  ASSERT_EQ(runCli(args).exitCode, 0);
  const std::map<QString, QByteArray> earlier = audio();
  ASSERT_EQ(earlier.size(), 3u);
  const QString second = out.filePath(QStringLiteral("A - B/02 - Track 02.mp3"));
  ASSERT_TRUE(QFile::remove(second));
  const CliResult whole = runCli(resume);
  ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
  ASSERT_EQ(audio(), earlier);
  const int lines = static_cast<int>(whole.out.count(u'\n'));

  constexpr int kKillPoints = 8;
  for (int p = 0; p < kKillPoints; ++p) {
    const int after = 1 + p * (lines - 1) / (kKillPoints - 1);
    ASSERT_TRUE(QFile::remove(second));
    {
      Spawned cli(cliPath(), resume);
      ASSERT_TRUE(cli.readLines(after)) << after;
      // Held where it is: while it lives, a second run is refused; one that waits gets the
      // folder once the first is gone, however it went.
      ::kill(cli.pid, SIGSTOP);
      if (processState(cli.pid) == 'T') {
        const CliResult refused = runCli(args);
        EXPECT_EQ(refused.exitCode, 1)
            << "after line " << after << ": " << refused.out.toStdString();
      }
      Spawned waiting(cliPath(), resume + QStringList{QStringLiteral("--wait")});
      ::kill(cli.pid, SIGKILL);
      cli.wait();
      EXPECT_EQ(waiting.wait(), 0) << "after line " << after << ": " << waiting.err.toStdString();
    }
    const std::map<QString, QByteArray> now = filesUnder(out.path());
    for (const auto& [name, bytes] : now)
      EXPECT_TRUE(name.endsWith(QLatin1String(".log")) || name.endsWith(QLatin1String(".m3u8")) ||
                  name.endsWith(QLatin1String(".cue")) || earlier.count(name))
          << name.toStdString() << " left after line " << after;
    EXPECT_EQ(audio(), earlier) << "after line " << after;
  }
}
