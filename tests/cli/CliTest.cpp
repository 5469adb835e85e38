#include <gtest/gtest.h>

#include "cli/CliRunner.h"
#include "support/TestFiles.h"

TEST(CliInfo, PrintsTheTrackTableAndQueryOfAnImage) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, SinePcm(44100 * 3, 1000)},
                         {false, QByteArray(2352 * 10, 'x')},
                         {true, SinePcm(44100 * 61, 1000)}}));
  const CliResult r = RunCli({QStringLiteral("info"), QStringLiteral("--image"), disc.cuePath});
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
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_TRUE(r.out.isEmpty());
  }
}
