#include "wave/WaveProcessor.h"

#include "base/NewFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "base/TimeUtils.h"
#include "wave/DeEmphasis.h"
#include "wave/WaveFormat.h"

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace {

std::filesystem::path fsPath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// One scaled sample. Limiting before rounding gives the same result as after, since the
// limits are whole numbers; NaN (from an infinite factor) becomes -32768, as in SSE2.
inline int16_t scaled(int16_t sample, double factor) {
  double d = sample * factor;
  if (!(d >= -32768.0)) d = -32768.0;
  if (d > 32767.0) d = 32767.0;
  return static_cast<int16_t>(std::nearbyint(d));
}

#ifdef __SSE2__
// Scales four 32-bit samples. The conversion rounds to nearest, ties to even. With limit the
// products are first held within -32768..32767; without it they must stay below 2^31 in size
// (the conversion's range), and the caller's packing to 16 bits does the limiting, which
// gives the same result since the limits are whole numbers.
template <bool limit>
inline __m128i scale4(__m128i x, __m128d factor) {
  __m128d low = _mm_mul_pd(_mm_cvtepi32_pd(x), factor);
  __m128d high = _mm_mul_pd(_mm_cvtepi32_pd(_mm_srli_si128(x, 8)), factor);
  if constexpr (limit) {
    const __m128d lo = _mm_set1_pd(-32768.0), hi = _mm_set1_pd(32767.0);
    low = _mm_min_pd(_mm_max_pd(low, lo), hi);
    high = _mm_min_pd(_mm_max_pd(high, lo), hi);
  }
  return _mm_unpacklo_epi64(_mm_cvtpd_epi32(low), _mm_cvtpd_epi32(high));
}

template <bool limit>
size_t scaleGroups(uint8_t* samples, size_t count, double factor) {
  const __m128d f = _mm_set1_pd(factor);
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    auto* at = reinterpret_cast<__m128i*>(samples + 2 * i);
    const __m128i v = _mm_loadu_si128(at);
    const __m128i low = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
    const __m128i high = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
    _mm_storeu_si128(at, _mm_packs_epi32(scale4<limit>(low, f), scale4<limit>(high, f)));
  }
  return i;
}

// Four 32-bit samples scaled, without limits, with AVX2.
__attribute__((target("avx2"))) inline __m128i scale4Avx2(__m128i x, __m256d factor) {
  return _mm256_cvtpd_epi32(_mm256_mul_pd(_mm256_cvtepi32_pd(x), factor));
}

// scaleGroups<false>, sixteen samples a step, on machines that have AVX2: the conversions are
// what the pass waits for, and AVX2 does twice as many at once.
__attribute__((target("avx2"))) size_t scaleGroupsAvx2(uint8_t* samples, size_t count,
                                                       double factor) {
  const __m256d f = _mm256_set1_pd(factor);
  size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    auto* at = reinterpret_cast<__m256i*>(samples + 2 * i);
    const __m256i v = _mm256_loadu_si256(at);
    const __m256i low = _mm256_cvtepi16_epi32(_mm256_castsi256_si128(v));
    const __m256i high = _mm256_cvtepi16_epi32(_mm256_extracti128_si256(v, 1));
    const __m128i first = _mm_packs_epi32(scale4Avx2(_mm256_castsi256_si128(low), f),
                                          scale4Avx2(_mm256_extracti128_si256(low, 1), f));
    const __m128i second = _mm_packs_epi32(scale4Avx2(_mm256_castsi256_si128(high), f),
                                           scale4Avx2(_mm256_extracti128_si256(high, 1), f));
    _mm256_storeu_si256(at, _mm256_set_m128i(second, first));
  }
  return i;
}
#endif

// Deletes the temporary copy unless it was renamed over the file.
struct TempFileGuard {
  QString name;
  bool kept = false;
  ~TempFileGuard() {
    if (!kept) QFile::remove(name);
  }
};

}  // namespace

// A part file, so that one a killed run left is known for what it is and removed by the next.
QString waveTempName(const QString& fileName) { return partFileFor(fileName); }

void scaleSamples(uint8_t* samples, size_t count, double factor) {
  if (factor == 1.0) return;  // every sample stays as it is
  size_t i = 0;
#ifdef __SSE2__
  static const bool avx2 = __builtin_cpu_supports("avx2");
  // Any sample times a factor below 65535 in size stays below 2^31.
  if (std::fabs(factor) >= 65535.0)
    i = scaleGroups<true>(samples, count, factor);
  else if (avx2)
    i = scaleGroupsAvx2(samples, count, factor);
  i += scaleGroups<false>(samples + 2 * i, count - i, factor);
#endif
  for (; i < count; ++i) {
    int16_t s;
    std::memcpy(&s, samples + 2 * i, 2);
    s = scaled(s, factor);
    std::memcpy(samples + 2 * i, &s, 2);
  }
}

namespace {

// Opens fileName's sample data and says what a call with these arguments applies to it.
std::unique_ptr<TWaveFileReader> openPlanned(const QString& fileName, int32_t startCut,
                                             int32_t endCut, double factor,
                                             const WaveProcessSettings& settings,
                                             WaveProcessPlan& plan) {
  plan.startCut = settings.cutBegin ? startCut : 0;
  plan.endCut = settings.cutEnd ? endCut : 0;
  plan.factor = settings.levelMax ? factor : 1.0;
  auto reader = std::make_unique<TWaveFileReader>(fileName);
  if (!reader->FindData() || reader->BitsPerSample() != 16)
    raiseFileError(
        QCoreApplication::translate("WaveProcessor", "Нет 16-битных звуковых данных в файле"),
        fileName);
  plan.dataSize = reader->DataSize();
  return reader;
}

}  // namespace

WaveProcessStatus processWaveCopy(const QString& fileName, int32_t startCut, int32_t endCut,
                                  double factor, const WaveProcessSettings& settings,
                                  const WaveProcessHooks& hooks) {
  WaveProcessPlan plan;
  auto reader = openPlanned(fileName, startCut, endCut, factor, settings, plan);
  if (hooks.started) hooks.started(plan);

  TempFileGuard temp{waveTempName(fileName)};
  auto writer = std::make_unique<TWaveFileWriter>(temp.name, reader->Channels() == 2,
                                                  reader->SampleRate(), 16);
  bool cancelled = false;
  int64_t read = 0;
  // Fed every sample read, cut or not, so that the first one kept follows from the audio before.
  DeEmphasis deEmphasis(reader->Channels());
  for (;;) {
    int count = kProcessBlockBytes;
    uint8_t* block = reader->ReadBlock(count);
    if (count == 0) break;
    const bool last = count < kProcessBlockBytes;
    if (settings.deEmphasis) deEmphasis.apply(block, count / 2);
    scaleSamples(block, count / 2, plan.factor);
    const int64_t before = read;
    const int64_t after = before + count;
    read = after;
    // The end cut is tested first, so a block holding both cuts is written from its start.
    if (plan.endCut > 0) {
      if (before >= plan.endCut) break;
      if (after > plan.endCut) {
        writer->Write(block, plan.endCut - before);
        break;
      }
    }
    if (plan.startCut > 0 && before < plan.startCut) {
      if (after > plan.startCut)
        writer->Write(block + (plan.startCut - before), after - plan.startCut);
      if (last) break;
      continue;
    }
    writer->Write(block, count);
    if (hooks.cancelledAfter(after, plan.dataSize)) {
      cancelled = true;
      break;
    }
    if (last) break;
  }
  reader.reset();
  if (cancelled) return WaveProcessStatus::Cancelled;  // the guard drops the copy

  writer->Finish(/*durable=*/true);
  writer.reset();
  temp.kept = true;
  return WaveProcessStatus::Done;
}

WaveProcessStatus processWaveFile(const QString& fileName, int32_t startCut, int32_t endCut,
                                  double factor, const WaveProcessSettings& settings,
                                  const WaveProcessHooks& hooks, bool copyReady) {
  TempFileGuard temp{waveTempName(fileName)};
  if (copyReady) {
    // The work was done ahead: what the window shows of it, then the copy takes the name.
    WaveProcessPlan plan;
    openPlanned(fileName, startCut, endCut, factor, settings, plan);
    if (hooks.started) hooks.started(plan);
    // A Cancel noticed at this file leaves it as captured, as it would have in the middle.
    if (hooks.cancelledAfter(plan.dataSize, plan.dataSize)) return WaveProcessStatus::Cancelled;
  } else if (processWaveCopy(fileName, startCut, endCut, factor, settings, hooks) ==
             WaveProcessStatus::Cancelled) {
    return WaveProcessStatus::Cancelled;
  }
  std::error_code error;
  std::filesystem::rename(fsPath(temp.name), fsPath(fileName), error);
  if (error)
    raiseFileError(QCoreApplication::translate("WaveProcessor", "Невозможно заменить файл"),
                   fileName);
  temp.kept = true;
  return WaveProcessStatus::Done;
}

WaveProcessLabels processLabels(const WaveProcessPlan& plan, const QLocale& locale) {
  QLocale fixed = locale;
  fixed.setNumberOptions(QLocale::OmitGroupSeparator);
  auto number = [&fixed](double value) { return fixed.toString(value, 'f', 4); };
  const double endSeconds = plan.endCut < 1 ? 0.0 : BytesToSeconds(plan.dataSize - plan.endCut);
  return {QCoreApplication::translate("WaveProcessor", "Усиление громкости: %1X")
              .arg(number(plan.factor)),
          QCoreApplication::translate("WaveProcessor", "Тишина в начале: %1 сек.")
              .arg(number(BytesToSeconds(plan.startCut))),
          QCoreApplication::translate("WaveProcessor", "Тишина в конце: %1 сек.")
              .arg(number(endSeconds))};
}
