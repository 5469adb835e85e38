#include "cd/TrackChecksums.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <wmmintrin.h>
#define VELKOR_CRC_FOLDING 1
#endif

namespace {

#ifdef VELKOR_CRC_FOLDING
// zlib's CRC-32 takes a byte at a time through tables (about 4.6 GB/s), far slower than the
// rest of the pass. Carry-less multiplication folds 64 bytes a step instead: the data stays
// the same polynomial modulo the CRC's while it shrinks to 16 bytes, whose CRC zlib then
// takes. Constants: x^(4·128±32) and x^(128±32) modulo the reflected CRC-32 polynomial.
__attribute__((target("pclmul,sse2"))) inline __m128i fold(__m128i x, __m128i k, __m128i next) {
  return _mm_xor_si128(
      _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

inline __m128i load(const uint8_t* q) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
}

__attribute__((target("pclmul,sse2"))) uint32_t foldedCrc32(uint32_t crc, const uint8_t* p,
                                                            size_t n) {
  const __m128i by4 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
  const __m128i by1 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
  // zlib's register starts inverted; a reflected CRC's register is the first 4 bytes' xor.
  __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(~crc)));
  __m128i x1 = load(p + 16), x2 = load(p + 32), x3 = load(p + 48);
  p += 64;
  n -= 64;
  for (; n >= 64; p += 64, n -= 64) {
    x0 = fold(x0, by4, load(p));
    x1 = fold(x1, by4, load(p + 16));
    x2 = fold(x2, by4, load(p + 32));
    x3 = fold(x3, by4, load(p + 48));
  }
  __m128i x = fold(fold(fold(x0, by1, x1), by1, x2), by1, x3);
  for (; n >= 16; p += 16, n -= 16) x = fold(x, by1, load(p));
  alignas(16) uint8_t rest[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(rest), x);
  // The folded bytes with a zero register: zlib's inverted start is 0xFFFFFFFF.
  crc = static_cast<uint32_t>(crc32(0xFFFFFFFFu, rest, 16));
  return static_cast<uint32_t>(crc32(crc, p, static_cast<uInt>(n)));
}
#endif

// zlib's crc32 over a block (blocks are far below its 4 GiB a call).
uint32_t blockCrc32(uint32_t crc, const uint8_t* p, size_t n) {
#ifdef VELKOR_CRC_FOLDING
  static const bool folding = __builtin_cpu_supports("pclmul");
  if (folding && n >= 64) return foldedCrc32(crc, p, n);
#endif
  return static_cast<uint32_t>(crc32(crc, p, static_cast<uInt>(n)));
}

}  // namespace

ChecksumMeter::ChecksumMeter(int64_t frames, bool firstTrack, bool lastTrack)
    : crc_(static_cast<uint32_t>(crc32(0, nullptr, 0))),
      from_(firstTrack ? kAccurateRipSkipFrames : 1),
      to_(lastTrack ? frames - kAccurateRipSkipFrames : frames) {}

void ChecksumMeter::measure(const uint8_t* block, size_t bytes) {
  crc_ = blockCrc32(crc_, block, bytes);
  if (partBytes_ > 0) {
    const size_t take = std::min(bytes, 4 - partBytes_);
    std::memcpy(part_ + partBytes_, block, take);
    partBytes_ += take;
    block += take;
    bytes -= take;
    if (partBytes_ < 4) return;
    if (frame_ >= from_ && frame_ <= to_) sumFrames(part_, static_cast<uint32_t>(frame_), 1);
    ++frame_;
    partBytes_ = 0;
  }
  const size_t frames = bytes / 4;
  // The counted frames of this block: those numbered from_ … to_.
  const int64_t first = std::max(frame_, from_);
  const int64_t last = std::min(frame_ + static_cast<int64_t>(frames) - 1, to_);
  if (first <= last)
    sumFrames(block + 4 * (first - frame_), static_cast<uint32_t>(first),
              static_cast<size_t>(last - first + 1));
  frame_ += static_cast<int64_t>(frames);
  partBytes_ = bytes % 4;
  std::memcpy(part_, block + 4 * frames, partBytes_);
}

// Adds frames number first, first + 1, … to the sums. Frame numbers fit in 32 bits: no
// track is longer than a disc's 99:59:74.
void ChecksumMeter::sumFrames(const uint8_t* s, uint32_t first, size_t count) {
  size_t j = 0;
#ifdef __SSE2__
  // Four frames a step: two 32 × 32 → 64-bit products for the even lanes, two for the odd.
  __m128i low = _mm_setzero_si128(), high = _mm_setzero_si128();
  __m128i index = _mm_set_epi32(static_cast<int>(first + 3), static_cast<int>(first + 2),
                                static_cast<int>(first + 1), static_cast<int>(first));
  const __m128i four = _mm_set1_epi32(4);
  const __m128i lowHalves = _mm_set_epi32(0, -1, 0, -1);
  for (; j + 4 <= count; j += 4) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 4 * j));
    const __m128i even = _mm_mul_epu32(w, index);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(w, 32), _mm_srli_epi64(index, 32));
    low = _mm_add_epi64(
        low, _mm_add_epi64(_mm_and_si128(even, lowHalves), _mm_and_si128(odd, lowHalves)));
    high = _mm_add_epi64(high, _mm_add_epi64(_mm_srli_epi64(even, 32), _mm_srli_epi64(odd, 32)));
    index = _mm_add_epi32(index, four);
  }
  uint64_t lanes[2];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), low);
  low_ += lanes[0] + lanes[1];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), high);
  high_ += lanes[0] + lanes[1];
#endif
  for (; j < count; ++j) {
    uint32_t w;
    std::memcpy(&w, s + 4 * j, 4);
    const uint64_t p = static_cast<uint64_t>(w) * (first + static_cast<uint32_t>(j));
    low_ += static_cast<uint32_t>(p);
    high_ += p >> 32;
  }
}

TrackChecksums ChecksumMeter::checksums() const {
  return {crc_, static_cast<uint32_t>(low_), static_cast<uint32_t>(low_ + high_)};
}
