// The loudness tags of a run against libebur128 called here on the audio each format was
// given: the processed WAVE files (kept) for MP3 and Opus, the FLAC's own audio for the archive
// of the disc's sound.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

#include "cli/CliRunner.h"
#include "support/ShownText.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

namespace {

struct Measured {
  double lufs = 0;
  double peak = 0;  // true peak, linear
};

// Integrated loudness of the blocks together (one programme) and their highest true peak.
Measured measure(const std::vector<QByteArray>& pcms) {
  std::vector<ebur128_state*> states;
  Measured m;
  for (const QByteArray& pcm : pcms) {
    ebur128_state* st = ebur128_init(2, 44100, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_short(st, reinterpret_cast<const short*>(pcm.constData()),
                             static_cast<size_t>(pcm.size() / 4));
    for (unsigned c = 0; c < 2; ++c) {
      double p = 0;
      ebur128_true_peak(st, c, &p);
      m.peak = std::max(m.peak, p);
    }
    states.push_back(st);
  }
  ebur128_loudness_global_multiple(states.data(), states.size(), &m.lufs);
  for (ebur128_state* st : states) ebur128_destroy(&st);
  return m;
}

QByteArray scaled(QByteArray pcm, double factor) {
  auto* s = reinterpret_cast<int16_t*>(pcm.data());
  for (qsizetype i = 0; i < pcm.size() / 2; ++i) s[i] = static_cast<int16_t>(s[i] * factor);
  return pcm;
}

// The value of "NAME=value" among lines, as a number ("-7.03 dB" gives -7.03).
double valueOf(const QStringList& lines, const QString& name) {
  const QString line = lines.filter(QRegularExpression(QLatin1Char('^') + name + u'=')).value(0);
  EXPECT_FALSE(line.isEmpty()) << name.toStdString() << " in " << lines.join(u'|').toStdString();
  return line.mid(name.size() + 1).section(u' ', 0, 0).toDouble();
}

// The output gain of an Opus file's identification header, in Q7.8 dB.
int opusHeaderGain(const QString& path) {
  const QByteArray bytes = readFileBytes(path);
  const qsizetype head = bytes.indexOf("OpusHead");
  return head < 0 ? -99999 : qFromLittleEndian<qint16>(bytes.constData() + head + 16);
}

QString fileOf(const QString& folder, const QString& pattern) {
  QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
  return it.hasNext() ? it.next() : QString();
}

}  // namespace

TEST(CliLoudness, TagsAgreeWithADirectMeasurementOfTheAudioEachFormatWasGiven) {
  TestDisc disc;
  // A loud track and a quiet one, so that the album's gain is neither track's.
  const QByteArray tracks[] = {musicPcm(44100 * 4, 1), scaled(musicPcm(44100 * 3, 2), 0.1)};
  ASSERT_TRUE(disc.make({{true, tracks[0]}, {true, tracks[1]}}));
  const QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
  // The log's line of a track's loudness and true peak.
  const QString loudness = tx("  Громкость: %1\u00a0LUFS, истинный пик: %2\u00a0dBTP");
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "measured" : "[Loudness] Enabled=0");
    ASSERT_TRUE(writeFileBytes(settings, QStringLiteral("[Output]\nMP3=1\nFLAC=1\nOpus=1\n"
                                                        "[MP3 encoder]\nDeleteWavs=0\n"
                                                        "[AccurateRip]\nEnabled=0\n"
                                                        "[Loudness]\nEnabled=%1\n")
                                             .arg(enabled)
                                             .toUtf8()));
    QTemporaryDir out;
    const CliResult r =
        runCli(ripArgs(disc.cuePath, out.path(),
                       {QStringLiteral("--settings"), settings, QStringLiteral("--process")}));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString log =
        QString::fromUtf8(readFileBytes(fileOf(out.path(), QStringLiteral("*.log"))));
    if (!enabled) {
      EXPECT_FALSE(log.contains(loudness.left(loudness.indexOf(QLatin1String("%1")))));
      EXPECT_TRUE(commentsOf(fileOf(out.path(), QStringLiteral("01*.flac")))
                      .filter(QStringLiteral("GAIN"))
                      .isEmpty());
      continue;
    }
    std::vector<QByteArray> processed, archived;
    for (int t = 1; t <= 2; ++t) {
      const QString name = QStringLiteral("0%1*").arg(t);
      processed.push_back(readFileBytes(fileOf(out.path(), name + QStringLiteral(".wav"))).mid(44));
      archived.push_back(flacPcm(fileOf(out.path(), name + QStringLiteral(".flac"))));
      ASSERT_GT(processed.back().size(), 44100 * 4);
      ASSERT_EQ(archived.back(), tracks[t - 1]) << "the archive holds the disc's sound";
    }
    const Measured processedAlbum = measure(processed), archivedAlbum = measure(archived);
    for (int t = 1; t <= 2; ++t) {
      SCOPED_TRACE(t);
      const QString name = QStringLiteral("0%1*").arg(t);
      const Measured mp3Audio = measure({processed[t - 1]});
      const Measured flacAudio = measure({archived[t - 1]});
      // ReplayGain 2.0 in ID3v2 and in the FLAC's comments: gain to -18 LUFS, true peak.
      const QStringList mp3 = id3UserFramesOf(fileOf(out.path(), name + QStringLiteral(".mp3")));
      EXPECT_NEAR(valueOf(mp3, QStringLiteral("TXXX:REPLAYGAIN_TRACK_GAIN")), -18 - mp3Audio.lufs,
                  0.1);
      EXPECT_NEAR(valueOf(mp3, QStringLiteral("TXXX:REPLAYGAIN_TRACK_PEAK")), mp3Audio.peak,
                  mp3Audio.peak * 0.01);
      EXPECT_NEAR(valueOf(mp3, QStringLiteral("TXXX:REPLAYGAIN_ALBUM_GAIN")),
                  -18 - processedAlbum.lufs, 0.1);
      EXPECT_NEAR(valueOf(mp3, QStringLiteral("TXXX:REPLAYGAIN_ALBUM_PEAK")), processedAlbum.peak,
                  processedAlbum.peak * 0.01);
      const QStringList flac = commentsOf(fileOf(out.path(), name + QStringLiteral(".flac")));
      EXPECT_NEAR(valueOf(flac, QStringLiteral("REPLAYGAIN_TRACK_GAIN")), -18 - flacAudio.lufs,
                  0.1);
      EXPECT_NEAR(valueOf(flac, QStringLiteral("REPLAYGAIN_ALBUM_GAIN")), -18 - archivedAlbum.lufs,
                  0.1);
      EXPECT_GT(std::abs(mp3Audio.lufs - flacAudio.lufs), 1.0) << "measured after the raise";
      // Opus: the header's gain (the album's) plus a comment's gain brings it to -23 LUFS.
      const QString opusPath = fileOf(out.path(), name + QStringLiteral(".opus"));
      const QStringList opus = commentsOf(opusPath);
      EXPECT_TRUE(opus.filter(QStringLiteral("REPLAYGAIN")).isEmpty());
      const int header = opusHeaderGain(opusPath);
      EXPECT_NEAR(header / 256.0, -23 - processedAlbum.lufs, 0.1);
      EXPECT_NEAR((header + valueOf(opus, QStringLiteral("R128_TRACK_GAIN"))) / 256.0,
                  -23 - mp3Audio.lufs, 0.1);
      EXPECT_NEAR((header + valueOf(opus, QStringLiteral("R128_ALBUM_GAIN"))) / 256.0,
                  -23 - processedAlbum.lufs, 0.1);
      // The log tells the loudness and true peak of the first format's file.
      const QRegularExpressionMatch line =
          QRegularExpression(QRegularExpression::escape(
                                 tx("RunLog", "Дорожка %1").arg(t, 2, 10, QLatin1Char('0'))) +
                             QStringLiteral("\n(  .*\n)*") +
                             QRegularExpression::escape(
                                 loudness.arg(QStringLiteral("LUFS_"), QStringLiteral("PEAK_")))
                                 .replace(QLatin1String("LUFS_"), QLatin1String("(?<lufs>\\S+)"))
                                 .replace(QLatin1String("PEAK_"), QLatin1String("(?<peak>\\S+)")) +
                             u'\n')
              .match(log);
      ASSERT_TRUE(line.hasMatch()) << log.toStdString();
      EXPECT_NEAR(line.captured(u"lufs").toDouble(), mp3Audio.lufs, 0.1);
      EXPECT_NEAR(line.captured(u"peak").toDouble(), 20 * std::log10(mp3Audio.peak), 0.1);
    }
  }
}
