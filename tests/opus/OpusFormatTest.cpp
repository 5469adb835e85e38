// Opus files checked with the format's own tools (opusinfo, opusdec) and mutagen.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/NewFile.h"
#include "opus/OpusFormat.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

namespace {

QString encodeOpus(const QTemporaryDir& dir, const QByteArray& pcm, int bitrate) {
  const QString in = dir.filePath(QStringLiteral("t.wav"));
  const QString out = dir.filePath(QStringLiteral("t.opus"));
  if (!writeFileBytes(in, waveBytes(pcm))) return {};
  if (!encodeToPart(OpusFormat(bitrate), in, out, {}) || !publishPartFile(out)) return {};
  return out;
}

// Stereo frames the file decodes to at 48 kHz, pre-skip dropped and the end cut at the last
// granule position, as every player does; -1 when it does not decode.
qsizetype decodedFrames(const QTemporaryDir& dir, const QString& opus) {
  const QString wav = dir.filePath(QStringLiteral("decoded.wav"));
  int code = -1;
  toolOutput(
      QStringLiteral("opusdec"),
      {QStringLiteral("--quiet"), QStringLiteral("--rate"), QStringLiteral("48000"), opus, wav},
      &code);
  if (code != 0) return -1;
  return (readFileBytes(wav).size() - 44) / 4;
}

// The stream as opusinfo checks it: its warnings (page numbers, checksums, granules).
QString opusinfoWarnings(const QString& opus) {
  const QString text = QString::fromUtf8(toolOutput(QStringLiteral("opusinfo"), {opus}));
  QStringList warnings;
  for (const QString& line : text.split(u'\n'))
    if (line.contains(QStringLiteral("WARNING")) || line.contains(QStringLiteral("ERROR")))
      warnings << line;
  return warnings.join(u'\n');
}

TEST(OpusFormat, PlaysGaplesslyForEveryLength) {
  // Whole seconds, and lengths that end inside a packet and inside the resampler's delay.
  for (const int frames : {44100, 3 * 44100 + 777, 441, 1}) {
    SCOPED_TRACE(frames);
    QTemporaryDir dir;
    const QString opus = encodeOpus(dir, musicPcm(frames), 160);
    ASSERT_FALSE(opus.isEmpty());
    EXPECT_EQ(opusinfoWarnings(opus), QString());
    // 48000/44100 of the input, as the resampled length rounds.
    const double expected = frames * 48000.0 / 44100.0;
    EXPECT_NEAR(static_cast<double>(decodedFrames(dir, opus)), expected, 1.0);
  }
}

TEST(OpusFormat, TheBitrateRulesTheSize) {
  QTemporaryDir dir;
  const QByteArray pcm = musicPcm(5 * 44100);
  const qint64 small = readFileBytes(encodeOpus(dir, pcm, 64)).size();
  const qint64 large = readFileBytes(encodeOpus(dir, pcm, 256)).size();
  // About the bitrate times 5 seconds; VBR strays around it.
  EXPECT_NEAR(small, 64000 / 8 * 5, 64000 / 8 * 5 * 0.35);
  EXPECT_NEAR(large, 256000 / 8 * 5, 256000 / 8 * 5 * 0.35);
}

TEST(OpusFormat, CommentsAreRewrittenWithTheStreamStillWhole) {
  QTemporaryDir dir;
  // Long enough for many audio pages, whose numbers move when the header grows.
  const QString opus = encodeOpus(dir, musicPcm(10 * 44100), 96);
  ASSERT_FALSE(opus.isEmpty());
  const qsizetype frames = decodedFrames(dir, opus);
  const OpusFormat format(96);
  ASSERT_TRUE(format.writeComments(opus, {QStringLiteral("TITLE=Old")}));
  // Over one page (65 025 bytes) of comments: the header takes several pages.
  const QStringList comments = {QStringLiteral("TITLE=Группа крови"), QStringLiteral("ARTIST=Кино"),
                                QStringLiteral("COMMENT=") + QString(40000, u'ж')};
  ASSERT_TRUE(format.writeComments(opus, comments));
  EXPECT_EQ(commentsOf(opus), comments);
  EXPECT_EQ(opusinfoWarnings(opus), QString());
  EXPECT_EQ(decodedFrames(dir, opus), frames);
  // Back to a short header: the pages move the other way.
  ASSERT_TRUE(format.writeComments(opus, {QStringLiteral("TITLE=x")}));
  EXPECT_EQ(commentsOf(opus), QStringList{QStringLiteral("TITLE=x")});
  EXPECT_EQ(opusinfoWarnings(opus), QString());
  EXPECT_EQ(decodedFrames(dir, opus), frames);
}

TEST(OpusFormat, ACommentWriteOnAFileThatIsNoOpusFailsAndLeavesIt) {
  QTemporaryDir dir;
  for (const QByteArray& bytes : {QByteArray("OggS not really"), QByteArray()}) {
    const QString path = dir.filePath(QStringLiteral("x.opus"));
    ASSERT_TRUE(writeFileBytes(path, bytes));
    EXPECT_FALSE(OpusFormat(96).writeComments(path, {QStringLiteral("TITLE=x")}));
    EXPECT_EQ(readFileBytes(path), bytes);
  }
}

}  // namespace
