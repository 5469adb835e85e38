// FLAC files checked with the format's own tools (flac, metaflac) and mutagen.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "base/NewFile.h"
#include "flac/FlacFormat.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

namespace {

// Encodes wave into dir/name.flac and gives its path (empty on failure).
QString encodeFlac(const QTemporaryDir& dir, const QByteArray& wave, int level,
                   const QString& name = QStringLiteral("t")) {
  const QString in = dir.filePath(name + QStringLiteral(".wav"));
  const QString out = dir.filePath(name + QStringLiteral(".flac"));
  if (!writeFileBytes(in, wave)) return {};
  // The file appears under its own name only when it is published, which is tried only after the
  // encoding has succeeded.
  if (!encodeToPart(FlacFormat(level), in, out, {}) || !publishPartFile(out)) return {};
  return out;
}

// Each case is checked both by decoding it and by the MD5 kept in the stream, which has to be that
// of the raw samples given to the encoder.
TEST(FlacFormat, DecodesToItsInputBitForBitAndCarriesItsMd5) {
  struct Case {
    const char* what;
    QByteArray pcm;
    uint16_t channels;
    int level;
  };
  // In the full-scale case neighbouring samples and the two channels sit at opposite extremes.
  // Their difference, 32767 - (-32768) = 65535, does not fit in 16 bits, which tries an encoder
  // that stores channel differences. The mono case differs in its channel count of 1.
  const Case cases[] = {
      // Not a whole number of the encoder's blocks, nor of CD sectors.
      {"music, level 5", musicPcm(3 * 44100 + 1234), 2, 5},
      {"music, fastest", musicPcm(44100, 7), 2, 0},
      {"music, smallest", musicPcm(44100, 9), 2, 8},
      {"full-scale extremes",
       makePcm(5000, [](int i, int ch) { return (i + ch) % 2 ? 32767 : -32768; }), 2, 5},
      {"one frame", makePcm(1, [](int, int ch) { return ch ? -1 : 1; }), 2, 5},
      {"mono", sinePcm(2000, 9000), 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, as encodeFlac gives every file the same name, t.
    QTemporaryDir dir;
    const QString flac = encodeFlac(dir, waveBytes(c.pcm, c.channels), c.level);
    ASSERT_FALSE(flac.isEmpty());
    EXPECT_EQ(flacPcm(flac), c.pcm);
    // Starts at -1, so a code that was never set does not pass for success.
    int code = -1;
    toolOutput(QStringLiteral("flac"), {QStringLiteral("-t"), QStringLiteral("-s"), flac}, &code);
    EXPECT_EQ(code, 0) << "the stream's own MD5 check";
    EXPECT_EQ(
        toolOutput(QStringLiteral("metaflac"), {QStringLiteral("--show-md5sum"), flac}).trimmed(),
        QCryptographicHash::hash(c.pcm, QCryptographicHash::Md5).toHex());
    EXPECT_EQ(
        toolOutput(QStringLiteral("metaflac"), {QStringLiteral("--show-channels"), flac}).trimmed(),
        QByteArray::number(c.channels));
  }
}

TEST(FlacFormat, CommentsReplaceTheOldOnesAndLeaveTheAudioAsItWas) {
  QTemporaryDir dir;
  const QByteArray pcm = musicPcm(44100);
  const QString flac = encodeFlac(dir, waveBytes(pcm), 5);
  ASSERT_FALSE(flac.isEmpty());
  const FlacFormat format(5);
  // X=1 has no counterpart in the second list, so it shows whether old comments are dropped or
  // merged.
  ASSERT_TRUE(format.writeComments(flac, {QStringLiteral("TITLE=Old"), QStringLiteral("X=1")}));
  // More than the room the encoder left: the file grows.
  const QStringList comments = {QStringLiteral("TITLE=Группа крови"), QStringLiteral("ARTIST=Кино"),
                                QStringLiteral("COMMENT=") + QString(20000, u'ж')};
  // The 20000 Cyrillic letters take 40000 bytes in UTF-8.
  ASSERT_TRUE(format.writeComments(flac, comments));
  // The whole list is compared, so a leftover or a changed order fails too.
  EXPECT_EQ(commentsOf(flac), comments);
  EXPECT_EQ(flacPcm(flac), pcm);
  // A name starting with a dot would be a temporary file of the rewriting.
  for (const QString& name : folderEntries(dir.path()))
    EXPECT_FALSE(name.startsWith(u'.')) << "left behind: " << name.toStdString();
}

TEST(FlacFormat, ACommentWriteOnAFileThatIsNoFlacFailsAndLeavesIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("x.flac"));
  // The bytes begin with the real FLAC signature, so looking at the first four is not enough to
  // refuse the file.
  const QByteArray bytes = "fLaC but nothing after it";
  ASSERT_TRUE(writeFileBytes(path, bytes));
  EXPECT_FALSE(FlacFormat(5).writeComments(path, {QStringLiteral("TITLE=x")}));
  // The failed write must leave the file byte for byte as it was.
  EXPECT_EQ(readFileBytes(path), bytes);
}

}  // namespace
