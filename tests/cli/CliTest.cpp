#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>

#include "cli/CliRunner.h"
#include "support/TestFiles.h"

TEST(CliInfo, PrintsTheTrackTableAndQueryOfAnImage) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 3, 1000)},
                         {false, QByteArray(2352 * 10, 'x')},
                         {true, sinePcm(44100 * 61, 1000)}}));
  const CliResult r = runCli({QStringLiteral("info"), QStringLiteral("--image"), disc.cuePath});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("01\tTrack 01\t00:03"));
  EXPECT_EQ(lines[1], QStringLiteral("02\tTrack 02\t--:--"));
  EXPECT_EQ(lines[2], QStringLiteral("03\tTrack 03\t01:01"));
  // 225 sectors, 10 data sectors, 4575 sectors: start seconds 2, 5, 5; 66 s in all.
  EXPECT_EQ(lines[3], QStringLiteral("cddb query 0c004003 3 150 375 385 66"));
}

TEST(CliInfo, UnopenableDrivesAndBadUsageExitWith2) {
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

class CliRip : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two tracks of tone between short silences.
    const QByteArray pcm = makePcm(44100 * 2, [](int f, int ch) {
      return f < 4000 || f > 80000 ? 0 : static_cast<int>(6000 * std::sin(f * (ch ? 0.04 : 0.02)));
    });
    ASSERT_TRUE(disc.make({{true, pcm}, {false, QByteArray(2352 * 10, 'x')}, {true, pcm}}));
    ASSERT_TRUE(writeFileBytes(settings(), "[MP3 encoder]\nID3v1=1\nID3v2=1\nDeleteWavs=1\n"));
  }
  QString settings() const { return disc.dir.filePath(QStringLiteral("velkor.ini")); }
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

TEST_F(CliRip, RipsTheAudioTracksWithTitlesFromAFile) {
  const QString titles = disc.dir.filePath(QStringLiteral("titles.txt"));
  ASSERT_TRUE(writeFileBytes(titles, QStringLiteral("Звезда\r\n\nЛето?\n").toUtf8()));
  const CliResult r = runCli(base() << QStringLiteral("--titles") << titles
                                    << QStringLiteral("--scheme") << QStringLiteral("0"));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_TRUE(lines.value(0).endsWith(QStringLiteral(" СТАРТ")));
  EXPECT_TRUE(lines.value(1).endsWith(QStringLiteral(" Всего файлов: 2"))) << "no data track";
  EXPECT_EQ(lines.last(), QStringLiteral("    Ошибок: 0"));
  const QString album = out.filePath(QStringLiteral("Кино - Группа крови"));
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("/01 - Звезда.mp3")));
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("/03 - Лето_.mp3")));
  EXPECT_FALSE(QFileInfo::exists(album + QStringLiteral("/WAV")));
}

TEST_F(CliRip, FlagsOverrideTheSettingsAndBadUsageExitsWith2) {
  const CliResult wavesOnly = runCli(base() << QStringLiteral("--no-mp3")
                                            << QStringLiteral("--tracks") << QStringLiteral("3"));
  EXPECT_EQ(wavesOnly.exitCode, 0) << wavesOnly.err.toStdString();
  const QString album = out.filePath(QStringLiteral("Кино - Группа крови"));
  EXPECT_TRUE(QFileInfo::exists(album + QStringLiteral("/WAV/03 - Track 03.wav")));
  EXPECT_FALSE(QFileInfo::exists(album + QStringLiteral("/03 - Track 03.mp3")));
  EXPECT_FALSE(QFileInfo::exists(album + QStringLiteral("/WAV/01 - Track 01.wav")));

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
  blankArtist[6] = QStringLiteral("  ");
  const CliResult r = runCli(blankArtist);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.contains(QStringLiteral("Укажите исполнителя")));
}

TEST_F(CliRip, ADataTrackAloneEndsWithErrorsAndCtrlCStops) {
  // Ticking only the data track: the capture refuses it and the run reports it skipped: exit 1.
  const CliResult data = runCli(base() << QStringLiteral("--tracks") << QStringLiteral("2"));
  EXPECT_EQ(data.exitCode, 1) << data.out.toStdString();
  EXPECT_TRUE(data.err.contains(QStringLiteral("Указана не аудио-дорожка.")));

  // Ctrl-C while compressing a longer disc stops the run as the Cancel button does.
  TestDisc longDisc;
  ASSERT_TRUE(longDisc.make({{true, sinePcm(44100 * 120, 9000)}}));
  QProcess p;
  p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velkor-cli"),
          {QStringLiteral("rip"), QStringLiteral("--image"), longDisc.cuePath,
           QStringLiteral("--out"), out.path(), QStringLiteral("--artist"), QStringLiteral("A"),
           QStringLiteral("--album"), QStringLiteral("B"), QStringLiteral("--no-process"),
           QStringLiteral("--settings"), settings()});
  QByteArray seen;
  while (!seen.contains("СЖАТИЕ ДАННЫХ") && p.waitForReadyRead(30000)) seen += p.readAll();
  ASSERT_TRUE(seen.contains("СЖАТИЕ ДАННЫХ"));
  ::kill(static_cast<pid_t>(p.processId()), SIGINT);
  ASSERT_TRUE(p.waitForFinished(30000));
  seen += p.readAll();
  EXPECT_EQ(p.exitCode(), 3);
  EXPECT_TRUE(QString::fromUtf8(seen).trimmed().endsWith(QStringLiteral(" ПРЕРВАНО")))
      << seen.toStdString();
  EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("A - B/WAV/01 - Track 01.wav"))))
      << "the capture is kept";
}
