// The drives' read speed: its settings key, and a disc image read at it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>

#include "base/IniFile.h"
#include "base/Text1251.h"
#include "cd/BASSCD.h"
#include "cd/ReadOffset.h"
#include "cd/TrackCapture.h"
#include "support/ScriptedDrive.h"
#include "support/TestFiles.h"

namespace {

TEST(ReadSpeed, OnlyAWholeNumberFrom0To100IsASpeedAndAnythingElseReadsAs0) {
  const struct {
    const char* text;
    bool ok;
    int speed;
  } cases[] = {
      {"0", true, 0},     {"1", true, 1},
      {" 24 ", true, 24}, {"100", true, 100},
      {"101", false, 0},  {"-1", false, 0},
      {"4.5", false, 0},  {"8x", false, 0},
      {"", false, 0},     {"99999999999", false, 0},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("velkor.ini"));
  for (const auto& c : cases) {
    int speed = -7;
    EXPECT_EQ(parseReadSpeed(QString::fromLatin1(c.text), speed), c.ok) << c.text;
    EXPECT_EQ(speed, c.ok ? c.speed : -7) << c.text << ": a refusal leaves the value";
    // The settings file as the program writes it, Windows-1251, beside the read offset.
    ASSERT_TRUE(writeFileBytes(path, toCp1251(QStringLiteral("[Drive Образ диска a.cue]\n"
                                                             "ReadOffset=6\nSpeed=") +
                                              QString::fromLatin1(c.text) + u'\n')));
    const IniFile ini(path);
    EXPECT_EQ(readDriveSpeed(ini, QStringLiteral("Образ диска a.cue")), c.speed) << c.text;
    EXPECT_EQ(readDriveSpeed(ini, QStringLiteral("Образ диска b.cue")), 0) << "another drive";
    EXPECT_EQ(readDriveOffset(ini, QStringLiteral("Образ диска a.cue")), 6);
  }
}

TEST(ReadSpeed, ADriveTakesOnlyASpeedItCanBeSetTo) {
  CdDrives::set({});
  EXPECT_FALSE(BASS_CD_SetSpeed(0, 4)) << "no drive";
  auto scripted = std::make_shared<ScriptedDrive>();
  CdDrives::set({scripted});
  EXPECT_FALSE(BASS_CD_SetSpeed(0, 4)) << "a scripted drive cannot be told";
}

// The capture and the verification of a disc image both read no faster than its speed: the
// time is a lower bound only, counted from before the read.
TEST(ReadSpeed, AnImageIsReadNoFasterThanItsSpeed) {
  TestDisc disc;
  const QByteArray pcm = sinePcm(44100, 8000);  // one second: 75 sectors
  ASSERT_TRUE(disc.make({{true, pcm}}));
  ASSERT_TRUE(BASS_CD_SetSpeed(0, 4));
  // Refused speeds keep the one set: 101x would read the second in 10 ms.
  EXPECT_FALSE(BASS_CD_SetSpeed(0, 101));
  EXPECT_FALSE(BASS_CD_SetSpeed(0, -1));
  const auto least = std::chrono::microseconds(1000000 / 4 - 1000);  // 0.25 s, less rounding
  using Clock = std::chrono::steady_clock;

  auto start = Clock::now();
  const CaptureOutcome captured = captureTrackToFile(0, 0, disc.dir.filePath("t.wav"));
  EXPECT_GE(Clock::now() - start, least);
  EXPECT_EQ(captured.status, CaptureStatus::Done);
  EXPECT_TRUE(readFileBytes(disc.dir.filePath("t.wav")).mid(44) == pcm);

  start = Clock::now();
  const CaptureOutcome read = readTrack(0, 0);
  EXPECT_GE(Clock::now() - start, least);
  EXPECT_EQ(read.bytesRead, pcm.size());
}

}  // namespace
