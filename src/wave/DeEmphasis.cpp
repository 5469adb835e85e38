#include "wave/DeEmphasis.h"

#include <cmath>
#include <cstring>

namespace {
// The zero and pole of the filter, fitted to the analog curve (1 + jωτ₂) / (1 + jωτ₁) with
// τ₁ = 50 µs and τ₂ = 15 µs: within 0.08 dB of it from 0 to 20 kHz (the bilinear transform
// strays by 1 dB near the top of the band). The gain makes 0 Hz pass unchanged.
constexpr double kZero = 0.19;
constexpr double kPole = 0.6269;
constexpr double kGain = (1 - kPole) / (1 - kZero);
}  // namespace

void DeEmphasis::apply(uint8_t* samples, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const size_t c = i % static_cast<size_t>(channels_);
    int16_t s;
    std::memcpy(&s, samples + 2 * i, 2);
    const double y = kGain * (s - kZero * input_[c]) + kPole * output_[c];
    input_[c] = s;
    output_[c] = y;
    // Every term of the filter's impulse response is positive and they sum to 1: the output
    // never leaves the input's range.
    s = static_cast<int16_t>(std::nearbyint(y));
    std::memcpy(samples + 2 * i, &s, 2);
  }
}
