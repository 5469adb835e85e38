// RIFF and WAVE reading and writing, checked byte by byte against the layout the encoder and
// other programs rely on.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QtEndian>

#include "support/TestFiles.h"
#include "wave/WaveFormat.h"

namespace {

// The byte order is fixed here whatever the machine's own is, so the expected files are the same
// on every host.
QByteArray le32(uint32_t v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

QByteArray le16(uint16_t v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// The size field is passed apart from the body, so a test can state a size that the file does not
// hold. No pad byte follows a body of odd length.
QByteArray chunk(const char* id, const QByteArray& body, uint32_t sizeField) {
  return QByteArray(id, 4) + le32(sizeField) + body;
}
QByteArray chunk(const char* id, const QByteArray& body) { return chunk(id, body, body.size()); }

// PCM, two channels, 44100 samples a second, 176400 bytes a second (44100 * 4), 4 bytes for each
// stereo sample, 16 bits. These are 16 bytes in all.
QByteArray cdFormat() {
  return le16(1) + le16(2) + le32(44100) + le32(176400) + le16(4) + le16(16);
}

// The whole file the writer must leave for CD audio with these sample bytes.
QByteArray cdWaveFile(const QByteArray& samples) {
  // The RIFF size leaves out the first 8 bytes of the file. The 36 are "WAVE" (4), the format
  // chunk (8 + 16) and the data chunk's header (8), so the samples begin at byte 44.
  return "RIFF" + le32(36 + samples.size()) + "WAVE" + chunk("fmt ", cdFormat()) +
         chunk("data", samples);
}

// In the files built here offset 4 is the RIFF size and offset 40 the size of the data chunk.
uint32_t at32(const QByteArray& b, int offset) {
  return qFromLittleEndian<uint32_t>(b.constData() + offset);
}

class WaveFiles : public ::testing::Test {
 protected:
  QString path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
};

TEST_F(WaveFiles, EmptyWriterLeavesTheExactHeader) {
  { TWaveFileWriter w(path("e.wav"), true, 44100, 16); }
  // The writer above lived in its own braces, so its destructor has finished the file before this
  // reads it.
  const QByteArray file = readFileBytes(path("e.wav"));
  EXPECT_EQ(file, cdWaveFile({}));
  EXPECT_EQ(at32(file, 4), 36u);
  EXPECT_EQ(at32(file, 40), 0u);
}

TEST_F(WaveFiles, HeaderIsValidWhileWritingAndSizesRightWhenFinished) {
  const QByteArray samples = sinePcm(250000, 30000);  // 1 000 000 bytes
  {
    TWaveFileWriter w(path("m.wav"), true, 44100, 16);
    w.Write(nullptr, 100);  // ignored
    for (int i = 0; i < samples.size(); i += 100000) w.Write(samples.constData() + i, 100000);
    // The data chunk's header follows the 12 bytes of the RIFF header and the 24 of the format
    // chunk.
    EXPECT_EQ(w.DataHeaderPos(), 36);
    EXPECT_EQ(w.DataBytes(), 1000000);
    QByteArray unfinished = cdWaveFile({});
    // cdWaveFile({}) carries 36 as its RIFF size, the value of a finished empty file. It is set to
    // 0 here; the data size is 0 already.
    unfinished.replace(4, 4, le32(0));  // both sizes 0 until the writer is finished
    // Read while the writer is still open, so the header must be on disk by now. The comparison
    // stops at byte 44 and so does not depend on how many samples have reached the file.
    EXPECT_EQ(readFileBytes(path("m.wav")).left(44), unfinished);
  }
  const QByteArray file = readFileBytes(path("m.wav"));
  ASSERT_EQ(file.size(), 1000044);
  EXPECT_EQ(at32(file, 4), 1000036u);
  EXPECT_EQ(at32(file, 40), 1000000u);
  EXPECT_EQ(file, cdWaveFile(samples));
}

TEST_F(WaveFiles, FormatRecordForEachBitCount) {
  struct Case {
    bool stereo;
    uint32_t rate;
    uint16_t bits;
    QByteArray record;
  } cases[] = {
      {true, 44100, 16, cdFormat()},
      {false, 22050, 8, le16(1) + le16(1) + le32(22050) + le32(22050) + le16(1) + le16(8)},
      {true, 44100, 24, QByteArray(16, '\0')},  // unsupported: left zero
  };
  for (const Case& c : cases) {
    { TWaveFileWriter w(path("f.wav"), c.stereo, c.rate, c.bits); }
    // The format record starts at byte 20, after the 12 bytes of the RIFF header and the 8 of its
    // own chunk header.
    EXPECT_EQ(readFileBytes(path("f.wav")).mid(20, 16), c.record) << c.bits;
  }
  WaveFormatRecord kept;
  // 7 is a marker: when SetPCMFormat refuses 24 bits it must return false and leave the record it
  // was given alone.
  kept.SampleRate = 7;
  EXPECT_FALSE(SetPCMFormat(kept, true, 44100, 24));
  EXPECT_EQ(kept.SampleRate, 7u);
}

TEST_F(WaveFiles, ReaderFindsChunksInAnyOrderAndReadsTheFormat) {
  const QByteArray samples = sinePcm(1000, 9000);
  // An odd-sized "LIST" chunk (no pad byte), a longer "fmt " chunk, then "data".
  const QByteArray body = "WAVE" + chunk("LIST", "abcde") + chunk("fmt ", cdFormat() + "xx") +
                          chunk("JUNK", QByteArray(3, 'j')) + chunk("data", samples);
  // 12345 is not the real size. The reader has to report it as it stands and still find the
  // chunks.
  ASSERT_TRUE(writeFileBytes(path("l.wav"), "RIFF" + le32(12345) + body));
  TWaveFileReader r(path("l.wav"));
  EXPECT_EQ(r.Channels(), 2);
  EXPECT_EQ(r.SampleRate(), 44100);
  EXPECT_EQ(r.BitsPerSample(), 16);
  ASSERT_TRUE(r.FindData());
  EXPECT_EQ(r.DataSize(), samples.size());
  // The count goes in as the number of bytes wanted and comes back as the number read. Ten more
  // are asked for than exist, so it must come back smaller.
  int count = samples.size() + 10;
  const uint8_t* block = r.ReadBlock(count);
  ASSERT_EQ(count, samples.size());
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block), count), samples);

  TRiffFileReader riff(path("l.wav"));
  EXPECT_EQ(riff.FormType(), QStringLiteral("WAVE"));
  EXPECT_EQ(riff.RiffSize(), 12345u);
  int64_t position, size;
  EXPECT_TRUE(riff.FindChunk(QStringLiteral("JUNK"), position, size));
  // The position is that of the body: 12 for the RIFF header, 13 for "LIST" (8 + 5), 26 for the
  // longer format chunk (8 + 18) and 8 for this chunk's own header, 59 in all. A reader that
  // skipped a pad byte after "LIST" would miss it.
  EXPECT_EQ(position, 12 + 13 + 26 + 8);
  EXPECT_EQ(size, 3);
  EXPECT_FALSE(riff.FindChunk(QStringLiteral("list"), position, size)) << "case-sensitive";
  // A failed search sets both results to -1, so the values of the search before it do not linger.
  EXPECT_EQ(position, -1);
  EXPECT_EQ(size, -1);
}

// ReadBlock gives at most what is left of the data. With blocks of 50000, 120000 bytes come as
// 50000, 50000 and 20000, and each further call gives 0. If the size field claims 200000 but the
// file holds 70000, the end of the file decides: 50000, then 20000.
TEST_F(WaveFiles, ReadBlockCountRules) {
  struct Case {
    const char* name;
    int dataBytes;   // present in the file
    uint32_t field;  // the data chunk's size field
    std::vector<int> counts;
  } cases[] = {
      {"120000 bytes", 120000, 120000, {50000, 50000, 20000, 0, 0, 0}},
      {"exact blocks", 100000, 100000, {50000, 50000, 0, 0}},
      {"chunk past the file's end", 70000, 200000, {50000, 20000, 0, 0}},
      {"empty data", 0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(
        writeFileBytes(path("b.wav"), "RIFF" + le32(0) + "WAVE" + chunk("fmt ", cdFormat()) +
                                          chunk("data", QByteArray(c.dataBytes, 'x'), c.field)));
    TWaveFileReader r(path("b.wav"));
    ASSERT_TRUE(r.FindData()) << c.name;
    std::vector<int> got;
    for (size_t i = 0; i < c.counts.size(); ++i) {
      // Set again for each call, because ReadBlock overwrites it with the number of bytes it read.
      int count = 50000;
      const uint8_t* block = r.ReadBlock(count);
      // The pointer is null exactly when the count is 0, so a caller may test either one.
      EXPECT_EQ(block == nullptr, count == 0) << c.name;
      got.push_back(count);
    }
    EXPECT_EQ(got, c.counts) << c.name;
  }
}

// Such files are no error: the constructor returns and the format reads as zeros. The "RIFX" and
// "AVI " files hold a sound format chunk, so the zeros show that the file's kind is checked as
// well.
TEST_F(WaveFiles, FilesThatAreNoWaveOpenWithoutFormat) {
  struct Case {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"too short", "RIF"},
      {"not RIFF", "RIFX" + le32(4) + "WAVE" + chunk("fmt ", cdFormat())},
      {"not WAVE", "RIFF" + le32(4) + "AVI " + chunk("fmt ", cdFormat())},
      {"no fmt", "RIFF" + le32(4) + "WAVE" + chunk("data", "abcd")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(writeFileBytes(path("n.wav"), c.bytes));
    TWaveFileReader r(path("n.wav"));
    EXPECT_EQ(r.Channels(), 0) << c.name;
    EXPECT_EQ(r.SampleRate(), 0) << c.name;
    EXPECT_EQ(r.BitsPerSample(), 0) << c.name;
  }
  // Without a data chunk FindData fails and changes nothing.
  ASSERT_TRUE(writeFileBytes(path("n.wav"), "RIFF" + le32(4) + "WAVE" + chunk("fmt ", cdFormat())));
  TWaveFileReader r(path("n.wav"));
  EXPECT_EQ(r.Channels(), 2);
  EXPECT_FALSE(r.FindData());
  EXPECT_EQ(r.DataSize(), 0);
}

TEST_F(WaveFiles, FileErrorsRaiseWithTheFileName) {
  // A format chunk cut short by the end of the file.
  ASSERT_TRUE(
      writeFileBytes(path("s.wav"), "RIFF" + le32(4) + "WAVE" + "fmt " + le32(16) + "abcdef"));
  // The format chunk promises 16 bytes and 6 follow. Unlike a file with no format chunk, this one
  // has to raise.
  EXPECT_THROW(TWaveFileReader{path("s.wav")}, EFileError);
  try {
    TWaveFileReader r(path("missing.wav"));
    // Reached only if the constructor did not throw, which would otherwise let the test pass
    // unnoticed.
    ADD_FAILURE() << "opened a missing file";
  } catch (const EFileError& e) {
    EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("missing.wav")));
  }
  EXPECT_THROW(TWaveFileWriter(path("no/such/folder/x.wav"), true, 44100, 16), EFileError);
  // A full disk is a write error, not a silently short file.
  if (QFile::exists(QStringLiteral("/dev/full"))) {
    // Writes to /dev/full fail on Linux as on a full disk; the check is left out where the device
    // does not exist. The constructor itself must throw, so the failure has to surface there and
    // not at a later Write().
    EXPECT_THROW(TWaveFileWriter(QStringLiteral("/dev/full"), true, 44100, 16), EFileError);
  }
}

}  // namespace

namespace {

TEST_F(WaveFiles, WriterReplacesAFileWithoutWritingIntoItsOtherNames) {
  // A file with a second name (a hard link): the writer makes a new file under its name
  // and the other name keeps the old bytes.
  ASSERT_TRUE(writeFileBytes(path("old.wav"), "old bytes"));
  // After this both names lead to the same data on disk, so bytes written into the old file in
  // place would show under "other.wav" as well.
  ASSERT_EQ(::link(QFile::encodeName(path("old.wav")).constData(),
                   QFile::encodeName(path("other.wav")).constData()),
            0);
  {
    TWaveFileWriter w(path("old.wav"), true, 44100, 16);
    w.Write("abcd", 4);
  }
  EXPECT_EQ(readFileBytes(path("old.wav")), cdWaveFile("abcd"));
  EXPECT_EQ(readFileBytes(path("other.wav")), QByteArray("old bytes"));
}

}  // namespace
