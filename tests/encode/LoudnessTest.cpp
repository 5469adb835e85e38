// The loudness a measured format's streams keep, against libebur128 fed every frame at once.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "encode/Loudness.h"

namespace {

// A format that writes nothing: only the measurement around it is looked at.
class NoOutput : public OutputFormat {
 public:
  QString extension() const override { return QStringLiteral(".none"); }
  TagKind tagKind() const override { return TagKind::VorbisComments; }
  std::unique_ptr<EncoderStream> open(const PcmFormat&) const override {
    struct Nothing : EncoderStream {
      int64_t blockBytes() const override { return 4096; }
      void feed(const uint8_t*, int64_t, QFileDevice&) override {}
      void finish(QFileDevice&) override {}
    };
    return std::make_unique<Nothing>();
  }
  bool sameAs(const OutputFormat& other) const override {
    return dynamic_cast<const NoOutput*>(&other);
  }
};

// Frames of channels samples, each sample(frame, channel).
template <typename F>
std::vector<short> frames(size_t count, unsigned channels, F sample) {
  std::vector<short> pcm(count * channels);
  for (size_t f = 0; f < count; ++f)
    for (unsigned c = 0; c < channels; ++c)
      pcm[f * channels + c] = static_cast<short>(std::clamp(sample(f, c), -32768.0, 32767.0));
  return pcm;
}

Loudness direct(const std::vector<short>& pcm, unsigned channels) {
  ebur128_state* st = ebur128_init(
      channels, 44100, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_HISTOGRAM);
  ebur128_add_frames_short(st, pcm.data(), pcm.size() / channels);
  Loudness l;
  ebur128_loudness_global(st, &l.lufs);
  for (unsigned c = 0; c < channels; ++c) {
    double p = 0;
    ebur128_true_peak(st, c, &p);
    l.truePeak = std::max(l.truePeak, p);
  }
  ebur128_destroy(&st);
  return l;
}

}  // namespace

TEST(Loudness, EachFileMeasuresAsLibebur128FedEveryFrameDoes) {
  constexpr size_t kFrames = 44100 * 3;
  unsigned seed = 1;
  const auto noise = [&seed] {
    seed = seed * 1103515245 + 12345;
    return static_cast<double>(seed >> 16 & 0x7FFF) / 0x4000 - 1.0;
  };
  const struct {
    const char* what;
    unsigned channels;
    std::vector<short> pcm;
  } cases[] = {
      // A quarter of the rate at 45°: every sample at 0.707 of the wave's peak, which lies
      // between them.
      {"peaks between samples, growing", 2,
       frames(kFrames, 2,
              [](size_t f, unsigned c) {
                return 30000.0 * f / kFrames * std::sin(M_PI / 2 * f + M_PI / 4 + c);
              })},
      {"loud first, then fading", 2,
       frames(kFrames, 2,
              [&](size_t f, unsigned) { return 32767.0 * (1.0 - double(f) / kFrames) * noise(); })},
      {"quiet, with one click near the end", 2,
       frames(kFrames, 2,
              [](size_t f, unsigned c) {
                return (f == kFrames - 100 && c == 1 ? 32767.0 : 0) + 300 * std::sin(f * 0.05);
              })},
      // Windows passed over between two measured ones, whose sound changed meanwhile: the
      // second is measured after its own earlier frames, not after the first's.
      {"a click, a level passed over, then a step", 2,
       frames(kFrames, 2,
              [](size_t f, unsigned) {
                return f == 50    ? 16000.0
                       : f < 100  ? 0.0
                       : f < 1000 ? 8000.0
                       : f < 2000 ? -8000.0
                                  : -15700.0;
              })},
      {"mono music-like", 1,
       frames(kFrames, 1,
              [&](size_t f, unsigned) {
                return 12000 * std::sin(f * 0.031) + 6000 * std::sin(f * 0.17) + 4000 * noise();
              })},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Loudness expected = direct(c.pcm, c.channels);
    // Blocks of one frame, of a few, and of many: a window's earlier frames may lie in an
    // earlier block.
    for (const size_t block : {size_t{1}, size_t{7}, size_t{1000}, size_t{4096}}) {
      auto book = std::make_shared<LoudnessBook>();
      const MeasuredFormat format(std::make_shared<NoOutput>(), book);
      auto stream = format.open({static_cast<int>(2 * c.channels)});
      QFile out(dir.filePath(QStringLiteral("%1-%2").arg(c.channels).arg(block)));
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      const size_t count = c.pcm.size() / c.channels;
      for (size_t f = 0; f < count; f += block) {
        const size_t n = std::min(block, count - f);
        stream->feed(reinterpret_cast<const uint8_t*>(&c.pcm[f * c.channels]),
                     static_cast<int64_t>(n * c.channels * 2), out);
      }
      stream->finish(out);
      const std::optional<Loudness> measured = book->track(out.fileName());
      ASSERT_TRUE(measured) << block;
      EXPECT_DOUBLE_EQ(measured->truePeak, expected.truePeak) << block;
      EXPECT_DOUBLE_EQ(measured->lufs, expected.lufs) << block;
    }
  }
}
