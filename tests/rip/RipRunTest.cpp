// Whole runs through the real CD layer, WAVE files, libmp3lame and tag writers, checked by
// independent readers (libmpg123, TagLib) and by the report line by line.
#include <gtest/gtest.h>
#include <taglib/fileref.h>
#include <taglib/id3v1genres.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <optional>

#include "base/Translations.h"
#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "mp3/LameCoder.h"
#include "naming/NamingSchemes.h"
#include "rip/FillTrackTable.h"
#include "rip/HeadlessRip.h"
#include "rip/RipRun.h"
#include "rip/RunLog.h"
#include "support/AccurateRipServer.h"
#include "support/Mp3Check.h"
#include "support/ScriptedDrive.h"
#include "support/TagLibText.h"
#include "support/TestFiles.h"
#include "wave/WaveFormat.h"

namespace {

// Report lines with their times masked.
QStringList masked(const FinalReport& report) {
  static const QRegularExpression time(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}"));
  QStringList lines;
  for (QString l : report.lines()) lines << l.replace(time, QStringLiteral("T"));
  return lines;
}

// The engines on a disk whose free space the test sets.
class TestStages : public EngineRipStages {
 public:
  using EngineRipStages::EngineRipStages;
  int64_t freeSpace(const QString& folder) override {
    if (!answers.empty()) {
      const int64_t next = answers.front();
      answers.erase(answers.begin());
      return next;
    }
    return free < 0 ? EngineRipStages::freeSpace(folder) : free;
  }
  FileEncoder* encoderAhead() override {
    return sequential ? nullptr : EngineRipStages::encoderAhead();
  }
  bool sequential = false;       // no work ahead: every phase does its own work in its turn
  int64_t free = -1;             // -1: the real file system
  std::vector<int64_t> answers;  // given first, one a call: a disk that fills during the run
};

class RipRunTest : public ::testing::Test {
 protected:
  // A disc of short tracks: silence, sound, silence, so that every stage has work to do.
  void makeDisc(int tracks, int seconds = 1) {
    std::vector<DiscImageTrack> t;
    for (int i = 0; i < tracks; ++i) {
      t.push_back({true, makePcm(44100 * seconds, [i](int f, int ch) {
                     if (f < 2000 || f > 44100 - 3000) return 0;
                     return static_cast<int>((4000 + 1000 * i) * std::sin(f * (ch ? 0.05 : 0.03)));
                   })});
    }
    ASSERT_TRUE(disc.make(t));
    fillTrackTable(table, 0);
    for (int r = 0; r < table.rowCount(); ++r) {
      table.setCell(r, TrackTable::Artist, QStringLiteral("A"));
      table.setCell(r, TrackTable::Album, QStringLiteral("B"));
    }
  }
  void tick(std::initializer_list<int> numbers) {
    for (int n : numbers) table.setChecked(n - 1, true);
  }
  RipLists run(const RunSettings& s = {}) {
    view = std::make_unique<HeadlessRipView>();
    stages = std::make_unique<TestStages>(s, *view, report);
    stages->free = free;
    stages->answers = freeAnswers;
    stages->sequential = sequential;
    if (setUp) setUp(*view);
    return RunRip(out.path(), 0, table, {*view, *stages, s}, report);
  }
  QString albumDir() const { return out.filePath(QStringLiteral("A - B")); }
  // Runs, takes what the run left, and empties the output folder for the next run.
  struct Outcome {
    std::map<QString, QByteArray> files;  // part files too
    QStringList report;
  };
  Outcome runAndTake(const RunSettings& s) {
    run(s);
    Outcome o{filesUnder(out.path()), masked(report)};
    EXPECT_TRUE(QDir(albumDir()).removeRecursively());
    return o;
  }

  TestDisc disc;
  QTemporaryDir out;
  TrackRows table;
  FinalReport report;
  std::unique_ptr<HeadlessRipView> view;
  std::unique_ptr<TestStages> stages;
  int64_t free = -1;
  std::vector<int64_t> freeAnswers;
  std::function<void(HeadlessRipView&)> setUp;
  bool sequential = false;
};

// How far each stage's bar got: files done of files in all (the tagging shows the
// compression window afresh; its bar starting again does not count).
struct LastProgress {
  int done[3] = {-1, -1, -1};
  int total[3] = {-1, -1, -1};
  void watch(HeadlessRipView& ui) {
    ui.onProgress = [this](RipView::Stage s, int, int d, int t) {
      if (d < done[s]) return;
      done[s] = d;
      total[s] = t;
    };
  }
};

TEST_F(RipRunTest, FullRunNamesTagsAndReportsEveryStep) {
  makeDisc(7);
  tick({3, 7});
  table.setCell(2, TrackTable::Genre, QStringLiteral("rock"));
  table.setCell(6, TrackTable::Genre, QStringLiteral("Свой жанр"));
  table.setCell(6, TrackTable::Title, QStringLiteral("What? Now: yes"));
  RunSettings s;
  s.mp3.id3v1 = s.mp3.id3v2 = true;
  const RipLists l = run(s);

  const QString d = albumDir();
  EXPECT_EQ(l.OutputPaths[0],
            QStringList({d + "/03 - Track 03.mp3", d + "/07 - What_ Now_ yes.mp3"}));
  EXPECT_EQ(l.WavePaths,
            QStringList({d + "/WAV/03 - Track 03.wav", d + "/WAV/07 - What_ Now_ yes.wav"}));
  EXPECT_EQ(masked(report),
            QStringList({"T СТАРТ", "T Всего файлов: 2", "    ", "T ЗАХВАТ ДАННЫХ",
                         "T " + l.WavePaths[0], "T " + l.WavePaths[1], "    ",
                         // No database to vouch: each track read twice.
                         "T ПОВТОРНОЕ ЧТЕНИЕ", "T Дорожка 03: совпали чтения: 2 из 2",
                         "T Дорожка 07: совпали чтения: 2 из 2", "    ", "T ОБРАБОТКА ЗВУКА",
                         "T " + l.WavePaths[0], "T " + l.WavePaths[1], "    ", "T СЖАТИЕ ДАННЫХ",
                         "T " + l.OutputPaths[0][0], "T " + l.OutputPaths[0][1], "    ",
                         "T ЗАПИСЬ ID3", "T " + l.OutputPaths[0][0], "T " + l.OutputPaths[0][1],
                         "    ", "T УДАЛЕНИЕ ФАЙЛОВ", "T " + l.WavePaths[0], "T " + l.WavePaths[1],
                         "T " + d + "/WAV/", "    ", "T ФИНИШ", "    Ошибок: 0"}));
  EXPECT_FALSE(QFileInfo::exists(d + "/WAV"));

  // Processing cut the silence: 39100 frames of sound remain of 44100 (plus the encoder's
  // padding to whole MP3 frames).
  const DecodedMp3 mp3 = decodeMp3(l.OutputPaths[0][0]);
  ASSERT_TRUE(mp3.ok) << mp3.error.toStdString();
  EXPECT_EQ(mp3.rate, 44100);
  EXPECT_GE(mp3.samples, 39100);
  EXPECT_LT(mp3.samples, 42000);

  // Track numbers are the disc's; genres by name, unknown names kept in version 2 only.
  TagLib::MPEG::File f3(QFile::encodeName(l.OutputPaths[0][0]).constData());
  ASSERT_TRUE(f3.ID3v1Tag() && f3.ID3v2Tag());
  EXPECT_EQ(f3.ID3v1Tag()->track(), 3u);
  EXPECT_EQ(f3.ID3v2Tag()->track(), 3u);
  EXPECT_EQ(TagLib::ID3v1::genreIndex(f3.ID3v1Tag()->genre()), 17);
  EXPECT_EQ(fromTagLib(f3.ID3v2Tag()->genre()), QStringLiteral("rock"));
  EXPECT_EQ(fromTagLib(f3.ID3v2Tag()->artist()), QStringLiteral("A"));
  TagLib::MPEG::File f7(QFile::encodeName(l.OutputPaths[0][1]).constData());
  ASSERT_TRUE(f7.ID3v1Tag() && f7.ID3v2Tag());
  EXPECT_EQ(f7.ID3v1Tag()->track(), 7u);
  EXPECT_EQ(TagLib::ID3v1::genreIndex(f7.ID3v1Tag()->genre()), 12);
  EXPECT_EQ(fromTagLib(f7.ID3v2Tag()->genre()), QStringLiteral("Свой жанр"));
  EXPECT_EQ(fromTagLib(f7.ID3v2Tag()->title()), QStringLiteral("What? Now: yes"));
}

TEST_F(RipRunTest, PhasesFollowTheirSwitches) {
  makeDisc(5);
  struct Case {
    bool wav, mp3, v1, v2, del;
    QStringList titles;  // the phase titles in the report, in order
    bool wavesKept;
  } cases[] = {
      {false,
       true,
       true,
       false,
       false,
       {"ЗАХВАТ ДАННЫХ", "СЖАТИЕ ДАННЫХ", "ЗАПИСЬ ID3", "ФИНИШ"},
       true},
      {true, false, true, true, true, {"ЗАХВАТ ДАННЫХ", "ОБРАБОТКА ЗВУКА", "ФИНИШ"}, true},
      {true,
       true,
       false,
       false,
       true,
       {"ЗАХВАТ ДАННЫХ", "ОБРАБОТКА ЗВУКА", "СЖАТИЕ ДАННЫХ", "УДАЛЕНИЕ ФАЙЛОВ", "ФИНИШ"},
       false},
  };
  static const QStringList all = {"ЗАХВАТ ДАННЫХ", "ОБРАБОТКА ЗВУКА", "СЖАТИЕ ДАННЫХ",
                                  "ЗАПИСЬ ID3",    "УДАЛЕНИЕ ФАЙЛОВ", "ФИНИШ"};
  for (const Case& c : cases) {
    QDir(albumDir()).removeRecursively();
    table.setChecked(1, true);
    table.setChecked(4, true);
    RunSettings s;
    s.useWav = c.wav;
    s.useMp3 = c.mp3;
    s.mp3.id3v1 = c.v1;
    s.mp3.id3v2 = c.v2;
    s.mp3.deleteWavs = c.del;
    const RipLists l = run(s);
    QStringList titles;
    for (const QString& line : masked(report))
      if (all.contains(line.mid(2))) titles << line.mid(2);
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(report.ErrorCount(), 0);
    EXPECT_EQ(QFileInfo::exists(l.WavePaths[1]), c.wavesKept);
    EXPECT_EQ(QFileInfo::exists(albumDir() + "/05 - Track 05.mp3"), c.mp3);
    if (c.mp3) {
      TagLib::MPEG::File f(QFile::encodeName(l.OutputPaths[0][1]).constData());
      EXPECT_EQ(f.ID3v1Tag() != nullptr && !f.ID3v1Tag()->isEmpty(), c.v1);
      if (c.v1) {
        EXPECT_EQ(f.ID3v1Tag()->track(), 5u);
      }
    }
  }
}

TEST_F(RipRunTest, RefusedRunsWriteNothing) {
  // 650 MB of tracks against 700 MB free is refused: 100 MB must stay free.
  auto drive = std::make_shared<ScriptedDrive>();
  const int mb650 = 650 * 1048576 / 2352 / 2;
  drive->insertDisc({mb650, -5000, mb650});
  CdDrives::set({drive});
  fillTrackTable(table, 0);
  tick({1, 2, 3});
  free = 700LL * 1048576;
  run();
  EXPECT_EQ(masked(report), QStringList({"T СТАРТ",
                                         "T Ошибка: Недостаточно места на диске для "
                                         "выбранных дорожек"}));
  EXPECT_TRUE(QDir(out.path()).isEmpty());

  // The data track asks for no room: 650 MB + 100 MB fit in 750 MB.
  free = 750LL * 1048576 + 2352;
  setUp = [](HeadlessRipView& ui) { ui.stopRequested = true; };
  run();
  EXPECT_EQ(report.lines().value(1).section(' ', 1), QStringLiteral("Всего файлов: 3"));

  table.setChecked(0, false);
  table.setChecked(1, false);
  table.setChecked(2, false);
  run();
  EXPECT_EQ(masked(report), QStringList({"T СТАРТ", "T Ошибка: Дорожки не выбраны"}));
  EXPECT_EQ(report.ErrorCount(), 1);
}

TEST_F(RipRunTest, StopDuringTheSecondOfFiveTracksKeepsWhatWasCaptured) {
  makeDisc(5, 3);
  tick({1, 2, 3, 4, 5});
  setUp = [](HeadlessRipView& ui) {
    ui.onProgress = [&ui](RipView::Stage s, int percent, int done, int) {
      if (s == RipView::Capture && done == 1 && percent > 0) ui.stopRequested = true;
    };
  };
  const RipLists l = run();
  EXPECT_EQ(masked(report).last(), QStringLiteral("T ПРЕРВАНО"));
  EXPECT_EQ(QFileInfo(l.WavePaths[0]).size(), 44 + 44100 * 3 * 4);
  const qint64 partial = QFileInfo(l.WavePaths[1]).size();
  EXPECT_GT(partial, 44);
  EXPECT_LT(partial, 44 + 44100 * 3 * 4);
  EXPECT_TRUE(l.WavePaths[2].isEmpty());
  EXPECT_EQ(l.InputFiles.size(), 1);
}

TEST_F(RipRunTest, AFileThatCannotBeCompressedStopsNoOtherAndKeepsItsWave) {
  makeDisc(3);
  tick({1, 2, 3});
  // The second track's WAVE file cannot be read after the capture: a folder took its place.
  const QString spoilt = albumDir() + QStringLiteral("/WAV/02 - Track 02.wav");
  int compressed = -1, compressing = -1;  // the compression bar: files done, in all
  setUp = [spoilt, &compressed, &compressing](HeadlessRipView& ui) {
    ui.onProgress = [spoilt, &compressed, &compressing](RipView::Stage s, int, int done,
                                                        int total) {
      if (s == RipView::Processing && QFile::remove(spoilt)) QDir().mkdir(spoilt);
      if (s == RipView::Compression && done >= compressed) compressed = done, compressing = total;
    };
  };
  const RipLists l = run();
  EXPECT_GE(report.ErrorCount(), 1) << masked(report).join('\n').toStdString();
  // The bar counts the file given up and ends full; every file's path is reported in order,
  // the one after the failure under its own name.
  EXPECT_EQ(compressed, 3);
  EXPECT_EQ(compressing, 3);
  const QStringList lines = masked(report);
  const qsizetype at = lines.indexOf(QStringLiteral("T СЖАТИЕ ДАННЫХ"));
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines.value(at + 1), "T " + l.OutputPaths[0][0]);
  EXPECT_EQ(lines.value(at + 2), "T " + l.OutputPaths[0][1]);
  EXPECT_TRUE(lines.value(at + 3).startsWith(QStringLiteral("T Ошибка: ")));
  EXPECT_EQ(lines.value(at + 4), "T " + l.OutputPaths[0][2]);
  EXPECT_TRUE(decodeMp3(l.OutputPaths[0][0]).ok);
  EXPECT_TRUE(decodeMp3(l.OutputPaths[0][2]).ok) << "the file after the failed one is compressed";
  EXPECT_EQ(masked(report).last(), QStringLiteral("    Ошибок: %1").arg(report.ErrorCount()));
  // Deleted: the two whose MP3 is whole. The spoilt one is kept, and so is its folder.
  EXPECT_FALSE(QFileInfo::exists(l.WavePaths[0]));
  EXPECT_TRUE(QFileInfo::exists(l.WavePaths[1]));
  EXPECT_FALSE(QFileInfo::exists(l.WavePaths[2]));
  EXPECT_FALSE(masked(report).contains("T " + albumDir() + "/WAV/"));
  // The failed file is gone, not left cut under its name, and the report says so.
  EXPECT_FALSE(QFileInfo::exists(l.OutputPaths[0][1]));
  EXPECT_TRUE(masked(report).contains("    Файл не сохранён: " + l.OutputPaths[0][1]));
}

TEST_F(RipRunTest, AnMp3TakesItsNameOnlyWholeAndTagged) {
  makeDisc(2, 3);
  tick({1, 2});
  // An earlier good rip of the first track, and a part file a killed run left behind.
  ASSERT_TRUE(QDir().mkpath(albumDir()));
  const QString first = albumDir() + QStringLiteral("/01 - Track 01.mp3");
  const QByteArray earlier("an earlier, complete rip");
  ASSERT_TRUE(writeFileBytes(first, earlier));
  const QString stale = albumDir() + QStringLiteral("/.velkor-0123456789abcdef.part");
  ASSERT_TRUE(writeFileBytes(stale, "cut"));
  // Cancel while the first file is half compressed: the earlier rip must stay as it was.
  setUp = [](HeadlessRipView& ui) {
    ui.onProgress = [&ui](RipView::Stage s, int percent, int, int) {
      if (s == RipView::Compression && percent >= 50) ui.stopRequested = true;
    };
  };
  const RipLists l = run();
  EXPECT_EQ(masked(report).last(), QStringLiteral("T ПРЕРВАНО"));
  EXPECT_EQ(readFileBytes(first), earlier);
  EXPECT_FALSE(QFileInfo::exists(l.OutputPaths[0][1]));
  EXPECT_EQ(folderEntries(albumDir()), QStringList({"01 - Track 01.mp3", "WAV"}))
      << "no part file is left, the stale one included";

  // Run again to its end: both files whole, tagged, under their names.
  setUp = nullptr;
  report.reset();
  RunSettings tagged;
  tagged.mp3.id3v2 = true;
  const RipLists again = run(tagged);
  EXPECT_EQ(report.ErrorCount(), 0) << masked(report).join('\n').toStdString();
  for (const QString& p : again.OutputPaths[0]) {
    EXPECT_TRUE(decodeMp3(p).ok) << p.toStdString();
    TagLib::MPEG::File f(QFile::encodeName(p).constData());
    ASSERT_TRUE(f.ID3v2Tag());
    EXPECT_EQ(fromTagLib(f.ID3v2Tag()->album()), QStringLiteral("B"));
  }
  EXPECT_EQ(folderEntries(albumDir()), QStringList({"01 - Track 01.mp3", "02 - Track 02.mp3"}));
}

TEST_F(RipRunTest, TracksOfOneTitleNeverOverwriteEachOther) {
  makeDisc(3);
  tick({1, 2, 3});
  for (int r = 0; r < 3; ++r) table.setCell(r, TrackTable::Title, QStringLiteral("Intro"));
  RunSettings s;
  s.scheme = 2;  // Artist - Album/Title: no track number in the name
  const RipLists l = run(s);
  const QString d = albumDir();
  EXPECT_EQ(l.OutputPaths[0],
            QStringList({d + "/Intro.mp3", d + "/Intro (2).mp3", d + "/Intro (3).mp3"}));
  for (const QString& p : l.OutputPaths[0]) EXPECT_TRUE(decodeMp3(p).ok) << p.toStdString();
  EXPECT_EQ(report.ErrorCount(), 0);
}

TEST_F(RipRunTest, ARowGoneDuringTheRunIsSkippedByTheTagging) {
  // Another disc with fewer tracks seen by the status timer while compressing.
  makeDisc(3);
  tick({1, 3});
  setUp = [this](HeadlessRipView& ui) {
    ui.onProgress = [this](RipView::Stage s, int, int, int) {
      if (s == RipView::Compression && table.rowCount() == 3) table.rows.resize(1);
    };
  };
  RunSettings s;
  s.mp3.id3v1 = true;
  const RipLists l = run(s);
  const QStringList lines = masked(report);
  const qsizetype tagging = lines.indexOf(QStringLiteral("T ЗАПИСЬ ID3"));
  ASSERT_GE(tagging, 0);
  EXPECT_EQ(lines.mid(tagging + 1, 2), QStringList({"T " + l.OutputPaths[0][0], "    "}));
  EXPECT_EQ(report.ErrorCount(), 0);
}

TEST_F(RipRunTest, TwoRunsInARowStartAfresh) {
  makeDisc(2);
  tick({2});
  const RipLists l = run();
  const QStringList first = masked(report);
  run();
  // The same report, but for the file of the first run it replaces.
  QStringList second = masked(report);
  const QString replaced = "T Уже есть, будет заменён: " + l.OutputPaths[0][0];
  EXPECT_EQ(second.removeAll(replaced), 1) << second.join('\n').toStdString();
  EXPECT_EQ(second, first);
  EXPECT_EQ(report.ErrorCount(), 0);
}

TEST_F(RipRunTest, ADataTrackIsToldByNumberAndPassedOverByEveryPhase) {
  std::vector<DiscImageTrack> tracks = {{true, sinePcm(44100, 6000)},
                                        {false, QByteArray(2352 * 30, 'D')},
                                        {true, sinePcm(44100, 7000)}};
  ASSERT_TRUE(disc.make(tracks));
  fillTrackTable(table, 0);
  for (int r = 0; r < 3; ++r) {
    table.setCell(r, TrackTable::Artist, QStringLiteral("A"));
    table.setCell(r, TrackTable::Album, QStringLiteral("B"));
  }
  tick({1, 2, 3});
  LastProgress bars;
  setUp = [&](HeadlessRipView& ui) { bars.watch(ui); };
  RunSettings s;
  s.mp3.id3v1 = true;
  const RipLists l = run(s);

  EXPECT_FALSE(QFileInfo::exists(l.WavePaths[1]));
  EXPECT_EQ(l.InputFiles, QStringList({l.WavePaths[0], l.WavePaths[2]}));
  const QString w1 = "T " + l.WavePaths[0], w3 = "T " + l.WavePaths[2];
  const QString m1 = "T " + l.OutputPaths[0][0], m3 = "T " + l.OutputPaths[0][2];
  EXPECT_EQ(masked(report), QStringList({"T СТАРТ",
                                         "T Всего файлов: 3",
                                         "    ",
                                         "T ЗАХВАТ ДАННЫХ",
                                         w1,
                                         "T Ошибка: Дорожка 02 не аудио-дорожка, пропущена",
                                         w3,
                                         "    ",
                                         "T ПОВТОРНОЕ ЧТЕНИЕ",
                                         "T Дорожка 01: совпали чтения: 2 из 2",
                                         "T Дорожка 03: совпали чтения: 2 из 2",
                                         "    ",
                                         "T ОБРАБОТКА ЗВУКА",
                                         w1,
                                         w3,
                                         "    ",
                                         "T СЖАТИЕ ДАННЫХ",
                                         m1,
                                         m3,
                                         "    ",
                                         "T ЗАПИСЬ ID3",
                                         m1,
                                         m3,
                                         "    ",
                                         "T УДАЛЕНИЕ ФАЙЛОВ",
                                         w1,
                                         w3,
                                         "T " + albumDir() + "/WAV/",
                                         "    ",
                                         "T ФИНИШ",
                                         "    Ошибок: 1"}));
  // Every bar ends full; compression counts the two files it was given.
  EXPECT_EQ(bars.done[RipView::Capture], 3);
  EXPECT_EQ(bars.done[RipView::Processing], 3);
  EXPECT_EQ(bars.done[RipView::Compression], 2);
  EXPECT_EQ(bars.total[RipView::Compression], 2);
}

TEST_F(RipRunTest, TheTaggingLetsTheWindowDrawBeforeTheFirstTagAndBetweenFiles) {
  makeDisc(3);
  tick({1, 2, 3});
  // The report's last line each time pending work may run, from the tagging title on.
  QStringList at;
  setUp = [&](HeadlessRipView& ui) {
    ui.onProcessMessages = [&] {
      const QString last = masked(report).last();
      if (!at.isEmpty() || last == QStringLiteral("T ЗАПИСЬ ID3")) at << last;
    };
  };
  RunSettings s;
  s.mp3.id3v2 = true;
  const RipLists l = run(s);
  ASSERT_FALSE(at.isEmpty()) << "nothing ran before the first tag";
  EXPECT_EQ(at.first(), QStringLiteral("T ЗАПИСЬ ID3"));
  EXPECT_TRUE(at.contains("T " + l.OutputPaths[0][1])) << at.join('\n').toStdString();
}

TEST_F(RipRunTest, TheDiskFillingDuringTheRunStopsBeforeTheNextTrack) {
  makeDisc(3);
  tick({1, 2, 3});
  // Room for the run at its start and for the first track; under 100 MB before the second.
  freeAnswers = {kRipSpareBytes * 10, kRipSpareBytes * 10, kRipSpareBytes - 1};
  const RipLists l = run();
  EXPECT_EQ(masked(report),
            QStringList({"T СТАРТ", "T Всего файлов: 3", "    ", "T ЗАХВАТ ДАННЫХ",
                         "T " + l.WavePaths[0], "T " + l.WavePaths[1],
                         "T Ошибка: На диске осталось менее 100 Мб", "T ПРЕРВАНО"}));
  EXPECT_TRUE(QFileInfo::exists(l.WavePaths[0]));
  EXPECT_FALSE(QFileInfo::exists(l.WavePaths[1]));
  EXPECT_FALSE(QFileInfo::exists(l.OutputPaths[0][0])) << "no later phase ran";
}

TEST_F(RipRunTest, AWaveFolderThatCannotBeCreatedEndsTheRun) {
  makeDisc(2);
  tick({1, 2});
  // A file where the album folder should go.
  ASSERT_TRUE(writeFileBytes(albumDir(), "not a folder"));
  const RipLists l = run();
  EXPECT_EQ(masked(report),
            QStringList({"T СТАРТ", "T Всего файлов: 2", "    ", "T ЗАХВАТ ДАННЫХ",
                         "T Ошибка: Ошибка создания папки: " + albumDir() + "/WAV/"}));
  EXPECT_TRUE(l.InputFiles.isEmpty());
}

TEST_F(RipRunTest, CancelWhileProcessingSkipsTheLaterPhases) {
  makeDisc(3, 2);
  tick({1, 2, 3});
  setUp = [](HeadlessRipView& ui) {
    ui.onProgress = [&ui](RipView::Stage s, int percent, int done, int) {
      if (s == RipView::Processing && done == 1 && percent > 0) ui.stopRequested = true;
    };
  };
  RunSettings s;
  s.mp3.deleteWavs = true;
  const RipLists l = run(s);
  const QStringList lines = masked(report);
  EXPECT_EQ(lines.last(), QStringLiteral("T ПРЕРВАНО"));
  EXPECT_TRUE(lines.contains("T ОБРАБОТКА ЗВУКА"));
  EXPECT_FALSE(lines.contains("T СЖАТИЕ ДАННЫХ"));
  EXPECT_FALSE(lines.contains("T ФИНИШ"));
  for (const QString& w : l.WavePaths) EXPECT_TRUE(QFileInfo::exists(w)) << w.toStdString();
  for (const QString& m : l.OutputPaths[0]) EXPECT_FALSE(QFileInfo::exists(m)) << m.toStdString();
}

}  // namespace

TEST(UniqueInRun, NamesCutToTheLimitStayApartAndWithinIt) {
  // "Artist - Title" with a 130-letter Cyrillic artist (260 bytes): every name is cut to the
  // same 251 bytes, and the suffix that keeps them apart must still fit.
  const QString artist(130, u'ж');
  QStringList taken;
  for (int k = 0; k < 5; ++k) {
    const QString p = uniqueInRun(
        BuildOutputPath(1, QStringLiteral("/out"), artist, QStringLiteral("Альбом"),
                        trackCaption(k + 1), QStringLiteral("Песня"), QStringLiteral(".mp3")),
        taken);
    EXPECT_LE(QFileInfo(p).fileName().toUtf8().size(), kMaxNameBytes) << k;
    EXPECT_TRUE(p.endsWith(QStringLiteral(".mp3")));
    taken << p;
  }
  EXPECT_EQ(QSet<QString>(taken.begin(), taken.end()).size(), 5);
}

TEST_F(RipRunTest, LinksPlantedAtOutputNamesAreReplacedNeverFollowed) {
  makeDisc(2);
  tick({1, 2});
  // Links at an MP3 name, a WAVE name and the processing's temporary, each to a file outside
  // the output folder that must keep its bytes.
  QTemporaryDir elsewhere;
  const QString d = albumDir();
  ASSERT_TRUE(QDir().mkpath(d + QStringLiteral("/WAV")));
  const QStringList planted = {d + QStringLiteral("/01 - Track 01.mp3"),
                               d + QStringLiteral("/WAV/02 - Track 02.wav"),
                               waveTempName(d + QStringLiteral("/WAV/01 - Track 01.wav"))};
  QStringList victims;
  for (int i = 0; i < planted.size(); ++i) {
    victims << elsewhere.filePath(QStringLiteral("victim%1").arg(i));
    ASSERT_TRUE(writeFileBytes(victims.back(), "precious"));
    ASSERT_TRUE(QFile::link(victims.back(), planted[i]));
  }
  RunSettings s;
  s.mp3.deleteWavs = false;
  const RipLists l = run(s);
  EXPECT_EQ(report.ErrorCount(), 0) << masked(report).join('\n').toStdString();
  for (const QString& v : victims) EXPECT_EQ(readFileBytes(v), QByteArray("precious"));
  for (const QString& p : l.OutputPaths[0] + l.WavePaths) {
    EXPECT_FALSE(QFileInfo(p).isSymLink()) << p.toStdString();
    EXPECT_TRUE(QFileInfo(p).isFile()) << p.toStdString();
  }
  for (const QString& p : l.OutputPaths[0]) EXPECT_TRUE(decodeMp3(p).ok) << p.toStdString();
}

namespace {

TEST_F(RipRunTest, TracksThatLostAudioAreErrorsOfTheRun) {
  // Track 1 has two sectors the drive could not read exactly; track 2's reads fail from its
  // 40th sector on (a scratch), so it ends short.
  auto drive = std::make_shared<ScriptedDrive>();
  drive->insertDisc({60, 60, 60});
  drive->damageSectors(10, 2);
  drive->failReadsFrom(100);
  CdDrives::set({drive});
  fillTrackTable(table, 0);
  for (int r = 0; r < 3; ++r) {
    table.setCell(r, TrackTable::Artist, QStringLiteral("A"));
    table.setCell(r, TrackTable::Album, QStringLiteral("B"));
  }
  tick({1, 2});
  RunSettings s;
  s.useMp3 = false;
  const RipLists l = run(s);
  const QStringList lines = masked(report);
  // The texts are the capture's messages (tested with the capture), numbers in the locale's.
  const QStringList errors = lines.filter(QStringLiteral("Ошибка:"));
  ASSERT_EQ(errors.size(), 2) << lines.join('\n').toStdString();
  EXPECT_TRUE(errors[0].startsWith("T Ошибка: Дорожка 01 прочитана с ошибками: 2\u00a0сект."));
  EXPECT_TRUE(errors[1].startsWith("T Ошибка: Дорожка 02 прочитана не полностью"));
  EXPECT_EQ(lines.last(), QStringLiteral("    Ошибок: 2"));
  EXPECT_EQ(l.Captures,
            std::vector<CaptureStatus>({CaptureStatus::Damaged, CaptureStatus::ShortRead}));
}

}  // namespace

namespace {

// Each track's checksums as the capture takes them, over its PCM.
TrackChecksums sumsOf(const QByteArray& pcm, bool first, bool last) {
  ChecksumMeter m(pcm.size() / 4, first, last);
  m.measure(reinterpret_cast<const uint8_t*>(pcm.constData()), static_cast<size_t>(pcm.size()));
  return m.checksums();
}

TEST_F(RipRunTest, CapturedTracksAreCheckedAgainstTheDatabaseAndAMismatchIsAnError) {
  AccurateRipServer server;
  if (!server.start()) GTEST_SKIP() << "the loopback server does not start";
  // Three tracks and a data track after them (an enhanced CD): AccurateRip counts three.
  const std::vector<QByteArray> pcm = {sinePcm(588 * 20, 3000), sinePcm(588 * 25, 5000),
                                       sinePcm(588 * 30, 7000)};
  ASSERT_TRUE(disc.make(
      {{true, pcm[0]}, {true, pcm[1]}, {true, pcm[2]}, {false, QByteArray(2352 * 10, 'D')}}));
  fillTrackTable(table, 0);
  for (int r = 0; r < 4; ++r) {
    table.setCell(r, TrackTable::Artist, QStringLiteral("A"));
    table.setCell(r, TrackTable::Album, QStringLiteral("B"));
  }
  tick({1, 2, 3});
  const TrackChecksums sums[] = {sumsOf(pcm[0], true, false), sumsOf(pcm[1], false, false),
                                 sumsOf(pcm[2], false, true)};
  AccurateRipDiscId id;
  ASSERT_TRUE(accurateRipDiscIdFromText(BASS_CD_GetID(0, BASS_CDID_ACCURATERIP), id));
  // Track 1 by v2, track 3 by v1; track 2's entry is of another rip.
  server.serve(id, databaseBlock(id, {{12, sums[0].v2}, {9, sums[1].v2 ^ 1}, {4, sums[2].v1}}));
  RunSettings s;
  s.useWav = s.useMp3 = false;
  s.accurateRip = AccurateRipCheck{{true, server.url()}, {}, {}};
  s.log = RunLogSettings{};
  const RipLists l = run(s);

  const auto crc = [&](int t) {
    return QStringLiteral("%1").arg(sums[t].crc, 8, 16, QLatin1Char('0')).toUpper();
  };
  const QStringList lines = masked(report);
  const qsizetype at = lines.indexOf("T ПРОВЕРКА AccurateRip");
  ASSERT_GE(at, 0) << lines.join('\n').toStdString();
  EXPECT_EQ(
      lines.mid(at + 2, 3),
      QStringList({"T Дорожка 01: CRC " + crc(0) + ", AccurateRip: совпадает (достоверность 12)",
                   "T Ошибка: Дорожка 02: CRC " + crc(1) +
                       ", AccurateRip: не совпадает (в базе: достоверность до 9)",
                   "T Дорожка 03: CRC " + crc(2) + ", AccurateRip: совпадает (достоверность 4)"}))
      << lines.join('\n').toStdString();
  EXPECT_EQ(lines.last(), QStringLiteral("    Ошибок: 1"));
  ASSERT_EQ(l.Verdicts.size(), 3u);
  EXPECT_EQ(l.Verdicts[1].kind, AccurateRipVerdict::Mismatch);
  // The log of this rip of WAVE files only, beside them: the version that matched each
  // confirmed track, the database's entry beside the mismatch, and what was not confirmed.
  const QStringList log =
      QString::fromUtf8(readFileBytes(albumDir() + QStringLiteral("/WAV/A - B.log"))).split('\n');
  const auto block = [&](int track) {
    const qsizetype from =
        log.indexOf(QStringLiteral("Дорожка %1").arg(track, 2, 10, QLatin1Char('0')));
    return from < 0 ? QStringList() : log.mid(from, log.indexOf(QString(), from) - from);
  };
  EXPECT_TRUE(block(1).contains(QStringLiteral("  Совпала AccurateRip v2, достоверность 12")))
      << log.join('\n').toStdString();
  EXPECT_TRUE(block(2).contains(QStringLiteral("  В базе AccurateRip: ") +
                                checksumText(sums[1].v2 ^ 1) +
                                QStringLiteral(" (достоверность 9)")));
  EXPECT_TRUE(block(3).contains(QStringLiteral("  Совпала AccurateRip v1, достоверность 4")));
  EXPECT_TRUE(block(2).contains(QStringLiteral("  Итог: записана с ошибкой")));
  EXPECT_TRUE(log.contains(QStringLiteral("Не подтверждены AccurateRip дорожки: 02")));
  EXPECT_EQ(log.filter(QRegularExpression(
                           QStringLiteral("^ +4 \\| .* \\| данные +\\| \\d\\d:\\d\\d\\.\\d\\d$")))
                .size(),
            1)
      << "the data track in the TOC";

  // Without a file for the disc, no track is an error; nor when the check is off.
  server.serve(id, databaseBlock(id, {{12, sums[0].v2}, {9, sums[1].v2}, {4, sums[2].v1}}));
  run(s);
  EXPECT_EQ(masked(report).last(), QStringLiteral("    Ошибок: 0"));
  EXPECT_TRUE(readFileBytes(albumDir() + QStringLiteral("/WAV/A - B.log"))
                  .contains("\nВсе дорожки проверены AccurateRip\n"));
  s.accurateRip->settings.enabled = false;
  run(s);
  EXPECT_TRUE(masked(report).contains("T Дорожка 02: CRC " + crc(1) +
                                      ", AccurateRip: не проверялась (проверка выключена)"));
}

}  // namespace

namespace {

TEST_F(RipRunTest, ARunThatWroteMp3FilesLeavesALogAndAPlaylistBesideThem) {
  makeDisc(3);
  tick({1, 3});
  table.setCell(0, TrackTable::Title, QStringLiteral("Звезда"));
  table.setCell(2, TrackTable::Title, QStringLiteral("Кукушка"));
  for (int r = 0; r < 3; ++r) {
    table.setCell(r, TrackTable::Artist, QStringLiteral("Кино"));
    table.setCell(r, TrackTable::Album, QStringLiteral("Чёрный: альбом"));
  }
  RunSettings s;
  s.log = RunLogSettings{};
  s.program = QStringLiteral("velkor-test 9");
  s.reading.readOffset = 6;
  const RipLists l = run(s);
  ASSERT_EQ(report.ErrorCount(), 0) << masked(report).join('\n').toStdString();

  const QString folder = QFileInfo(l.OutputPaths[0][0]).path();
  const QString base = folder + QStringLiteral("/Кино - Чёрный_ альбом");
  EXPECT_EQ(QString::fromUtf8(readFileBytes(base + ".m3u8")),
            QStringLiteral("#EXTM3U\n#EXTINF:1,Кино - Звезда\n01 - Звезда.mp3\n"
                           "#EXTINF:1,Кино - Кукушка\n03 - Кукушка.mp3\n"));
  const QStringList log = QString::fromUtf8(readFileBytes(base + ".log")).split('\n');
  EXPECT_EQ(log.value(0), QStringLiteral("velkor-test 9"));
  EXPECT_TRUE(log.contains(QStringLiteral("  CRC: ") + checksumText(l.Checksums[1].crc)));
  EXPECT_TRUE(log.contains(QStringLiteral("  Файл: ") + l.OutputPaths[0][1]));
  EXPECT_TRUE(log.filter(QStringLiteral("смещение чтения: 6\u00a0сэмплов")).size() == 1);
  EXPECT_TRUE(log.contains(QStringLiteral(
      "Контрольные суммы описывают звук, как он прочитан с диска; обработка звука изменила "
      "файлы.")));
  // The program with its libraries, the disc's names and TOC, each track's title and the
  // real length and size of its file, and the summary.
  EXPECT_TRUE(log.value(1).startsWith(QStringLiteral("Библиотеки: libcdio ")))
      << log.value(1).toStdString();
  for (const char* line : {"Скорость чтения: наибольшая", "Исполнитель альбома: Кино",
                           "Альбом: Чёрный: альбом", "Год: ", "Жанр: Other", "  Название: Кукушка",
                           "Оглавление диска:", "Не подтверждены AccurateRip дорожки: 01, 03"})
    EXPECT_TRUE(log.contains(QString::fromUtf8(line))) << line;
  EXPECT_EQ(log.filter(QRegularExpression(
                           QStringLiteral("^ +[123] \\| +00:0[0-9]\\.\\d\\d \\| 00:01\\.00 +\\| ")))
                .size(),
            3)
      << log.join('\n').toStdString();
  const qsizetype file = log.indexOf(QStringLiteral("  Файл: ") + l.OutputPaths[0][1]);
  EXPECT_EQ(log.value(file + 1),
            QStringLiteral("    длина %1, %2\u00a0байт")
                .arg(QStringLiteral("0:00.%1").arg(l.ProcessedBytes[1] * 1000 / 176400, 3, 10,
                                                   QLatin1Char('0')))
                .arg(QFileInfo(l.OutputPaths[0][1]).size()));
  EXPECT_LT(l.ProcessedBytes[1], l.CapturedBytes[1]) << "the processing cut the silence";
  // Sealed by the SHA-256 of all above; one character changed anywhere breaks the seal.
  const QByteArray bytes = readFileBytes(base + ".log");
  EXPECT_TRUE(log.value(log.size() - 2).startsWith(QStringLiteral("SHA-256: ")));
  EXPECT_TRUE(logSealHolds(bytes));
  for (const qsizetype at : {qsizetype{0}, bytes.indexOf("Кукушка"), bytes.size() - 5}) {
    QByteArray edited = bytes;
    edited[at] = static_cast<char>(edited[at] ^ 1);
    EXPECT_FALSE(logSealHolds(edited)) << at;
  }
  EXPECT_FALSE(logSealHolds(bytes.left(bytes.size() - 1)));
  // The whole report closes it, its separators of blanks written empty.
  QStringList reportLines = report.lines();
  ASSERT_TRUE(reportLines.contains(QStringLiteral("    ")));
  for (QString& line : reportLines)
    if (line.trimmed().isEmpty()) line.clear();
  EXPECT_EQ(log.mid(log.size() - 2 - reportLines.size(), reportLines.size()).join(u'\n'),
            reportLines.join(u'\n'));
  for (const QString& line : log)
    EXPECT_FALSE(!line.isEmpty() && line.trimmed().isEmpty()) << "a line of blanks only";
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(name.startsWith(u'.')) << "a part file left: " << name.toStdString();

  // A run stopped before the compression writes no playlist, and a log that says it was
  // stopped with no file written.
  QFile::remove(base + ".log");
  QFile::remove(base + ".m3u8");
  setUp = [](HeadlessRipView& ui) {
    ui.onProgress = [&ui](RipView::Stage stage, int, int, int) {
      if (stage == RipView::Processing) ui.stopRequested = true;
    };
  };
  run(s);
  EXPECT_FALSE(QFileInfo::exists(base + ".m3u8"));
  const QStringList stopped = QString::fromUtf8(readFileBytes(base + ".log")).split('\n');
  EXPECT_TRUE(stopped.contains(QStringLiteral("Прогон прерван.")))
      << stopped.join('\n').toStdString();
  EXPECT_EQ(stopped.count(QStringLiteral("  Итог: не записана")), 2);
  EXPECT_TRUE(logSealHolds(readFileBytes(base + ".log")));
}

}  // namespace

// Every format from the one capture: the FLAC archive holds the disc's audio bit for bit (the
// processing changes the MP3 and Opus files only, unless asked to change it too), and each
// kind of file carries its tags.
TEST_F(RipRunTest, EveryFormatFromOneCaptureWithTheFlacAsTheDiscHoldsIt) {
  std::vector<DiscImageTrack> tracks;
  for (int i = 0; i < 2; ++i)
    tracks.push_back({true, makePcm(44100, [i](int f, int ch) {
                        if (f < 3000) return 0;  // silence the processing cuts
                        return static_cast<int>((3000 + 500 * i) *
                                                std::sin(f * (ch ? 0.05 : 0.03)));
                      })});
  ASSERT_TRUE(disc.make(tracks));
  fillTrackTable(table, 0);
  for (int r = 0; r < 2; ++r) {
    table.setCell(r, TrackTable::Artist, QStringLiteral("Кино"));
    table.setCell(r, TrackTable::Album, QStringLiteral("B"));
    table.setCell(r, TrackTable::Year, QStringLiteral("1988"));
  }
  table.setCell(1, TrackTable::Title, QStringLiteral("Звезда"));
  tick({1, 2});
  for (const bool flacUnprocessed : {true, false}) {
    SCOPED_TRACE(flacUnprocessed);
    RunSettings s;
    s.formats = {true, true, true};
    s.flac.unprocessed = flacUnprocessed;
    s.log = RunLogSettings{};
    const RipLists l = run(s);
    ASSERT_EQ(report.ErrorCount(), 0) << masked(report).join('\n').toStdString();
    ASSERT_EQ(l.OutputPaths.size(), 3u);
    const QString flac = l.OutputPaths[1][1], opus = l.OutputPaths[2][1];
    EXPECT_EQ(flac, QString(l.OutputPaths[0][1]).replace(QStringLiteral(".mp3"), ".flac"));
    EXPECT_EQ(opus, QString(l.OutputPaths[0][1]).replace(QStringLiteral(".mp3"), ".opus"));
    const QByteArray archived = flacPcm(flac);
    if (flacUnprocessed)
      EXPECT_EQ(archived, tracks[1].bytes);
    else
      EXPECT_LT(archived.size(), tracks[1].bytes.size() - 2000 * 4) << "the silence is cut";
    // The MP3 file holds the processed sound whatever the FLAC holds: shorter than the track
    // even with the encoder's padding.
    EXPECT_LT(decodeMp3(l.OutputPaths[0][1]).samples, 44100);
    const QStringList comments = {
        QStringLiteral("TITLE=Звезда"),
        QStringLiteral("ARTIST=Кино"),
        QStringLiteral("ALBUM=B"),
        QStringLiteral("ALBUMARTIST=Кино"),
        QStringLiteral("DATE=1988"),
        QStringLiteral("GENRE=Other"),
        QStringLiteral("TRACKNUMBER=2"),
        QStringLiteral("TRACKTOTAL=2"),
        QStringLiteral("CRC32=") + checksumText(l.Checksums[1].crc),
        QStringLiteral("VELKOR_RIP=CRC ") + checksumText(l.Checksums[1].crc)};
    EXPECT_EQ(commentsOf(flac), comments);
    EXPECT_EQ(commentsOf(opus), comments);
    TagLib::MPEG::File mp3(QFile::encodeName(l.OutputPaths[0][1]).constData());
    ASSERT_TRUE(mp3.ID3v1Tag());
    EXPECT_EQ(mp3.ID3v1Tag()->track(), 2u);
    // Every output whole, the WAVE files gone, and the log tells which audio the FLAC holds.
    EXPECT_FALSE(QFileInfo::exists(l.WavePaths[1]));
    const QString log =
        QString::fromUtf8(readFileBytes(QFileInfo(flac).path() + QStringLiteral("/Кино - B.log")));
    EXPECT_TRUE(log.contains(
        flacUnprocessed ? QStringLiteral("FLAC уровень 5, звук как на диске (без обработки)")
                        : QStringLiteral("FLAC уровень 5, обработанный звук")))
        << log.toStdString();
    EXPECT_TRUE(QDir(albumDir()).removeRecursively());
  }
}

namespace {

// The album's sheet made into one disc image: the audio of its files (FLAC, decoded by the flac
// tool) in one .bin, its FILE lines gone and its times counted from the start of the first
// file. libcdio reads that image as it reads the disc the sheet describes.
bool sheetAsImage(const QString& sheetPath, const QString& imageCue) {
  QStringList lines;
  QByteArray bin;
  int64_t offset = 0;  // sectors before the current file
  for (const QString& line : QString::fromUtf8(readFileBytes(sheetPath)).split(u'\n')) {
    const QString item = line.trimmed();
    if (item.startsWith(QStringLiteral("FILE "))) {
      offset = bin.size() / 2352;
      const QString name = item.section(u'"', 1, 1);
      bin += flacPcm(QFileInfo(sheetPath).dir().filePath(name));
      if (bin.size() % 2352) return false;
      if (offset == 0)
        lines << QStringLiteral("FILE \"%1\" BINARY")
                     .arg(QFileInfo(imageCue).completeBaseName() + ".bin");
    } else if (item.startsWith(QStringLiteral("INDEX "))) {
      const QStringList msf = item.section(u' ', 2).split(u':');
      const int64_t at = offset + (msf[0].toInt() * 60 + msf[1].toInt()) * 75 + msf[2].toInt();
      lines << QStringLiteral("    %1 %2").arg(item.section(u' ', 0, 1), msfText(at));
    } else {
      lines << line;
    }
  }
  return writeFileBytes(
             QFileInfo(imageCue).dir().filePath(QFileInfo(imageCue).completeBaseName() + ".bin"),
             bin) &&
         writeFileBytes(imageCue, lines.join(u'\n').toUtf8());
}

}  // namespace

// The cue sheet beside the log describes the disc well enough to rebuild it: read back as an
// image, it gives the source's TOC, catalogue number, ISRCs, flags, pregaps (each appended to
// the track before it; track 1's in the hidden track's file, or as a PREGAP of silence when the
// hidden track is not ripped) and audio; an independent reader (cueprint) reads its texts.
TEST_F(RipRunTest, TheCueSheetRebuildsTheDisc) {
  const auto sound = [](int frames, int level) {
    return makePcm(frames, [level](int f, int ch) {
      return static_cast<int>(level * std::sin(f * (ch ? 0.05 : 0.03)));
    });
  };
  const std::vector<DiscImageTrack> source = {
      {true, sound(44100, 3000), QStringLiteral("RUA0B2600012"), true, false,
       sound(588 * 225, 600)},
      {true, sound(44100, 4000), {}, false, true, sound(588 * 75, 500)},
      {true, sound(44100 / 2, 5000), QStringLiteral("USRC17607839"), false, false,
       sound(588 * 40, 700)}};
  ASSERT_TRUE(disc.make(source, QStringLiteral("4600123456789")));
  fillTrackTable(table, 0);
  for (int r = 0; r < 3; ++r) {
    table.setCell(r, TrackTable::Artist, QStringLiteral("Кино"));
    table.setCell(r, TrackTable::Album, QStringLiteral("Группа \"крови\""));
  }
  table.setCell(1, TrackTable::Artist, QStringLiteral("Гость"));
  tick({1, 2, 3});
  CdToc toc;
  ASSERT_TRUE(CdDrives::at(0)->readToc(toc));
  const DiscDetails details = CdDrives::at(0)->discDetails();
  const QByteArray audio = readFileBytes(QString(disc.cuePath).replace(".cue", ".bin"));
  const struct { bool flac, hidden; } cases[] = {{true, true}, {true, false}, {false, true}};
  for (const auto [flac, hidden] : cases) {
    SCOPED_TRACE(QStringLiteral("flac %1, hidden track %2").arg(flac).arg(hidden).toStdString());
    RunSettings s;
    s.useWav = false;
    s.formats = {true, flac, false};
    s.log = RunLogSettings{};
    s.reading.ripHiddenTrack = hidden;
    const RipLists l = run(s);
    ASSERT_EQ(report.ErrorCount(), 0) << masked(report).join('\n').toStdString();
    const QString folder = QFileInfo(l.OutputPaths[0][0]).path();
    const QString sheet = folder + QStringLiteral("/Кино - Группа _крови_.cue");
    ASSERT_TRUE(QFileInfo::exists(sheet)) << folderEntries(folder).join(' ').toStdString();
    const QString text = QString::fromUtf8(readFileBytes(sheet));
    const QString named =
        !hidden ? QStringLiteral("FILE \"01 - Track 01.flac\" WAVE\n  TRACK 01 AUDIO\n")
        : flac ? QStringLiteral("FILE \"00 - Скрытая дорожка.flac\" WAVE\n  TRACK 01 AUDIO\n")
               : QStringLiteral("FILE \"00 - Скрытая дорожка.mp3\" MP3\n  TRACK 01 AUDIO\n");
    EXPECT_TRUE(text.startsWith(QStringLiteral("CATALOG 4600123456789\nPERFORMER \"Кино\"\n"
                                               "TITLE \"Группа 'крови'\"\n") +
                                named))
        << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("    PREGAP 00:03:00\n")), !hidden);
    // The log names the catalogue number and each track's pause (225, 75 and 40 sectors here).
    const QString log =
        QString::fromUtf8(readFileBytes(folder + QStringLiteral("/Кино - Группа _крови_.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("Номер каталога (MCN): 4600123456789\n")));
    for (const char* pause : {"| 00:03.00\n", "| 00:01.00\n", "| 00:00.40\n"})
      EXPECT_TRUE(log.contains(QLatin1String(pause))) << pause << log.toStdString();
    EXPECT_EQ(toolOutput(QStringLiteral("cueprint"),
                         {QStringLiteral("-d"), QStringLiteral("%P|%T\n"), QStringLiteral("-t"),
                          QStringLiteral("%n|%i|%p|%t\n"), sheet}),
              QStringLiteral("Кино|Группа 'крови'\n1|RUA0B2600012|Кино|Track 01\n"
                             "2||Гость|Track 02\n3|USRC17607839|Кино|Track 03\n")
                  .toUtf8());
    if (flac) {
      const QString image = out.filePath(QStringLiteral("rebuilt.cue"));
      ASSERT_TRUE(sheetAsImage(sheet, image));
      auto rebuilt = openCdioImage(image);
      ASSERT_TRUE(rebuilt);
      CdToc again;
      ASSERT_TRUE(rebuilt->readToc(again));
      ASSERT_EQ(again.tracks.size(), toc.tracks.size());
      for (size_t t = 0; t < toc.tracks.size(); ++t)
        EXPECT_EQ(again.tracks[t].lsn, toc.tracks[t].lsn) << t;
      EXPECT_EQ(again.leadoutLsn, toc.leadoutLsn);
      const DiscDetails d = rebuilt->discDetails();
      EXPECT_EQ(d.catalog, details.catalog);
      ASSERT_EQ(d.tracks.size(), details.tracks.size());
      for (size_t t = 0; t < d.tracks.size(); ++t) {
        EXPECT_EQ(d.tracks[t].isrc, details.tracks[t].isrc) << t;
        EXPECT_EQ(d.tracks[t].preEmphasis, details.tracks[t].preEmphasis) << t;
        EXPECT_EQ(d.tracks[t].copyPermitted, details.tracks[t].copyPermitted) << t;
        EXPECT_EQ(d.tracks[t].pregapSectors, details.tracks[t].pregapSectors) << t;
      }
      // Without the hidden track's file the image holds silence in its place.
      QByteArray expected = audio;
      if (!hidden) expected.replace(0, 225 * 2352, QByteArray(225 * 2352, '\0'));
      QByteArray read(static_cast<qsizetype>(again.leadoutLsn) * 2352, '\0');
      ASSERT_TRUE(rebuilt->readAudio(0, again.leadoutLsn, reinterpret_cast<uint8_t*>(read.data())));
      EXPECT_TRUE(read == expected);
    }
    EXPECT_TRUE(QDir(folder).removeRecursively());
  }
}

// The audio before track 1 is ripped as track 00 with track 1, into every format, tagged as
// track 0 of the album, in the log and playlist; not when the drive's setting turns it off or
// track 1 is not ripped.
TEST_F(RipRunTest, TheHiddenTrackIsRippedAsTrack00WithTrack1) {
  const QByteArray hidden = sinePcm(44100 * 3, 6000);  // 225 sectors
  ASSERT_TRUE(disc.make(
      {{true, sinePcm(44100, 3000), {}, false, false, hidden}, {true, sinePcm(44100, 4000)}}));
  fillTrackTable(table, 0);
  for (int r = 0; r < 2; ++r) {
    table.setCell(r, TrackTable::Artist, QStringLiteral("A"));
    table.setCell(r, TrackTable::Album, QStringLiteral("B"));
  }
  table.setCell(0, TrackTable::Artist, QStringLiteral("Гость"));
  table.setCell(0, TrackTable::AlbumArtist, QStringLiteral("A"));
  const QString file00 = albumDir() + QStringLiteral("/00 - Скрытая дорожка");
  const struct {
    const char* what;
    bool setting;
    std::vector<int> ticked;
    std::vector<int> rows;
  } cases[] = {
      {"on", true, {1, 2}, {kHiddenTrack, 0, 1}},
      {"off", false, {1, 2}, {0, 1}},
      {"track 1 not ripped", true, {2}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int r = 0; r < 2; ++r) table.setChecked(r, false);
    for (const int n : c.ticked) table.setChecked(n - 1, true);
    RunSettings s;
    s.useWav = false;
    s.formats = {true, true, false};
    s.mp3.id3v2 = true;
    s.log = RunLogSettings{};
    s.reading.ripHiddenTrack = c.setting;
    const RipLists l = run(s);
    ASSERT_EQ(report.ErrorCount(), 0) << masked(report).join('\n').toStdString();
    EXPECT_EQ(l.RunRows, c.rows);
    const bool ripped = c.rows.front() == kHiddenTrack;
    EXPECT_EQ(QFileInfo::exists(file00 + QStringLiteral(".mp3")), ripped);
    if (ripped) {
      EXPECT_EQ(l.OutputPaths[1][0], nativePath(file00 + QStringLiteral(".flac")));
      EXPECT_TRUE(flacPcm(l.OutputPaths[1][0]) == hidden);
      const QStringList comments = commentsOf(l.OutputPaths[1][0]);
      for (const char* tag : {"TITLE=Скрытая дорожка", "ARTIST=A", "ALBUM=B", "TRACKNUMBER=0"})
        EXPECT_TRUE(comments.contains(QString::fromUtf8(tag))) << tag;
      TagLib::MPEG::File mp3(QFile::encodeName(l.OutputPaths[0][0]).constData());
      ASSERT_TRUE(mp3.ID3v2Tag());
      const auto& trck = mp3.ID3v2Tag()->frameListMap()["TRCK"];
      ASSERT_FALSE(trck.isEmpty());
      EXPECT_EQ(fromTagLib(trck.front()->toString()), QStringLiteral("0"));
      const QString log =
          QString::fromUtf8(readFileBytes(albumDir() + QStringLiteral("/A - B.log")));
      EXPECT_TRUE(log.contains(QStringLiteral("\nДорожка 00\n  Название: Скрытая дорожка\n")))
          << log.toStdString();
      const QString m3u =
          QString::fromUtf8(readFileBytes(albumDir() + QStringLiteral("/A - B.m3u8")));
      EXPECT_TRUE(m3u.startsWith(
          QStringLiteral("#EXTM3U\n#EXTINF:3,A - Скрытая дорожка\n00 - Скрытая дорожка.mp3\n")))
          << m3u.toStdString();
    }
    EXPECT_TRUE(QDir(albumDir()).removeRecursively());
  }
}

// A track's ISRC reaches every kind of tag (ID3v2 TSRC, Vorbis ISRC, read by TagLib and
// mutagen) and the log; a pre-emphasised track is named in the report and the log.
TEST_F(RipRunTest, TheIsrcIsTaggedAndAPreEmphasisedTrackNamed) {
  ASSERT_TRUE(disc.make({{true, sinePcm(44100, 3000), QStringLiteral("RUA0B2600012"), true},
                         {true, sinePcm(44100, 3000)}}));
  fillTrackTable(table, 0);
  for (int r = 0; r < 2; ++r) {
    table.setCell(r, TrackTable::Artist, QStringLiteral("A"));
    table.setCell(r, TrackTable::Album, QStringLiteral("B"));
  }
  tick({1, 2});
  RunSettings s;
  s.formats = {true, true, true};
  s.mp3.id3v2 = true;
  s.log = RunLogSettings{};
  const RipLists l = run(s);
  ASSERT_EQ(report.ErrorCount(), 0) << masked(report).join('\n').toStdString();
  const QString named = QStringLiteral(
      "Дорожка 01 записана на диске с предыскажениями (pre-emphasis); звук в файлах оставлен как "
      "на диске");
  EXPECT_EQ(report.lines().filter(named).size(), 1) << masked(report).join('\n').toStdString();
  for (int k = 0; k < 2; ++k) {
    const QString isrc = k == 0 ? QStringLiteral("RUA0B2600012") : QString();
    TagLib::MPEG::File mp3(QFile::encodeName(l.OutputPaths[0][k]).constData());
    ASSERT_TRUE(mp3.ID3v2Tag()) << k;
    const auto& frames = mp3.ID3v2Tag()->frameListMap()["TSRC"];
    EXPECT_EQ(frames.isEmpty() ? QString() : fromTagLib(frames.front()->toString()), isrc) << k;
    for (const QString& file : {l.OutputPaths[1][k], l.OutputPaths[2][k]})
      EXPECT_EQ(commentsOf(file).filter(QStringLiteral("ISRC=")),
                isrc.isEmpty() ? QStringList() : QStringList{QStringLiteral("ISRC=") + isrc})
          << file.toStdString();
  }
  const QString log = QString::fromUtf8(readFileBytes(albumDir() + QStringLiteral("/A - B.log")));
  EXPECT_TRUE(
      log.contains(QStringLiteral("  ISRC: RUA0B2600012\n  Предыскажения (pre-emphasis): есть\n")))
      << log.toStdString();
  EXPECT_EQ(log.count(QStringLiteral("ISRC")), 1);
}

// With de-emphasis on, the processing undoes the emphasis of the track the disc flags PRE only:
// a 16 kHz tone loses about 9 dB in the files of processed audio (the WAVE files the MP3 files
// are made from), the other track and the FLAC archive stay as the disc holds them; off, every
// file stays as the disc holds it. The report and the log tell which.
TEST_F(RipRunTest, DeEmphasisUndoesThePreEmphasisOfFlaggedTracksInProcessedFilesOnly) {
  const QByteArray tone = makePcm(44100, [](int f, int) {
    return static_cast<int>(
        std::lround(12000 * std::sin(2 * 3.14159265358979 * 16000 * f / 44100)));
  });
  ASSERT_TRUE(disc.make({{true, tone, {}, true}, {true, tone}}));
  fillTrackTable(table, 0);
  for (int r = 0; r < 2; ++r) {
    table.setCell(r, TrackTable::Artist, QStringLiteral("A"));
    table.setCell(r, TrackTable::Album, QStringLiteral("B"));
  }
  tick({1, 2});
  // The level of the left channel, in dB against the tone's, after the filter has settled.
  const auto levelDb = [&](const QByteArray& pcm) {
    const auto rms = [](const QByteArray& p) {
      const auto* s = reinterpret_cast<const int16_t*>(p.constData());
      double sum = 0;
      int n = 0;
      for (qsizetype i = 2000; i < p.size() / 2; i += 2, ++n) sum += double(s[i]) * s[i];
      return std::sqrt(sum / n);
    };
    return 20 * std::log10(rms(pcm) / rms(tone));
  };
  const auto waveData = [](const QString& path) {
    TWaveFileReader reader(path);
    if (!reader.FindData()) return QByteArray();
    int count = static_cast<int>(reader.DataSize());
    const uint8_t* data = reader.ReadBlock(count);
    return QByteArray(reinterpret_cast<const char*>(data), count);
  };
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    RunSettings s;
    s.wave = {false, false, false, on};
    s.formats = {true, true, false};
    s.mp3.deleteWavs = false;
    s.log = RunLogSettings{};
    const RipLists l = run(s);
    ASSERT_EQ(report.ErrorCount(), 0) << masked(report).join('\n').toStdString();
    const QByteArray first = waveData(l.WavePaths[0]);
    ASSERT_EQ(first.size(), tone.size());
    if (on)
      EXPECT_NEAR(levelDb(first), -9.0, 0.3);
    else
      EXPECT_TRUE(first == tone);
    EXPECT_TRUE(waveData(l.WavePaths[1]) == tone);
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(flacPcm(l.OutputPaths[1][k]) == tone) << k;
    const QString told =
        on ? QStringLiteral(
                 "Дорожка 01 записана на диске с предыскажениями (pre-emphasis); в "
                 "файлах обработанного звука они сняты")
           : QStringLiteral(
                 "Дорожка 01 записана на диске с предыскажениями (pre-emphasis); "
                 "звук в файлах оставлен как на диске");
    EXPECT_EQ(report.lines().filter(told).size(), 1) << masked(report).join('\n').toStdString();
    const QString log = QString::fromUtf8(readFileBytes(albumDir() + QStringLiteral("/A - B.log")));
    EXPECT_EQ(log.contains(QStringLiteral("  Предыскажения (pre-emphasis): есть, сняты в файлах "
                                          "обработанного звука\n")),
              on);
    EXPECT_EQ(log.contains(QStringLiteral(
                  "  предыскажения (pre-emphasis) снимаются с дорожек, помеченных PRE\n")),
              on);
    EXPECT_TRUE(QDir(albumDir()).removeRecursively());
  }
}

TEST_F(RipRunTest, WorkAheadLeavesTheFilesAndReportOfPhasesOneAfterAnother) {
  makeDisc(4, 2);
  tick({1, 2, 3, 4});
  RunSettings s;
  s.mp3.id3v1 = s.mp3.id3v2 = true;
  s.mp3.deleteWavs = false;  // the processed WAVE files are compared too
  sequential = true;
  const Outcome one = runAndTake(s);
  ASSERT_EQ(one.files.size(), 8u);
  sequential = false;
  for (int threads : {1, 2, 4}) {
    s.mp3.threads = threads;
    const Outcome ahead = runAndTake(s);
    EXPECT_EQ(ahead.report, one.report) << threads;
    EXPECT_TRUE(ahead.files == one.files) << threads;
  }
}

TEST_F(RipRunTest, ACancelWhileWorkAheadIsInFlightLeavesWhatPhasesOneAfterAnotherLeave) {
  makeDisc(4, 3);
  tick({1, 2, 3, 4});
  for (const RipView::Stage stage : {RipView::Capture, RipView::Processing, RipView::Compression}) {
    SCOPED_TRACE(stage);
    // Stopped as the second file of the stage makes progress.
    setUp = [stage](HeadlessRipView& ui) {
      ui.onProgress = [&ui, stage](RipView::Stage s, int percent, int done, int) {
        if (s == stage && done == 1 && percent > 0) ui.stopRequested = true;
      };
    };
    sequential = true;
    const Outcome one = runAndTake({});
    ASSERT_EQ(one.report.last(), QStringLiteral("T ПРЕРВАНО"));
    sequential = false;
    const Outcome ahead = runAndTake({});
    EXPECT_EQ(ahead.report, one.report);
    QStringList left, expected;
    for (const auto& [name, bytes] : ahead.files) left << name;
    for (const auto& [name, bytes] : one.files) expected << name;
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(ahead.files == one.files);
  }
}

namespace {

TEST_F(RipRunTest, AStopThatKeepsWholeFilesPublishesThemTaggedWithTheLog) {
  makeDisc(3);
  tick({1, 2, 3});
  RunSettings s;
  s.log = RunLogSettings{};
  s.stopKeepsWholeFiles = true;
  // Stopped as the third track's capture begins, once the workers have compressed the first
  // two ahead (they need a moment; the capture of an image does not wait for them).
  setUp = [this](HeadlessRipView& ui) {
    ui.onProgress = [this, &ui](RipView::Stage stage, int, int done, int) {
      if (stage != RipView::Capture || done != 2 || ui.stopRequested) return;
      // Whole once both part files have stopped growing.
      QList<qint64> sizes;
      for (int wait = 0; wait < 500; ++wait) {
        QList<qint64> now;
        for (const QFileInfo& f :
             QDir(albumDir())
                 .entryInfoList({QStringLiteral(".velkor-*.part")}, QDir::Files | QDir::Hidden))
          now << f.size();
        if (now.size() == 2 && now == sizes && now[0] > 0 && now[1] > 0) break;
        sizes = now;
        QThread::msleep(100);
      }
      ui.stopRequested = true;
    };
  };
  const RipLists l = run(s);
  const QStringList lines = masked(report);
  EXPECT_EQ(lines.last(), QStringLiteral("T ПРЕРВАНО"));
  for (int k : {0, 1}) {
    const QString& mp3 = l.OutputPaths[0][k];
    EXPECT_TRUE(decodeMp3(mp3).ok) << mp3.toStdString();
    EXPECT_TRUE(readFileBytes(mp3).right(128).startsWith("TAG")) << "tagged: " << mp3.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(l.OutputPaths[0][2]));
  const QString log = QString::fromUtf8(readFileBytes(albumDir() + "/A - B.log"));
  EXPECT_EQ(log.count(QStringLiteral("  Итог: записана без ошибок")), 2) << log.toStdString();
  EXPECT_EQ(QString::fromUtf8(readFileBytes(albumDir() + "/A - B.m3u8")).count(u'\n'), 5);
}

TEST_F(RipRunTest, AFullDiskIsToldInWordsAndNoFileTakesItsNameUntagged) {
  makeDisc(2);
  tick({1, 2});
  RunSettings s;
  s.mp3.id3v1 = s.mp3.id3v2 = true;
  sequential = true;  // nothing compressed before the disk fills
  const struct {
    const char* fillsAt;  // the report line after which the disk is full
    bool partFull;        // no room beyond the MP3 part files as they are then
    const char* error;
  } cases[] = {
      {"СЖАТИЕ ДАННЫХ", false, "Невозможно записать файл %1: файл больше, чем позволяет система"},
      {"ЗАПИСЬ ID3", true,
       "Ошибка: невозможна запись ID3v1 в \"%1\": файл больше, чем позволяет система"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fillsAt);
    std::optional<FileSizeLimit> full;
    const QMetaObject::Connection watch =
        QObject::connect(&report, &FinalReport::lineAdded, [&](const QString& line) {
          if (!line.endsWith(QString::fromUtf8(c.fillsAt))) return;
          qint64 largest = 0;
          for (const QFileInfo& f : QDir(albumDir()).entryInfoList(QDir::Files | QDir::Hidden))
            largest = std::max(largest, f.size());
          full.emplace(c.partFull ? static_cast<rlim_t>(largest) : 2000);
        });
    const RipLists l = run(s);
    full.reset();
    QObject::disconnect(watch);
    const QStringList lines = masked(report);
    for (int k : {0, 1}) {
      const QString& mp3 = l.OutputPaths[0][k];
      EXPECT_TRUE(lines.contains("T Ошибка: " + QString::fromUtf8(c.error).arg(mp3)))
          << lines.join('\n').toStdString();
      EXPECT_TRUE(lines.contains("    Файл не сохранён: " + mp3));
      EXPECT_FALSE(QFileInfo::exists(mp3)) << "published without its tags";
      // The only copy of the track stays, and the report says why.
      EXPECT_TRUE(QFileInfo::exists(l.WavePaths[k]));
      EXPECT_TRUE(lines.contains("T Оставлен файл " + l.WavePaths[k] +
                                 ": не все его сжатые файлы записаны"));
    }
    EXPECT_TRUE(QDir(albumDir()).removeRecursively());
  }
}

}  // namespace

namespace {

// A drive that reads one sector of track 2 otherwise on its first read, or on every read: auto
// reads again the track the database does not know, always every track, off none; the WAVE
// file ends with the read two reads agree on, and a track no two reads of agree is an error.
TEST_F(RipRunTest, TracksTheDatabaseCannotVouchForAreReadAgainUntilTwoReadsAgree) {
  AccurateRipServer server;
  if (!server.start()) GTEST_SKIP() << "the loopback server does not start";
  constexpr int kSectors = 60;
  const QByteArray pcm = sinePcm(588 * kSectors * 3, 6000);
  const auto trackPcm = [&](int t) {
    return pcm.mid(qsizetype{t} * kSectors * 2352, kSectors * 2352);
  };
  const struct {
    SecureMode mode;
    int garbled;  // reads of the sector that come otherwise; -1 every one
    std::vector<int> reads;
    const char* line;  // the report line of track 2's reads, or its error
    // Track 2's read quality in tenths of a percent: of its sector reads, those that were not
    // the one garbled sector of a read other than the kept one.
    int quality;
  } cases[] = {
      {SecureMode::Auto, 1, {1, 3, 1}, "T Дорожка 02: совпали чтения: 2 из 3", 994},  // 179/180
      {SecureMode::Always, 1, {2, 3, 2}, "T Дорожка 02: совпали чтения: 2 из 3", 994},
      {SecureMode::Off, 1, {1, 1, 1}, nullptr, 1000},  // one read: nothing to compare
      {SecureMode::Auto,
       -1,
       {1, 5, 1},
       "T Ошибка: Дорожка 02: ни одно из 5 чтений не совпало с другим, различаются байты "
       "23620–23620",
       986},  // 296/300: the first read kept, four reads differ from it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(secureModeName(c.mode).toStdString() + " " + std::to_string(c.garbled));
    auto drive = std::make_shared<ScriptedDrive>();
    drive->insertDisc({kSectors, kSectors, kSectors});
    drive->pcm = pcm;
    drive->garbleSector(kSectors + 10, c.garbled);  // byte 10 × 2352 + 100 of track 2
    CdDrives::set({drive});
    table = TrackRows();
    fillTrackTable(table, 0);
    for (int r = 0; r < 3; ++r) {
      table.setCell(r, TrackTable::Artist, QStringLiteral("A"));
      table.setCell(r, TrackTable::Album, QStringLiteral("B"));
    }
    tick({1, 2, 3});
    AccurateRipDiscId id;
    ASSERT_TRUE(accurateRipDiscIdFromText(BASS_CD_GetID(0, BASS_CDID_ACCURATERIP), id));
    // Tracks 1 and 3 confirmed; track 2 an empty slot.
    server.serve(id, databaseBlock(id, {{5, sumsOf(trackPcm(0), true, false).v2},
                                        {0, 0},
                                        {5, sumsOf(trackPcm(2), false, true).v2}}));
    RunSettings s;
    s.useWav = s.useMp3 = false;
    s.accurateRip = AccurateRipCheck{{true, server.url()}, {}, {}};
    s.reading.security.mode = c.mode;
    s.log = RunLogSettings{};
    const RipLists l = run(s);
    const QStringList lines = masked(report);
    std::vector<int> reads;
    for (const SecureReads& r : l.Secure) reads.push_back(r.reads);
    EXPECT_EQ(reads, c.reads) << lines.join('\n').toStdString();
    if (c.line) {
      EXPECT_TRUE(lines.contains(QString::fromUtf8(c.line))) << lines.join('\n').toStdString();
    }
    std::vector<int> quality;
    for (const ReadQuality& q : l.Quality) quality.push_back(q.permille());
    EXPECT_EQ(quality, std::vector<int>({1000, c.quality, 1000}));
    const QString qualityLine = QStringLiteral("T Дорожка 02: качество чтения %1\u00a0%")
                                    .arg(installedLocale().toString(c.quality / 10.0, 'f', 1));
    EXPECT_EQ(lines.contains(qualityLine), c.quality < 1000) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("Дорожка 01: качество")).isEmpty()) << "a clean read";
    const bool agreed = c.garbled >= 0 && c.mode != SecureMode::Off;
    EXPECT_EQ(readFileBytes(l.WavePaths[1]).right(kSectors * 2352) == trackPcm(1), agreed);
    EXPECT_EQ(report.ErrorCount(), c.garbled < 0 ? 1 : 0);
    const QString log =
        QString::fromUtf8(readFileBytes(albumDir() + QStringLiteral("/WAV/A - B.log")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("Повторное чтение: %1, до 3 чтений сверх двух при расхождении")
                         .arg(secureModeName(c.mode))));
    const QString track2 = c.garbled < 0
                               ? QStringLiteral(
                                     "  Ни одно из 5 чтений не совпало с другим, "
                                     "различаются байты 23620–23620\n")
                               : QStringLiteral("  CRC проверки: %1\n  Совпали чтения: 2 из 3\n")
                                     .arg(checksumText(sumsOf(trackPcm(1), false, false).crc));
    EXPECT_EQ(log.contains(track2), c.mode != SecureMode::Off) << log.toStdString();
    EXPECT_TRUE(log.contains(
        QStringLiteral("  Качество чтения: %1\u00a0%\n").arg(c.quality / 10.0, 0, 'f', 1)));
    EXPECT_EQ(log.count(QStringLiteral("  Качество чтения: 100.0\u00a0%\n")),
              c.quality < 1000 ? 2 : 3)
        << "every track";
    EXPECT_TRUE(QDir(albumDir()).removeRecursively());
  }
}

}  // namespace
