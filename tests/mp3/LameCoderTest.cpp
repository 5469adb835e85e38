/*
 * Tests the MP3 encoder from its plain library calls up to whole lists of files, judging the
 * output by walking its frames and decoding it. One test calls the stream functions directly; the
 * others use a fixture that writes sound into a temporary folder, fills the coder's input and
 * output lists and runs EncodeAll(). Handlers log events as short texts and progress as numbers,
 * so runs can be compared whole: one with several threads, or with work handed ahead, must give
 * the log and the bytes of a plain run. Further tests cancel a run or make it fail, and check
 * which events and files remain.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

#include "base/IniFile.h"
#include "base/NewFile.h"
#include "mp3/LameCoder.h"
#include "mp3/LameSettings.h"
#include "mp3/Lame_dll.h"
#include "support/Mp3Check.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

namespace {

// 133077 frames are 115 MPEG frames of 1152 and 597 over. Decoding to this exact count therefore
// shows that the padding was trimmed.
constexpr int kFrames = 44100 * 3 + 777;  // not a whole number of MPEG frames

// Writes the event sequence of one EncodeAll as short texts.
struct EventLog {
  QStringList events;
  std::vector<int> progress;
  // The handlers hold a pointer to this log, so it must stay where it is while the coder may call
  // them; assigning a fresh log to it is fine. Attaching also replaces an OnProgress set before,
  // which tests use to get rid of a handler that cancels.
  void attach(TLameCoder& c) {
    c.OnBeginProcess = [this](FileEncoder*) { events << QStringLiteral("begin"); };
    c.OnEndProcess = [this](FileEncoder*) { events << QStringLiteral("end"); };
    c.OnBeginFile = [this](FileEncoder*, uint16_t n, const QString& f) {
      events << QStringLiteral("file %1 %2").arg(n).arg(f);
    };
    c.OnEndFile = [this](FileEncoder*, uint16_t n, const QString& f) {
      events << QStringLiteral("done %1 %2").arg(n).arg(f);
    };
    // Kept apart from events, so that the expected event lists do not depend on how many chunks a
    // file has.
    c.OnProgress = [this](FileEncoder*, uint16_t p) { progress.push_back(p); };
  }
};

class LameCoderTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  // Writes a wave file into the test's folder and returns its full path. It uses EXPECT because
  // ASSERT cannot be used in a function that returns a value.
  QString wave(const QString& name, const QByteArray& pcm, uint16_t channels = 2) {
    EXPECT_TRUE(writeFileBytes(path(name), waveBytes(pcm, channels)));
    return path(name);
  }
  // The lists run in parallel: the output at an index belongs to the input at the same index, so
  // both grow together.
  void add(const QString& in, const QString& out) {
    coder.InputFiles() << in;
    coder.OutputFiles() << out;
  }

  // Declared before coder and so destroyed after it: the folder outlasts the coder that writes
  // into it.
  QTemporaryDir dir;
  TLameCoder coder;
  EventLog log;
};

TEST(LameDll, RecordLayoutAndRefusedRecords) {
  // Caller and library share this record byte by byte. The odd size shows that it is packed, as
  // normal alignment would round it up to a multiple of 4; from offset 76 on, 255 bytes are left.
  EXPECT_EQ(sizeof(BE_CONFIG), 331u);
  EXPECT_EQ(offsetof(BE_CONFIG, btReserved), 76u);
  EXPECT_EQ(offsetof(BE_CONFIG, nVBRQuality), 72u);

  // A record the library accepts. Each case spoils one field of a copy, so the error can come from
  // that field alone.
  BE_CONFIG good{};
  good.dwConfig = BE_CONFIG_LAME;
  good.dwStructVersion = 1;
  good.dwStructSize = sizeof(BE_CONFIG);
  good.dwSampleRate = 44100;
  good.dwBitrate = 128;
  good.dwMpegVersion = MPEG1;
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*spoil)(BE_CONFIG&);
    BE_ERR expected;
  } cases[] = {
      {"another record kind", [](BE_CONFIG& c) { c.dwConfig = 0; }, BE_ERR_INVALID_FORMAT},
      {"short record", [](BE_CONFIG& c) { c.dwStructSize = 100; }, BE_ERR_INVALID_FORMAT},
      {"unknown mode", [](BE_CONFIG& c) { c.nMode = 4; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
      {"MPEG-1 at 22050 Hz", [](BE_CONFIG& c) { c.dwSampleRate = 22050; },
       BE_ERR_INVALID_FORMAT_PARAMETERS},
      {"no rate", [](BE_CONFIG& c) { c.dwSampleRate = 0; }, BE_ERR_INVALID_FORMAT_PARAMETERS},
  };
  for (const Case& c : cases) {
    BE_CONFIG cfg = good;
    c.spoil(cfg);
    uint32_t samples = 0, size = 0;
    // Starts as a non-null value, so the check below proves that a refused call clears the handle
    // and does not just leave it alone.
    HBE_STREAM stream = reinterpret_cast<HBE_STREAM>(1);
    EXPECT_EQ(beInitStream(&cfg, &samples, &size, &stream), c.expected) << c.what;
    EXPECT_EQ(stream, nullptr) << c.what;
  }

  // The component always asks for no emphasis; the layer passes whatever the record says.
  good.dwEmphasis = 1;
  uint32_t samples = 0, size = 0;
  HBE_STREAM stream = nullptr;
  ASSERT_EQ(beInitStream(&good, &samples, &size, &stream), BE_ERR_SUCCESSFUL);
  EXPECT_EQ(samples, 2304u);  // one MPEG-1 frame of both channels
  // 2304 * 5 / 4 is 2880, and with 7200 added the buffer is 10080 bytes.
  EXPECT_EQ(size, 2304u * 5 / 4 + 7200);
  const QByteArray pcm = sinePcm(44100, 8000);
  // The library counts 16-bit samples of both channels together: one second is 176400 bytes, so
  // 88200 samples.
  std::vector<uint8_t> buffer(beOutputBufferSize(pcm.size() / 2));
  uint32_t produced = 0;
  ASSERT_EQ(beEncodeChunk(stream, pcm.size() / 2, reinterpret_cast<const int16_t*>(pcm.data()),
                          buffer.data(), &produced),
            BE_ERR_SUCCESSFUL);
  // Copies the bytes out, since the next call writes into the same buffer.
  QByteArray mp3(reinterpret_cast<const char*>(buffer.data()), produced);
  // The encoder holds back sound until it is told that no more comes. This call delivers the rest,
  // so it must come after the last chunk and before the stream is closed.
  ASSERT_EQ(beDeinitStream(stream, buffer.data(), &produced), BE_ERR_SUCCESSFUL);
  mp3.append(reinterpret_cast<const char*>(buffer.data()), produced);
  EXPECT_EQ(beCloseStream(stream), BE_ERR_SUCCESSFUL);
  QString error;
  const auto frames = walkFrames(mp3, &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // A second holds 44100 / 1152, about 38 frames, so 30 leaves a margin.
  ASSERT_GT(frames.size(), 30u);
  EXPECT_EQ(frames[0].emphasis, 1);
  uint32_t out = 0;
  // The sound and buffer pointers are null as well, yet the handle is what gets reported.
  EXPECT_EQ(beEncodeChunk(nullptr, 0, nullptr, nullptr, &out), BE_ERR_INVALID_HANDLE);
  EXPECT_EQ(beCloseStream(nullptr), BE_ERR_INVALID_HANDLE);
}

TEST_F(LameCoderTest, DefaultsSetterRulesAndAssign) {
  EXPECT_EQ(coder.SampleRate(), 44100u);
  EXPECT_EQ(coder.Bitrate(), 128u);
  EXPECT_EQ(coder.MaxBitrate(), 320u);
  EXPECT_EQ(coder.Quality(), NORMAL_QUALITY);
  EXPECT_TRUE(coder.CRC());
  // One of the three being on is enough to fail this.
  EXPECT_FALSE(coder.Private() || coder.Copyright() || coder.Original());
  EXPECT_FALSE(coder.WriteVBRHeader() || coder.EnableVBR());
  EXPECT_EQ(coder.VBRQuality(), 4);
  EXPECT_EQ(coder.Mode(), TLameMode::STEREO);
  EXPECT_EQ(coder.DefaultExt(), QStringLiteral(".mp3"));
  EXPECT_EQ(coder.LameVersion().MajorVersion(), 3);
  EXPECT_EQ(coder.LameVersion().MinorVersion(), 100);

  // Switching variable bitrate on or off takes the header setting along with it.
  coder.SetEnableVBR(true);
  EXPECT_TRUE(coder.WriteVBRHeader());
  coder.SetEnableVBR(false);
  EXPECT_FALSE(coder.WriteVBRHeader());

  // SetInputFiles() also derives the output names. Just the ending after the last dot of the file
  // name is replaced: track.01.wav becomes track.01.mp3, and the dot in the folder a.dir is not
  // taken for an ending.
  coder.SetInputFiles({"/a/b.wav", "/a.dir/noext", "/x/track.01.wav", "rel.WAV"});
  EXPECT_EQ(coder.OutputFiles(),
            QStringList({"/a/b.mp3", "/a.dir/noext.mp3", "/x/track.01.mp3", "rel.mp3"}));

  // Every encoding setting here differs from its default, so one that Assign() left out would show
  // up below.
  TLameCoder other;
  other.SetMode(TLameMode::MONO);
  other.SetBitrate(64);
  other.SetMaxBitrate(160);
  other.SetQuality(HIGH_QUALITY);
  other.SetCRC(false);
  other.SetPrivate(true);
  other.SetCopyright(true);
  other.SetOriginal(true);
  other.SetEnableVBR(true);
  other.SetVBRQuality(7);
  other.SetSampleRate(48000);
  other.SetDefaultExt(".mpa");
  other.InputFiles() << "x.wav";
  coder.Assign(other);
  EXPECT_EQ(coder.Mode(), TLameMode::MONO);
  EXPECT_EQ(coder.Bitrate(), 64u);
  EXPECT_EQ(coder.MaxBitrate(), 160u);
  EXPECT_EQ(coder.Quality(), HIGH_QUALITY);
  EXPECT_EQ(coder.SampleRate(), 48000u);
  EXPECT_EQ(coder.VBRQuality(), 7);
  EXPECT_TRUE(coder.Private() && coder.Copyright() && coder.Original() && coder.EnableVBR() &&
              coder.WriteVBRHeader() && !coder.CRC());
  // The extension and the file lists are not part of what Assign() copies: coder keeps .mp3 and
  // its four inputs from above.
  EXPECT_EQ(coder.DefaultExt(), QStringLiteral(".mp3"));
  EXPECT_EQ(coder.InputFiles().size(), 4);
}

// Every position of the settings dialog, with constant and with variable bitrate, and
// constant bitrate without the Info tag.
TEST_F(LameCoderTest, EveryQualityPositionGivesWhatTheDialogShows) {
  const QString in = wave("in.wav", musicPcm(kFrames));
  struct Case {
    bool vbr;
    bool infoTag;
  };
  for (int position = 0; position < kQualityPositions; ++position) {
    // The three runs per position differ in bitrate mode and tag, and the checks below branch on
    // these two flags.
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
      SCOPED_TRACE(QStringLiteral("position %1 %2 %3")
                       .arg(position)
                       .arg(c.vbr ? "VBR" : "CBR")
                       .arg(c.infoTag ? "Info" : "no Info")
                       .toStdString());
      LameSettings s;
      s.btr = !c.vbr;
      s.vbr = c.vbr;
      s.quality = position;
      s.infoTag = c.infoTag;
      applyLameSettings(coder, s);
      // Both flags go into the name, so no run overwrites another: position 0, constant bitrate
      // with the tag, gives p001.mp3.
      const QString out =
          path(QStringLiteral("p%1%2%3.mp3").arg(position).arg(c.vbr).arg(c.infoTag));
      // Assigned and not appended, or each run would encode the files of the earlier ones again.
      coder.InputFiles() = {in};
      coder.OutputFiles() = {out};
      coder.EncodeAll();

      const QByteArray mp3 = readFileBytes(out);
      QString error;
      const std::vector<Mp3Frame> frames = walkFrames(mp3, &error);
      ASSERT_TRUE(error.isEmpty()) << error.toStdString();
      // The sound fills about 115.5 frames, so a file with 100 or fewer has lost some.
      ASSERT_GT(frames.size(), 100u);
      for (const Mp3Frame& f : frames) {
        ASSERT_EQ(f.sampleRate, 44100);
        ASSERT_EQ(f.mode, 0);  // stereo
        // With variable bitrate each frame chooses its own rate, so a fixed value can be demanded
        // of constant bitrate alone.
        if (!c.vbr) {
          ASSERT_EQ(f.bitrate, int(kQualityBitrates[position]));
        }
      }
      const DecodedMp3 d = decodeMp3(out);
      ASSERT_TRUE(d.ok) << d.error.toStdString();
      EXPECT_EQ(d.rate, 44100);
      EXPECT_EQ(d.channels, 2);
      EXPECT_EQ(d.vbr, c.vbr);
      const int tag = vbrTagOffset(mp3);
      if (c.vbr || c.infoTag) {
        // A complete header: a gapless decoder trims the encoder's delay and padding to the
        // track's exact length, and the header's own check sum is right.
        ASSERT_GT(tag, 0);
        // The two tags share one layout; the four letters tell a player whether the bitrate
        // varies.
        EXPECT_EQ(mp3.mid(tag, 4), QByteArray(c.vbr ? "Xing" : "Info"));
        EXPECT_EQ(d.samples, kFrames);
        // The check sum lies 154 bytes after the start of the tag, high byte first. It covers the
        // file from its first byte up to there, including what stands before the tag.
        const int crcAt = tag + 154;
        const auto stored =
            static_cast<uint16_t>(uint8_t(mp3[crcAt]) << 8 | uint8_t(mp3[crcAt + 1]));
        EXPECT_EQ(tagCrc16(mp3.constData(), crcAt), stored);
        if (c.vbr) {
          // The VBR quality it records is the one the dialog promises.
          const int qualityField = uint8_t(mp3[tag + 119]);  // 100 - 10 * VBR quality - q
          // With VBR quality 4 and q 2 the field holds 58, and (100 - 58) / 10 gives 4 again. The
          // integer division drops q as long as it is below 10.
          EXPECT_EQ((100 - qualityField) / 10, kQualityVBRLevels[position]);
        }
      } else {
        // Without a tag a decoder cannot know the delay and padding, so it returns whole frames.
        // Between 133077 and 136533 samples the multiples of 1152 are those for 116, 117 and 118
        // frames.
        EXPECT_EQ(tag, -1);
        EXPECT_GE(d.samples, kFrames);
        EXPECT_LE(d.samples, kFrames + 3 * 1152);
        EXPECT_EQ(d.samples % 1152, 0);
      }
    }
  }
}

// One coder serves all the cases, so each pass sets all five settings and nothing carries over
// from the row before.
TEST_F(LameCoderTest, HeaderBitsFollowTheSettings) {
  const QByteArray pcm = sinePcm(44100, 12000);
  struct Case {
    const char* what;
    TLameMode mode;
    bool crc, priv, copyright, original;
    // Also used as the file name, which works because the rows expect four different modes.
    int expectedMode;
  } cases[] = {
      {"defaults", TLameMode::STEREO, true, false, false, false, 0},
      {"all bits", TLameMode::JSTEREO, false, true, true, true, 1},
      {"dual channel", TLameMode::DUALCHANNEL, true, false, true, false, 2},
      {"mono", TLameMode::MONO, false, false, false, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    coder.SetMode(c.mode);
    coder.SetCRC(c.crc);
    coder.SetPrivate(c.priv);
    coder.SetCopyright(c.copyright);
    coder.SetOriginal(c.original);
    const bool mono = c.mode == TLameMode::MONO;
    // Mono takes one input channel: the left one of the stereo sine.
    QByteArray input = pcm;
    if (mono) {
      input.clear();
      // Four bytes are one left and one right sample of 16 bits each; the first two are kept.
      for (int i = 0; i < pcm.size(); i += 4) input += pcm.mid(i, 2);
    }
    const QString out = path(QStringLiteral("%1.mp3").arg(c.expectedMode));
    coder.InputFiles() = {wave(QStringLiteral("%1.wav").arg(c.expectedMode), input, mono ? 1 : 2)};
    coder.OutputFiles() = {out};
    coder.EncodeAll();
    QString error;
    const auto frames = walkFrames(readFileBytes(out), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(frames.empty());
    for (const Mp3Frame& f : frames) {
      ASSERT_EQ(f.crc, c.crc);
      ASSERT_EQ(f.privateBit, c.priv);
      ASSERT_EQ(f.copyright, c.copyright);
      ASSERT_EQ(f.original, c.original);
      // Checked in every case, although no setting here asks for it: the component must write no
      // emphasis.
      ASSERT_EQ(f.emphasis, 0);
      // The mode field is not compared for JSTEREO; that row is checked by its other bits and its
      // channel count.
      if (c.mode != TLameMode::JSTEREO) {
        ASSERT_EQ(f.mode, c.expectedMode);
      }
    }
    const DecodedMp3 d = decodeMp3(out);
    ASSERT_TRUE(d.ok) << d.error.toStdString();
    EXPECT_EQ(d.channels, mono ? 1 : 2);
  }
}

TEST_F(LameCoderTest, EventsAndProgressOverAList) {
  const QString a = wave("a.wav", sinePcm(44100, 8000));
  const QString b = wave("b.wav", sinePcm(2304 * 3, 8000));  // exactly three chunks
  add(a, path("a.mp3"));
  add(b, path("b.mp3"));
  log.attach(coder);
  std::vector<std::vector<int>> perFile;
  // Wraps the logging handler, so attach() must have run first: inner takes a copy of it before
  // the assignment. The progress numbers are moved into perFile at each file's end, which
  // separates one file's from the next.
  coder.OnEndFile = [&, inner = coder.OnEndFile](FileEncoder* s, uint16_t n, const QString& f) {
    perFile.push_back(log.progress);
    log.progress.clear();
    inner(s, n, f);
  };
  coder.EncodeAll();
  // Indices start at 0. The event at a file's start carries the input path, the one at its end the
  // output path.
  EXPECT_EQ(log.events, QStringList({"begin", "file 0 " + a, "done 0 " + path("a.mp3"),
                                     "file 1 " + b, "done 1 " + path("b.mp3"), "end"}));
  ASSERT_EQ(perFile.size(), 2u);
  // A chunk is the library's sample count times the block alignment: 2304 × 4 bytes.
  EXPECT_EQ(perFile[0].size(), (44100u * 4 + 9215) / 9216);
  // 6912 frames of 4 bytes are 27648 bytes, exactly three chunks, and the percentages are cut down
  // to whole numbers. The first file's 176400 bytes fill 19 chunks and part of another, so it
  // reports 20 times.
  EXPECT_EQ(perFile[1], std::vector<int>({33, 66, 100}));
  for (const auto& p : perFile) {
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
    EXPECT_EQ(p.back(), 100);
    // 100 must come with the last chunk and not before it.
    EXPECT_LT(p[p.size() - 2], 100);
  }
  EXPECT_TRUE(decodeMp3(path("b.mp3")).ok);
}

TEST_F(LameCoderTest, EmptyListFiresBeginAndEndOnly) {
  log.attach(coder);
  coder.EncodeAll();
  EXPECT_EQ(log.events, QStringList({"begin", "end"}));
  EXPECT_TRUE(log.progress.empty());
}

// Without sound there is no chunk and so no progress, but the stream is still opened and flushed.
// The file therefore exists and gets its end event.
TEST_F(LameCoderTest, HeaderOnlyWaveWritesTheFlushAndEnds) {
  add(wave("empty.wav", {}), path("empty.mp3"));
  log.attach(coder);
  coder.EncodeAll();
  EXPECT_EQ(log.events.last(), QStringLiteral("end"));
  EXPECT_TRUE(log.events.contains("done 0 " + path("empty.mp3")));
  EXPECT_TRUE(log.progress.empty());
  EXPECT_TRUE(QFile::exists(path("empty.mp3")));
  QString error;
  // The frames themselves are ignored; what matters is that the output parses without an error.
  walkFrames(readFileBytes(path("empty.mp3")), &error);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST_F(LameCoderTest, ShortWaveFileIsAReadError) {
  // Cuts a wave file without sound down to 30 bytes, so that it ends in the middle of its own
  // header.
  QByteArray shortWave = waveBytes({}).left(30);
  ASSERT_TRUE(writeFileBytes(path("short.wav"), shortWave));
  add(path("short.wav"), path("short.mp3"));
  log.attach(coder);
  try {
    coder.EncodeAll();
    FAIL() << "no error";
  } catch (const ELameError& e) {
    EXPECT_STREQ(e.what(), "Read Error");
  }
  // The file's start is reported before its header is read, and after the error neither "done" nor
  // "end" follows.
  EXPECT_EQ(log.events, QStringList({"begin", "file 0 " + path("short.wav")}));
}

TEST_F(LameCoderTest, HeaderlessFileIsEncodedFromItsFirstByte) {
  // Starts like a RIFF file but lacks "WAVE": all of it, the first bytes too, is sound.
  const QByteArray raw = "RIFF" + sinePcm(44100, 9000).mid(4);
  ASSERT_TRUE(writeFileBytes(path("raw.pcm"), raw));
  add(path("raw.pcm"), path("raw.mp3"));
  // Variable bitrate brings the header that records the exact length. With it the decoder returns
  // exactly 44100 samples, and a start skipped as a supposed wave header would show as a lower
  // count.
  coder.SetEnableVBR(true);
  coder.EncodeAll();
  const DecodedMp3 d = decodeMp3(path("raw.mp3"));
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.samples, 44100);
}

TEST_F(LameCoderTest, CancelRemovesTheCutFileAndStops) {
  // Four seconds are 705600 bytes or 77 chunks, so a cancel at the tenth falls well inside the
  // file.
  add(wave("long.wav", sinePcm(44100 * 4, 8000)), path("long.mp3"));
  add(wave("next.wav", sinePcm(4410, 8000)), path("next.mp3"));
  log.attach(coder);
  // As the stage window's button does: a message handled inside the encoder's loop.
  coder.OnProgress = [&](FileEncoder* c, uint16_t p) {
    log.progress.push_back(p);
    // A zero timer fires when messages are next handled, so this works because the encoder's loop
    // handles them between chunks.
    if (log.progress.size() == 10) QTimer::singleShot(0, [c] { c->Cancel(); });
  };
  coder.EncodeAll();
  // No chunk is reported after the cancel, and the second file is never begun.
  EXPECT_EQ(log.progress.size(), 10u);
  EXPECT_EQ(log.events, QStringList({"begin", "file 0 " + path("long.wav")}));
  // A cut file would look whole to a player: neither it nor its part file is left.
  EXPECT_EQ(folderEntries(dir.path()), QStringList({"long.wav", "next.wav"}));

  // The next run starts afresh.
  log = {};
  // Puts the plain progress handler back; the one above would cancel this run at its tenth report
  // too.
  log.attach(coder);
  coder.EncodeAll();
  EXPECT_EQ(log.events.last(), QStringLiteral("end"));
}

TEST_F(LameCoderTest, ExistingOutputIsOverwritten) {
  // Far larger than the new file will be: a second at 128 kbit/s takes about 16000 bytes. If the
  // old end were left standing, both the size check and the frame walk would notice.
  ASSERT_TRUE(writeFileBytes(path("old.mp3"), QByteArray(300000, 'x')));
  add(wave("in.wav", sinePcm(44100, 8000)), path("old.mp3"));
  coder.EncodeAll();
  const QByteArray mp3 = readFileBytes(path("old.mp3"));
  EXPECT_LT(mp3.size(), 30000);
  QString error;
  walkFrames(mp3, &error);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST_F(LameCoderTest, SeveralThreadsGiveTheFilesAndEventsOfOneAtATime) {
  // Lengths in no order, so that the workers take them longest first and end out of order.
  const int seconds[] = {1, 4, 2, 3, 1};
  QStringList inputs;
  // Each input has its own loudness, 3000 up to 7000, so the two files of one second differ and a
  // mix-up of results would show.
  for (int i = 0; i < 5; ++i)
    inputs << wave(QStringLiteral("in%1.wav").arg(i), sinePcm(44100 * seconds[i], 3000 + 1000 * i));
  struct Run {
    QStringList events;
    std::vector<int> progress;
    QList<QByteArray> files;
  };
  // Encodes the same inputs with the given number of threads and returns what a caller can
  // observe: events, progress and file contents.
  auto run = [&](int threads) {
    coder.SetThreads(threads);
    coder.InputFiles() = inputs;
    coder.OutputFiles().clear();
    for (int i = 0; i < inputs.size(); ++i)
      coder.OutputFiles() << path(QStringLiteral("t%1-%2.mp3").arg(threads).arg(i));
    log = {};
    log.attach(coder);
    coder.EncodeAll();
    // The output names contain the thread count, so it is taken out before comparing: /t4-2.mp3
    // becomes /t-2.mp3.
    Run r{log.events.replaceInStrings(QStringLiteral("/t%1-").arg(threads), QStringLiteral("/t-")),
          log.progress,
          {}};
    for (const QString& out : coder.OutputFiles()) r.files << readFileBytes(out);
    // Whatever the number of threads, the overall share done has to end at exactly 1.
    EXPECT_DOUBLE_EQ(coder.TotalDone(), 1.0);
    return r;
  };
  const Run one = run(1);
  // Begin and end, and two events for each of the five files.
  ASSERT_EQ(one.events.size(), 12);
  for (int threads : {2, 4}) {
    const Run many = run(threads);
    // Workers may finish in another order, but events and progress still have to arrive in list
    // order, and the files must match byte for byte.
    EXPECT_EQ(many.events, one.events) << threads;
    EXPECT_EQ(many.progress, one.progress) << threads;
    EXPECT_EQ(many.files, one.files) << threads;
  }
  EXPECT_EQ(folderEntries(dir.path()).filter(QStringLiteral(".part")), QStringList());
}

TEST_F(LameCoderTest, CancelAndFailureWithWorkersInFlightLeaveWhatOneAtATimeLeaves) {
  // As many threads as files, so that all four can be under way when the first is cancelled.
  coder.SetThreads(4);
  for (int i = 0; i < 4; ++i)
    add(wave(QStringLiteral("in%1.wav").arg(i), sinePcm(44100 * 3, 8000)),
        path(QStringLiteral("out%1.mp3").arg(i)));
  log.attach(coder);
  coder.OnProgress = [&](FileEncoder* c, uint16_t p) {
    log.progress.push_back(p);
    // Three seconds are 58 chunks, so the third report comes early in the first file.
    if (log.progress.size() == 3) QTimer::singleShot(0, [c] { c->Cancel(); });
  };
  coder.EncodeAll();
  // Work on later files has begun by now, but events follow the list, so none of them appears in
  // the log.
  EXPECT_EQ(log.events, QStringList({"begin", "file 0 " + path("in0.wav")}));
  // Every worker stopped, and neither a cut file nor a whole one of a later file is left.
  EXPECT_EQ(folderEntries(dir.path()).filter(QStringLiteral(".mp3")), QStringList());
  EXPECT_EQ(folderEntries(dir.path()).filter(QStringLiteral(".part")), QStringList());

  // A file that fails: the files before it whole, nothing after it, no part file left.
  coder.InputFiles()[1] = path("missing.wav");
  log = {};
  // Also removes the handler that cancels, so the run gets as far as the missing file.
  log.attach(coder);
  EXPECT_THROW(coder.EncodeAll(), std::runtime_error);
  EXPECT_EQ(log.events.last(), "file 1 " + path("missing.wav"));
  EXPECT_TRUE(decodeMp3(path("out0.mp3")).ok);
  // Files 2 and 3 may already have been encoded by other workers when file 1 fails. Their results
  // must go, as a run with one thread would not have reached them.
  EXPECT_EQ(folderEntries(dir.path()).filter(QStringLiteral(".mp3")), QStringList({"out0.mp3"}));
}

TEST_F(LameCoderTest, WorkHandedAheadIsTakenOverAsIfItWereDoneInEncodeAll) {
  const int seconds[] = {2, 3, 1, 2};
  QStringList inputs;
  for (int i = 0; i < 4; ++i)
    inputs << wave(QStringLiteral("in%1.wav").arg(i), sinePcm(44100 * seconds[i], 3000 + 900 * i));
  coder.SetThreads(2);
  // Runs the whole list under a given name prefix and returns the events, with the prefix replaced
  // by X, together with the files. Runs with different output names can then be compared directly.
  auto encodeAll = [&](const QString& prefix) {
    coder.InputFiles() = inputs;
    coder.OutputFiles().clear();
    for (int i = 0; i < 4; ++i) coder.OutputFiles() << path(prefix + QString::number(i) + ".mp3");
    log = {};
    log.attach(coder);
    coder.EncodeAll();
    QList<QByteArray> files;
    for (const QString& out : coder.OutputFiles()) files << readFileBytes(out);
    return std::make_pair(log.events.replaceInStrings(prefix, QStringLiteral("X")), files);
  };
  const auto plain = encodeAll(QStringLiteral("plain"));
  // Copied now, because the next run clears the log.
  const std::vector<int> plainProgress = log.progress;

  // Handed ahead: one from its input, one from a copy its preparation makes (as a run's
  // processing does), one whose preparation fails (done afresh); the last one not at all.
  // The preparations get their own copies of the paths: they run on the workers.
  const QString copy = path(QStringLiteral("copy1.wav"));
  // The output path ties this work to the later run: EncodeAll() gets the same ahead0.mp3 in its
  // output list.
  coder.EncodeAhead(path("ahead0.mp3"), [in = inputs[0]](const auto&) { return in; });
  coder.EncodeAhead(path("ahead1.mp3"), [in = inputs[1], copy](const auto&) {
    // QFile::copy() reports failure by its result and does not throw, so the exception has to be
    // raised here.
    if (!QFile::copy(in, copy)) throw std::runtime_error("no copy");
    return copy;
  });
  coder.EncodeAhead(path("ahead2.mp3"),
                    [](const auto&) -> QString { throw std::runtime_error("cannot prepare"); });
  const auto ahead = encodeAll(QStringLiteral("ahead"));
  // The log must not betray that work was done earlier: the events name the inputs in the list,
  // not the copy that was really read.
  EXPECT_EQ(ahead.first, plain.first);
  EXPECT_EQ(log.progress, plainProgress);
  EXPECT_EQ(ahead.second, plain.second);
  EXPECT_EQ(folderEntries(dir.path()).filter(QStringLiteral(".part")), QStringList());
}

TEST_F(LameCoderTest, WorkAheadIsTakenBackForgottenDroppedOrRedoneWithNewSettings) {
  const QString in = wave("in.wav", sinePcm(44100 * 2, 8000));
  coder.SetThreads(1);
  // The one worker is held in the first file's preparation, so the second waits its turn.
  std::atomic<bool> release{false};
  // Also ends when stopped() says so, so that dropping the work would not wait for release.
  coder.EncodeAhead(path("held.mp3"), [&](const auto& stopped) {
    while (!release && !stopped()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return in;
  });
  coder.EncodeAhead(path("queued.mp3"), [&](const auto&) { return in; });
  // Until the worker has really begun the first file, the states checked next could still change.
  while (coder.AheadState(path("held.mp3")) != TLameCoder::Ahead::Preparing)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(coder.AheadState(path("queued.mp3")), TLameCoder::Ahead::Queued);
  // Work that is still waiting can be taken back and then leaves no trace. Once a worker has begun
  // it, TakeBack() refuses, as the check on held.mp3 shows.
  EXPECT_TRUE(coder.TakeBack(path("queued.mp3")));
  EXPECT_EQ(coder.AheadState(path("queued.mp3")), TLameCoder::Ahead::None);
  EXPECT_FALSE(coder.TakeBack(path("held.mp3"))) << "a worker has begun it";
  release = true;
  while (coder.AheadState(path("held.mp3")) != TLameCoder::Ahead::Prepared)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Begun work cannot be taken back, but it can be forgotten, after which its state is None as
  // well.
  coder.Forget(path("held.mp3"));
  EXPECT_EQ(coder.AheadState(path("held.mp3")), TLameCoder::Ahead::None);

  // Dropped in the middle: the workers stop and no part file stays.
  coder.EncodeAhead(path("dropped.mp3"), [&](const auto&) { return in; });
  // The folder is read right after this with no wait, so DropAhead() must not return before the
  // workers have stopped and their part files are gone.
  coder.DropAhead();
  EXPECT_EQ(folderEntries(dir.path()), QStringList({"in.wav"}));

  // Work ahead that failed to prepare, done afresh: its part file is the caller's, whole.
  coder.EncodeAhead(path("kept.mp3"),
                    [](const auto&) -> QString { throw std::runtime_error("cannot prepare"); });
  add(in, path("kept.mp3"));
  // With this set, the finished encoding stays under its part file name and the caller has to deal
  // with it; hence the removal below.
  coder.setKeepParts(true);
  coder.EncodeAll();
  coder.setKeepParts(false);
  EXPECT_TRUE(decodeMp3(partFileFor(path("kept.mp3"))).ok);
  QFile::remove(partFileFor(path("kept.mp3")));
  // Otherwise the last run would encode kept.mp3 again and the final folder check would find it.
  coder.InputFiles().clear();
  coder.OutputFiles().clear();

  // Encoded ahead at 128 kbit/s, asked for at 192: done afresh with what is asked.
  coder.EncodeAhead(path("out.mp3"), [&](const auto&) { return in; });
  // Changed after the work was handed over, so a result made with the old bitrate may not be used.
  coder.SetBitrate(192);
  add(in, path("out.mp3"));
  coder.EncodeAll();
  QString error;
  const auto frames = walkFrames(readFileBytes(path("out.mp3")), &error);
  ASSERT_GT(frames.size(), 2u);
  EXPECT_EQ(frames[1].bitrate, 192);
  EXPECT_EQ(folderEntries(dir.path()), QStringList({"in.wav", "out.mp3"}));
}

TEST_F(LameCoderTest, FailuresEndTheRunAndKeepFinishedFiles) {
  const QString good = wave("good.wav", sinePcm(4410, 8000));
  struct Case {
    const char* what;
    QString input, output, message;
    // Just the last row sets a limit. One second at 128 kbit/s needs about 16000 bytes and runs
    // into the 8000, while the short first file stays well below.
    rlim_t sizeLimit = RLIM_INFINITY;  // bytes a file may take, as a full disk allows
  } cases[] = {
      {"missing input", path("missing.wav"), path("m.mp3"),
       "Cannot open file \"" + path("missing.wav")},
      {"output folder missing", good, path("no/such/x.mp3"),
       "Cannot create file \"" + path("no/such/x.mp3")},
      {"full disk", wave("big.wav", sinePcm(44100, 8000)), path("full.mp3"), "Write Error", 8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A good file comes first in every case, so there is a finished one to keep when the second
    // fails.
    coder.InputFiles() = {good, c.input};
    coder.OutputFiles() = {path("first.mp3"), c.output};
    // Removed before each pass, so that the check at the end cannot be met by the file of the pass
    // before.
    QFile::remove(path("first.mp3"));
    log = {};
    log.attach(coder);
    try {
      // Holds for the run alone: leaving the try block, by an exception too, ends the limit before
      // the checks read or write files.
      const FileSizeLimit full(c.sizeLimit);
      coder.EncodeAll();
      // Does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(c.message)) << e.what();
    }
    EXPECT_EQ(log.events, QStringList({"begin", "file 0 " + good, "done 0 " + path("first.mp3"),
                                       "file 1 " + c.input}));
    EXPECT_TRUE(decodeMp3(path("first.mp3")).ok);
  }
}

TEST_F(LameCoderTest, RefusedStreamRaisesWithTheResultCode) {
  // MPEG-1 knows 32000, 44100 and 48000 Hz, so the library refuses the stream.
  coder.SetSampleRate(22050);  // no MPEG-1 rate
  add(wave("in.wav", sinePcm(4410, 8000)), path("out.mp3"));
  log.attach(coder);
  try {
    coder.EncodeAll();
    FAIL() << "no error";
  } catch (const ELameError& e) {
    // The result code stands in the message as a number and can also be read from lastResult()
    // after the exception.
    EXPECT_EQ(std::string(e.what()),
              "beInitStream failed " + std::to_string(BE_ERR_INVALID_FORMAT_PARAMETERS));
  }
  EXPECT_EQ(coder.lastResult(), BE_ERR_INVALID_FORMAT_PARAMETERS);
  // The stream is opened before the first file is announced, so a refusal shows no file event and
  // creates no output.
  EXPECT_EQ(log.events, QStringList({"begin"}));
  EXPECT_FALSE(QFile::exists(path("out.mp3")));
}

}  // namespace
