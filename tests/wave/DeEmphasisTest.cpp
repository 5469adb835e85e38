// The de-emphasis filter against the analog 50/15 µs curve it stands for.
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "wave/DeEmphasis.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The curve in dB at frequency f: (1 + jωτ₂) / (1 + jωτ₁), τ₁ = 50 µs, τ₂ = 15 µs.
double analogDb(double f) {
  const std::complex<double> jw(0, 2 * kPi * f);
  return 20 * std::log10(std::abs((1.0 + jw * 15e-6) / (1.0 + jw * 50e-6)));
}

// Interleaved stereo 16-bit samples of a sine of frequency f at 44100 Hz, left and right alike.
std::vector<int16_t> sine(double f, int frames, double peak) {
  std::vector<int16_t> s(2 * static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i)
    s[2 * i] = s[2 * i + 1] =
        static_cast<int16_t>(std::lround(peak * std::sin(2 * kPi * f * i / 44100)));
  return s;
}

// The RMS of one channel after the filter has settled (its first 1000 frames left out).
double rms(const std::vector<int16_t>& s, int channel) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = 2000 + static_cast<size_t>(channel); i < s.size(); i += 2, ++n)
    sum += double(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(n));
}

void filter(DeEmphasis& d, std::vector<int16_t>& s, size_t from, size_t count) {
  d.apply(reinterpret_cast<uint8_t*>(s.data() + from), count);
}

}  // namespace

// A sine's level drops as the curve says: nothing at low frequencies, about 9 dB at 16 kHz;
// both channels alike.
TEST(DeEmphasis, FollowsTheAnalogCurve) {
  for (const double f : {100.0, 1000.0, 5000.0, 10000.0, 16000.0, 20000.0}) {
    SCOPED_TRACE(f);
    std::vector<int16_t> s = sine(f, 44100, 20000);
    const double before = rms(s, 0);
    DeEmphasis d(2);
    filter(d, s, 0, s.size());
    for (int c = 0; c < 2; ++c) EXPECT_NEAR(20 * std::log10(rms(s, c) / before), analogDb(f), 0.15);
  }
  EXPECT_NEAR(analogDb(16000), -9.0, 0.1);
}

// Fed in blocks of any whole frames, the filter gives what it gives the track at once.
TEST(DeEmphasis, KeepsItsStateAcrossBlocks) {
  std::vector<int16_t> whole = sine(3000, 5000, 30000);
  for (size_t i = 0; i < whole.size(); i += 2) whole[i + 1] = static_cast<int16_t>(whole[i] / 3);
  std::vector<int16_t> blocks = whole;
  DeEmphasis once(2), inBlocks(2);
  filter(once, whole, 0, whole.size());
  for (size_t from = 0; from < blocks.size(); from += 2 * 333)
    filter(inBlocks, blocks, from, std::min<size_t>(2 * 333, blocks.size() - from));
  EXPECT_EQ(blocks, whole);
}
