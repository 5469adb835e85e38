#include "cd/SoundMeter.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The pass runs over every block the drive delivers, so it is written to keep up with
// memory: eight samples a step where SSE2 exists, with the rest (and other machines) done
// one sample at a time. Results are the same either way.

namespace {

constexpr size_t kNone = SIZE_MAX;

// Sample i of a block of little-endian 16-bit samples (the block need not be aligned).
inline int16_t sampleAt(const uint8_t* s, size_t i) {
  int16_t v;
  std::memcpy(&v, s + 2 * i, 2);
  return v;
}

inline bool isLoud(int16_t v) { return v > kQuietLevel || v < -kQuietLevel; }

#ifdef __SSE2__
inline __m128i load8(const uint8_t* s, size_t i) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * i));
}

// Two mask bits a sample, set where the sample is loud.
inline unsigned loudMask(__m128i v) {
  const __m128i above = _mm_cmpgt_epi16(v, _mm_set1_epi16(kQuietLevel));
  const __m128i below = _mm_cmplt_epi16(v, _mm_set1_epi16(-kQuietLevel));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(above, below)));
}
#endif

// The largest absolute value among n samples.
int32_t peakOf(const uint8_t* s, size_t n) {
  int32_t high = 0, low = 0;
  size_t i = 0;
#ifdef __SSE2__
  __m128i vHigh = _mm_setzero_si128(), vLow = _mm_setzero_si128();
  for (; i + 8 <= n; i += 8) {
    const __m128i v = load8(s, i);
    vHigh = _mm_max_epi16(vHigh, v);
    vLow = _mm_min_epi16(vLow, v);
  }
  int16_t highs[8], lows[8];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(highs), vHigh);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(lows), vLow);
  high = *std::max_element(highs, highs + 8);
  low = *std::min_element(lows, lows + 8);
#endif
  for (; i < n; ++i) {
    high = std::max<int32_t>(high, sampleAt(s, i));
    low = std::min<int32_t>(low, sampleAt(s, i));
  }
  return std::max(high, -low);
}

// The first of n samples that is loud (loud true) or quiet (loud false); n when none.
size_t findFirst(const uint8_t* s, size_t n, bool loud) {
  size_t i = 0;
#ifdef __SSE2__
  const unsigned flip = loud ? 0 : 0xFFFF;
  for (; i + 8 <= n; i += 8) {
    if (const unsigned m = loudMask(load8(s, i)) ^ flip) return i + __builtin_ctz(m) / 2;
  }
#endif
  for (; i < n; ++i)
    if (isLoud(sampleAt(s, i)) == loud) return i;
  return n;
}

// The last sample before end that is loud (loud true) or quiet (loud false); kNone when none.
size_t findLast(const uint8_t* s, size_t end, bool loud) {
  size_t i = end;
  while (i % 8 != 0) {
    --i;
    if (isLoud(sampleAt(s, i)) == loud) return i;
  }
#ifdef __SSE2__
  const unsigned flip = loud ? 0 : 0xFFFF;
  for (; i >= 8;) {
    i -= 8;
    if (const unsigned m = loudMask(load8(s, i)) ^ flip) return i + (31 - __builtin_clz(m)) / 2;
  }
#endif
  while (i > 0) {
    --i;
    if (isLoud(sampleAt(s, i)) == loud) return i;
  }
  return kNone;
}

// The byte offset of the frame that holds sample i (left and right make a 4-byte frame).
inline int64_t frameOffset(size_t i) { return static_cast<int64_t>(i / 2) * 4; }

}  // namespace

void SoundMeter::measure(const uint8_t* block, size_t bytes) {
  const size_t frames = bytes / 4;
  if (frames == 0) return;
  const size_t n = frames * 2;
  const int64_t base = bytes_;
  peak_ = std::max(peak_, peakOf(block, n));

  // Sample by sample, every quiet sample before the first loud one moves the opening
  // silence's end to its frame; so it ends at the frame of the sample before the first
  // loud one, or at the block's last frame when all are quiet.
  if (!started_) {
    const size_t first = findFirst(block, n, true);
    if (first < n) {
      started_ = true;
      if (first > 0) leadSilenceEnd_ = base + frameOffset(first - 1);
    } else {
      leadSilenceEnd_ = base + frameOffset(n - 1);
    }
  }

  // The latest quiet run ends at the last quiet sample and starts after the last loud one
  // before it; a run that starts the block continues one that ended the previous block.
  const size_t lastQuiet = findLast(block, n, false);
  if (lastQuiet == kNone) {
    quiet_ = false;
  } else {
    const size_t loudBefore = findLast(block, lastQuiet, true);
    const size_t runStart = loudBefore == kNone ? 0 : loudBefore + 1;
    if (runStart > 0 || !quiet_) tailSilenceStart_ = base + frameOffset(runStart);
    quiet_ = lastQuiet == n - 1;
  }
  bytes_ += static_cast<int64_t>(frames) * 4;
}
