#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "cd/CueSheet.h"
#include "cd/DiscImage.h"
#include "support/ScriptedDrive.h"
#include "support/TestFiles.h"

namespace {

TEST(CdToc, QueryTextOfAKnownDisc) {
  // A real 13-track disc whose freedb id is known.
  const int32_t offsets[] = {150,    15239,  29625,  45763,  61420,  75862, 91642,
                             108918, 123698, 139895, 153589, 169239, 188495};
  CdToc toc;
  for (int32_t o : offsets) toc.tracks.push_back({o - 150, true});
  toc.leadoutLsn = 2734 * 75 - 150;
  EXPECT_EQ(toc.cddbQuery(),
            QStringLiteral("940aac0d 13 150 15239 29625 45763 61420 75862 91642 108918 123698 "
                           "139895 153589 169239 188495 2734"));
}

TEST(CdToc, ALeadOutBeyondWhatADiscHoldsIsInvalid) {
  CdToc toc;
  toc.tracks = {{0, true}};
  toc.leadoutLsn = kCdMaxLsn;
  EXPECT_TRUE(toc.valid());
  EXPECT_LT(int64_t{toc.trackSectors(0)} * kCdSectorBytes, int64_t{1} << 31);
  toc.leadoutLsn = kCdMaxLsn + 1;
  EXPECT_FALSE(toc.valid());
}

TEST(CdImage, ReadsGiveBackThePcmWrittenAndDataTracksHaveNoLength) {
  const QByteArray one = sinePcm(44100 * 2 + 123, 20000);  // not a whole number of sectors
  const QByteArray three = sinePcm(588 * 10, 3000);
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, one}, {false, QByteArray(2352 * 5, 'D')}, {true, three}}));

  ASSERT_EQ(BASS_CD_GetTracks(0), 3);
  EXPECT_TRUE(BASS_CD_IsReady(0));
  EXPECT_FALSE(BASS_CD_DoorIsOpen(0));
  const int32_t sectors1 = (one.size() + 2351) / 2352;
  EXPECT_EQ(BASS_CD_GetTrackLength(0, 0), sectors1 * 2352);
  EXPECT_EQ(BASS_CD_GetTrackLength(0, 1), -1);
  EXPECT_EQ(BASS_CD_GetTrackLength(0, 2), three.size());
  EXPECT_EQ(BASS_CD_GetID(0, BASS_CDID_CDDB).section(QLatin1Char(' '), 1, 4),
            QStringLiteral("3 150 %1 %2").arg(150 + sectors1).arg(155 + sectors1));
  EXPECT_TRUE(BASS_CD_GetDriveDescription(0).contains(QStringLiteral("disc.cue")));

  // Odd block sizes cross sector boundaries; the bytes must come back unchanged.
  HSTREAM h = BASS_CD_StreamCreate(0, 0, BASS_STREAM_DECODE);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(BASS_StreamGetLength(h), static_cast<QWORD>(sectors1) * 2352);
  QByteArray got;
  char buf[100000];
  for (int32_t n; (n = BASS_ChannelGetData(h, buf, got.isEmpty() ? 1001 : sizeof buf)) > 0;)
    got.append(buf, n);
  EXPECT_EQ(got.left(one.size()), one);
  EXPECT_EQ(got.size(), sectors1 * 2352);
  EXPECT_EQ(got.mid(one.size()), QByteArray(got.size() - one.size(), '\0'));
  EXPECT_EQ(BASS_ChannelGetData(h, buf, 10), 0);
  EXPECT_TRUE(BASS_StreamFree(h));
  EXPECT_EQ(BASS_ChannelGetData(h, buf, 10), -1);

  EXPECT_EQ(BASS_CD_StreamCreate(0, 1, BASS_STREAM_DECODE), 0u) << "data track";
  EXPECT_EQ(BASS_CD_StreamCreate(0, 3, BASS_STREAM_DECODE), 0u) << "past the last track";
}

TEST(CdLayer, NoDriveAndDeadHandlesAnswerNone) {
  CdDrives::set({});
  for (int drive : {-1, 0, 7}) {
    EXPECT_TRUE(BASS_CD_GetDriveDescription(drive).isNull());
    EXPECT_EQ(BASS_CD_IsReady(drive), 0u);
    EXPECT_EQ(BASS_CD_DoorIsOpen(drive), 0u);
    EXPECT_EQ(BASS_CD_GetTracks(drive), -1);
    EXPECT_EQ(BASS_CD_GetTrackLength(drive, 0), -1);
    EXPECT_TRUE(BASS_CD_GetID(drive, BASS_CDID_CDDB).isEmpty());
    BASS_CD_INFO info;
    EXPECT_FALSE(BASS_CD_GetInfo(drive, &info));
    EXPECT_EQ(BASS_CD_StreamCreate(drive, 0, BASS_STREAM_DECODE), 0u);
  }
  char buf[16];
  for (DWORD h : {0u, 12345u}) {
    EXPECT_FALSE(BASS_StreamFree(h));
    EXPECT_EQ(BASS_StreamGetLength(h), 0u);
    EXPECT_EQ(BASS_ChannelGetData(h, buf, sizeof buf), -1);
    EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_STOPPED);
  }
}

TEST(CdLayer, ReadErrorIsReportedAfterWhatWasRead) {
  auto drive = std::make_shared<ScriptedDrive>();
  drive->insertDisc({100});
  drive->pcm = sinePcm(588 * 100, 1000);
  drive->failReadsFrom(40);
  CdDrives::set({drive});
  HSTREAM h = BASS_CD_StreamCreate(0, 0, BASS_STREAM_DECODE);
  ASSERT_NE(h, 0u);
  std::vector<char> buf(2352 * 30);
  EXPECT_EQ(BASS_ChannelGetData(h, buf.data(), buf.size()), 2352 * 30);
  EXPECT_EQ(BASS_ChannelGetData(h, buf.data(), buf.size()), -1);
  BASS_StreamFree(h);
}

// The catalogue number, ISRCs, flags and pregaps an image carries reach the disc's details;
// a pregap with audio lies before its track's start, on track 1 from LSN 0 (a hidden track).
TEST(CdImage, TheDiscsDetailsComeFromTheSheet) {
  const QByteArray hidden = sinePcm(44100 * 3, 8000);
  const QByteArray gap = sinePcm(588 * 75, 500);  // one second
  TestDisc disc;
  ASSERT_TRUE(disc.make(
      {{true, sinePcm(588 * 20, 9000), QStringLiteral("RUA0B2600012"), true, false, hidden},
       {true, sinePcm(588 * 30, 9000), {}, false, true, gap},
       {false, QByteArray(2352 * 5, 'D')},
       {true, sinePcm(588 * 10, 9000), QStringLiteral("USRC17607839")}},
      QStringLiteral("4600123456789")));
  const DiscDetails d = BASS_CD_GetDiscDetails(0);
  EXPECT_EQ(d.catalog, QStringLiteral("4600123456789"));
  ASSERT_EQ(d.tracks.size(), 4u);
  const struct {
    const char* isrc;
    bool pre, dcp;
    int32_t pregap;
  } want[] = {{"RUA0B2600012", true, false, 225},
              {"", false, true, 75},
              {"", false, false, 0},
              {"USRC17607839", false, false, 0}};
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(d.tracks[t].isrc, QString::fromLatin1(want[t].isrc)) << t;
    EXPECT_EQ(d.tracks[t].preEmphasis, want[t].pre) << t;
    EXPECT_EQ(d.tracks[t].copyPermitted, want[t].dcp) << t;
    EXPECT_EQ(d.tracks[t].pregapSectors, want[t].pregap) << t;
  }
  // The gap before track 2 belongs to track 1's length; the hidden track to none.
  EXPECT_EQ(BASS_CD_GetTrackLength(0, 0), (20 + 75) * 2352);
  CdToc toc;
  ASSERT_TRUE(CdDrives::at(0)->readToc(toc));
  EXPECT_EQ(toc.tracks[0].lsn, 225);
  QByteArray read(225 * 2352, '\0');
  ASSERT_TRUE(CdDrives::at(0)->readAudio(0, 225, reinterpret_cast<uint8_t*>(read.data())));
  EXPECT_EQ(read, hidden);
}

// A sheet's PREGAP is silence the data file does not hold: as on the disc a drive would read,
// it lies before its track (before the track's INDEX 00 part of the file, when it has one),
// counts in the track's pregap, and moves every position after it on by its length.
TEST(CdImage, APregapLineIsSilenceBeforeItsTrackThatMovesWhatFollows) {
  QTemporaryDir dir;
  // 100 sectors: track 1 of 50 (bytes 1), track 2's INDEX 00 part of 10 (bytes 2), its own 40
  // (bytes 3).
  const QByteArray bin =
      QByteArray(50 * 2352, 1) + QByteArray(10 * 2352, 2) + QByteArray(40 * 2352, 3);
  ASSERT_TRUE(writeFileBytes(dir.filePath(QStringLiteral("pregaps.bin")), bin));
  const QString cue = dir.filePath(QStringLiteral("pregaps.cue"));
  ASSERT_TRUE(writeFileBytes(cue,
                             "FILE \"pregaps.bin\" BINARY\n"
                             "  TRACK 01 AUDIO\n"
                             "    PREGAP 00:02:00\n"
                             "    INDEX 01 00:00:00\n"
                             "  TRACK 02 AUDIO\n"
                             "    PREGAP 00:00:30\n"
                             "    INDEX 00 00:00:50\n"
                             "    INDEX 01 00:00:60\n"));
  const auto image = openCdioImage(cue);
  ASSERT_TRUE(image);
  CdToc toc;
  ASSERT_TRUE(image->readToc(toc));
  ASSERT_EQ(toc.tracks.size(), 2u);
  EXPECT_EQ(toc.tracks[0].lsn, 150);
  EXPECT_EQ(toc.tracks[1].lsn, 150 + 50 + 30 + 10);
  EXPECT_EQ(toc.leadoutLsn, 100 + 150 + 30);
  const DiscDetails d = image->discDetails();
  ASSERT_EQ(d.tracks.size(), 2u);
  EXPECT_EQ(d.tracks[0].pregapSectors, 150);
  EXPECT_EQ(d.tracks[1].pregapSectors, 30 + 10);
  const QByteArray disc = QByteArray(150 * 2352, 0) + bin.left(50 * 2352) +
                          QByteArray(30 * 2352, 0) + bin.mid(50 * 2352);
  QByteArray read(disc.size(), 'x');
  ASSERT_TRUE(image->readAudio(0, 280, reinterpret_cast<uint8_t*>(read.data())));
  EXPECT_TRUE(read == disc);
  // A read that starts inside a gap and ends in the file.
  QByteArray part(20 * 2352, 'x');
  ASSERT_TRUE(image->readAudio(220, 20, reinterpret_cast<uint8_t*>(part.data())));
  EXPECT_TRUE(part == disc.mid(220 * 2352, 20 * 2352));
}

// A pregap of track 1 is a hidden track when it lasts longer than 2 seconds and holds any
// sound: one sample at its very end is enough, digital silence never is.
TEST(CdImage, AHiddenTrackIsALongPregapOfTrack1ThatIsNotSilence) {
  QByteArray silenceThenClick(2352 * 300, '\0');
  silenceThenClick[silenceThenClick.size() - 1] = 1;
  const struct {
    const char* what;
    QByteArray pregap;
    int32_t bytes;
  } cases[] = {
      {"three seconds of sound", sinePcm(44100 * 3, 8000), 225 * 2352},
      {"silence ending in one sample", silenceThenClick, 300 * 2352},
      {"three seconds of digital silence", QByteArray(2352 * 225, '\0'), 0},
      {"two seconds of sound", sinePcm(44100 * 2, 8000), 0},
      {"no pregap", {}, 0},
  };
  for (const auto& c : cases) {
    TestDisc disc;
    ASSERT_TRUE(disc.make({{true, sinePcm(588 * 20, 9000), {}, false, false, c.pregap},
                           {true, sinePcm(588 * 20, 9000)}}));
    EXPECT_EQ(BASS_CD_GetHiddenTrackLength(0), c.bytes) << c.what;
  }
  EXPECT_EQ(BASS_CD_GetHiddenTrackLength(1), 0) << "no such drive";
}

// Codes that are not well formed, and the catalogue number of zeros a disc without one gives,
// are left out rather than written into tags and sheets.
TEST(CdImage, MalformedCodesAreLeftOut) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(588 * 10, 100)}, {true, sinePcm(588 * 10, 100)}}));
  QByteArray sheet = "CATALOG 0000000000000\n" + readFileBytes(disc.cuePath);
  sheet.replace("TRACK 01 AUDIO\n", "TRACK 01 AUDIO\n    ISRC US-RC1-76-07839\n");
  sheet.replace("TRACK 02 AUDIO\n", "TRACK 02 AUDIO\n    ISRC usrc17607839\n");
  ASSERT_TRUE(writeFileBytes(disc.cuePath, sheet));
  auto drive = openCdioImage(disc.cuePath);
  ASSERT_TRUE(drive);
  const DiscDetails d = drive->discDetails();
  EXPECT_EQ(d.catalog, QString());
  ASSERT_EQ(d.tracks.size(), 2u);
  EXPECT_EQ(d.tracks[0].isrc, QString());
  EXPECT_EQ(d.tracks[1].isrc, QString());
}

TEST(CdImage, BrokenImagesAreRefusedOrOfferNoDisc) {
  QTemporaryDir dir;
  // A cue whose bin is missing, and one that makes no sense.
  ASSERT_TRUE(
      writeFileBytes(dir.filePath(QStringLiteral("lost.cue")),
                     "FILE \"lost.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"));
  ASSERT_TRUE(writeFileBytes(dir.filePath(QStringLiteral("junk.cue")), "hello\x01\x02 world\n"));
  EXPECT_EQ(openCdioImage(dir.filePath(QStringLiteral("lost.cue"))), nullptr);
  auto junk = openCdioImage(dir.filePath(QStringLiteral("junk.cue")));
  if (junk) {
    EXPECT_FALSE(junk->isReady());
  }

  // A FIFO as the sheet or as its bin would block libcdio's open for ever: refused at once.
  const QString fifoCue = dir.filePath(QStringLiteral("fifo.cue"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifoCue).constData(), 0600), 0);
  EXPECT_EQ(openCdioImage(fifoCue), nullptr);
  ASSERT_TRUE(
      writeFileBytes(dir.filePath(QStringLiteral("piped.cue")),
                     "FILE \"piped.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"));
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("piped.bin"))).constData(), 0600),
            0);
  EXPECT_EQ(openCdioImage(dir.filePath(QStringLiteral("piped.cue"))), nullptr);

  // A track longer than a disc can hold (over 2^31 bytes, which a 32-bit length cannot
  // carry): a sparse bin costs no disk. The image offers no disc rather than a wrong length.
  ASSERT_TRUE(
      writeFileBytes(dir.filePath(QStringLiteral("long.cue")),
                     "FILE \"long.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"));
  QFile longBin(dir.filePath(QStringLiteral("long.bin")));
  ASSERT_TRUE(longBin.open(QIODevice::WriteOnly));
  ASSERT_TRUE(longBin.resize((int64_t{1} << 31) + 2352 * 75));
  longBin.close();
  auto tooLong = openCdioImage(dir.filePath(QStringLiteral("long.cue")));
  if (tooLong) {
    EXPECT_FALSE(tooLong->isReady());
  }

  // A bin cut short before the second track starts.
  const QString cue = dir.filePath(QStringLiteral("cut.cue"));
  ASSERT_TRUE(
      writeDiscImage(cue, {{true, sinePcm(588 * 10, 100)}, {true, sinePcm(588 * 10, 100)}}));
  QFile bin(dir.filePath(QStringLiteral("cut.bin")));
  ASSERT_TRUE(bin.resize(2352 * 4));
  auto cut = openCdioImage(cue);
  if (cut) {
    CdToc toc;
    if (cut->isReady() && cut->readToc(toc)) {
      EXPECT_TRUE(toc.valid());
    }
  }
}

// Real rips name their data file freely: "Album.cue" beside "Album (Disc 1).bin" or
// "CDImage.bin". The sheet's one FILE line is the file read, from the sheet's folder only.
TEST(CdImage, ASheetOpensTheBinItNamesInItsFolder) {
  QTemporaryDir dir;
  // Two tracks of 10 sectors, as a ripper wrote them, CD-Text and all.
  ASSERT_TRUE(writeDiscImage(dir.filePath("made.cue"),
                             {{true, sinePcm(588 * 10, 100)}, {true, sinePcm(588 * 10, 300)}}));
  ASSERT_TRUE(QFile::rename(dir.filePath("made.bin"), dir.filePath("Album (Disc 1).bin")));
  const QString cue = dir.filePath("Album.cue");
  ASSERT_TRUE(writeFileBytes(cue,
                             "REM GENRE Rock\r\nREM DATE 1988\r\nPERFORMER \"Кино\"\r\n"
                             "TITLE \"Группа крови\"\r\nFILE \"Album (Disc 1).bin\" BINARY\r\n"
                             "  TRACK 01 AUDIO\r\n    TITLE \"Группа крови\"\r\n"
                             "    INDEX 01 00:00:00\r\n  TRACK 02 AUDIO\r\n"
                             "    INDEX 01 00:00:10\r\n"));
  auto drive = openCdioImage(cue);
  ASSERT_NE(drive, nullptr);
  ASSERT_TRUE(drive->isReady());
  CdToc toc;
  ASSERT_TRUE(drive->readToc(toc));
  ASSERT_EQ(toc.tracks.size(), 2u);
  EXPECT_EQ(toc.leadoutLsn, 20);
  EXPECT_EQ(drive->cdText().performer, QStringLiteral("Кино"));
  EXPECT_EQ(drive->description(), QStringLiteral("Образ диска Album.cue"));
  std::vector<uint8_t> sector(2352);
  ASSERT_TRUE(drive->readAudio(10, 1, sector.data()));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(sector.data()), 2352),
            sinePcm(588 * 10, 300).left(2352));
}

// An image copied into a "discs" folder is written over seconds: it is listed once its files
// have stayed as they are for two seconds, and one changed later is opened again.
TEST(CdImage, FolderImagesAreListedWhenTheirFilesHaveSettled) {
  QTemporaryDir discs;
  CdDrives::set({});
  CdDrives::setImageFolders({discs.path()});
  const QString cue = discs.filePath("disc.cue");
  const QString bin = discs.filePath("disc.bin");
  // The files left alone for a while, and a look at them as the tick takes it.
  const auto age = [&] {
    for (const QString& file : {cue, bin}) ASSERT_TRUE(setModifiedIn(file, -10));
    CdDrives::refreshImages();
  };
  const auto tracks = [] { return BASS_CD_GetTracks(0); };
  const DiscImageBytes two =
      discImageBytes("disc.cue", {{true, sinePcm(588 * 50, 100)}, {true, sinePcm(588 * 40, 300)}});
  ASSERT_FALSE(two.bin.isEmpty());

  // 90 % of the data file there, the last track cut short: not listed, nor when it is whole
  // but was still written at the last look.
  ASSERT_TRUE(writeFileBytes(cue, two.cue));
  ASSERT_TRUE(writeFileBytes(bin, two.bin.left(two.bin.size() * 9 / 10)));
  CdDrives::refreshImages();
  EXPECT_EQ(CdDrives::count(), 0);
  QFile appended(bin);
  ASSERT_TRUE(appended.open(QIODevice::Append));
  appended.write(two.bin.mid(two.bin.size() * 9 / 10));
  appended.close();
  CdDrives::refreshImages();
  EXPECT_EQ(CdDrives::count(), 0);
  age();
  EXPECT_TRUE(CdDrives::refreshImages());
  ASSERT_EQ(CdDrives::count(), 1);
  EXPECT_EQ(CdDrives::folderImage(0), QFileInfo(cue).absoluteFilePath());
  EXPECT_EQ(BASS_CD_GetTrackLength(0, 1), 40 * 2352);

  // Written over in place with three tracks: listed as it was until the files settle.
  const std::shared_ptr<CdDrive> first = CdDrives::at(0);
  const DiscImageBytes three = discImageBytes("disc.cue", {{true, sinePcm(588 * 50, 100)},
                                                           {true, sinePcm(588 * 40, 300)},
                                                           {true, sinePcm(588 * 30, 500)}});
  ASSERT_TRUE(writeFileBytes(cue, three.cue));
  ASSERT_TRUE(writeFileBytes(bin, three.bin));
  EXPECT_FALSE(CdDrives::refreshImages());
  EXPECT_EQ(CdDrives::at(0), first);
  EXPECT_EQ(tracks(), 2);
  age();
  EXPECT_TRUE(CdDrives::refreshImages());
  EXPECT_NE(CdDrives::at(0), first);
  EXPECT_EQ(tracks(), 3);

  // A file stamped ahead of our clock settles once it has been seen unchanged that long.
  const std::shared_ptr<CdDrive> second = CdDrives::at(0);
  ASSERT_TRUE(setModifiedIn(bin, 3600));
  CdDrives::refreshImages();
  CdDrives::refreshImages();
  EXPECT_EQ(CdDrives::at(0), second);
  QThread::msleep(2100);
  CdDrives::refreshImages();
  EXPECT_NE(CdDrives::at(0), second);
  EXPECT_EQ(tracks(), 3);

  // A sheet taken away is dropped at once.
  ASSERT_TRUE(QFile::remove(cue));
  EXPECT_TRUE(CdDrives::refreshImages());
  EXPECT_EQ(CdDrives::count(), 0);
  CdDrives::setImageFolders({});
}

TEST(CueSheet, WhatCannotBeOpenedIsToldPlainly) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir("sub");
  QTemporaryDir elsewhere;
  ASSERT_TRUE(writeFileBytes(dir.filePath("sub/CDImage.bin"), QByteArray(2352, '\0')));
  ASSERT_TRUE(writeFileBytes(elsewhere.filePath("CDImage.bin"), QByteArray(2352, '\0')));
  ASSERT_TRUE(QFile::link(elsewhere.filePath("CDImage.bin"), dir.filePath("out.bin")));
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("fifo.bin")).constData(), 0600), 0);
  const QByteArray track = "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
  const struct {
    const char* name;
    QByteArray sheet;
    const char* fault;  // %1 the sheet's path
  } cases[] = {
      {"a subfolder", "FILE sub/CDImage.bin BINARY\n" + track, ""},
      {"no FILE line", track, "образ диска %1: лист не называет файл образа (нет строки FILE)"},
      {"a per-track rip",
       "FILE \"01 - Раз.wav\" WAVE\n" + track + "FILE \"02 - Два.wav\" WAVE\n" + track,
       "образ диска %1: лист называет 2 файла, а открывается только образ из одного файла "
       "BINARY"},
      {"one WAVE file", "FILE \"Album.wav\" WAVE\n" + track,
       "образ диска %1: лист называет файл Album.wav типа WAVE, а открывается только образ из "
       "одного файла BINARY"},
      {"..", "FILE \"../CDImage.bin\" BINARY\n" + track,
       "образ диска %1: файл ../CDImage.bin лежит не в папке листа"},
      {"a Windows path", "FILE \"C:\\Rips\\CDImage.bin\" BINARY\n" + track,
       "образ диска %1: файл C:\\Rips\\CDImage.bin лежит не в папке листа"},
      {"a link leading out", "FILE out.bin BINARY\n" + track,
       "образ диска %1: файл out.bin лежит не в папке листа"},
      {"missing", "FILE \"Album (Disc 1).bin\" BINARY\n" + track,
       "образ диска %1: файла Album (Disc 1).bin нет в папке листа"},
  };
  const QString cue = dir.filePath("Album.cue");
  for (const auto& c : cases) {
    ASSERT_TRUE(writeFileBytes(cue, c.sheet));
    const CueImageFile f = cueImageFile(cue);
    EXPECT_EQ(f.fault, *c.fault ? QString::fromUtf8(c.fault).arg(cue) : QString()) << c.name;
    EXPECT_EQ(f.path.isEmpty(), !f.fault.isEmpty()) << c.name;
  }
  // An absolute path, even to a file that is there.
  ASSERT_TRUE(writeFileBytes(cue, "FILE \"" + QFile::encodeName(elsewhere.filePath("CDImage.bin")) +
                                      "\" BINARY\n" + track));
  EXPECT_TRUE(cueImageFile(cue).fault.endsWith(" лежит не в папке листа"));
  ASSERT_TRUE(writeFileBytes(cue, "FILE fifo.bin BINARY\n" + track));
  EXPECT_EQ(cueImageFile(cue).fault, "образ диска " + cue + ": fifo.bin не обычный файл");
  EXPECT_EQ(openCdioImage(cue), nullptr);
}

}  // namespace

TEST(CueSheet, TheHiddenTracksFileIsNamedOnlyWithTrack1) {
  CueSheetAlbum album;
  album.fileType = QStringLiteral("WAVE");
  CueSheetTrack hidden;
  hidden.number = 0;
  hidden.file = QStringLiteral("00.flac");
  hidden.sectors = 600;
  CueSheetTrack one;
  one.file = QStringLiteral("01.flac");
  one.details.pregapSectors = 600;
  one.sectors = 1000;
  CueSheetTrack two;
  two.number = 2;
  two.file = QStringLiteral("02.flac");
  two.sectors = 1000;

  album.tracks = {hidden, one, two};
  const QString whole = cueSheetText(album);
  EXPECT_TRUE(whole.contains(QStringLiteral("FILE \"00.flac\" WAVE\n  TRACK 01 AUDIO")));
  EXPECT_TRUE(whole.contains(QStringLiteral("INDEX 00 00:00:00\nFILE \"01.flac\" WAVE")));

  // Track 1 not written: the hidden audio is left out rather than a FILE with no TRACK.
  album.tracks = {hidden, two};
  const QString without = cueSheetText(album);
  EXPECT_FALSE(without.contains(QStringLiteral("00.flac")));
  EXPECT_TRUE(without.contains(QStringLiteral("FILE \"02.flac\" WAVE\n  TRACK 02 AUDIO")));
}
