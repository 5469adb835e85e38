// The capture's measurement pass next to a plain read of the same memory, and a whole capture
// of a disc image track into a WAVE file.
#include <benchmark/benchmark.h>
#include <emmintrin.h>
#include <QTemporaryDir>

#include "AudioBuffer.h"
#include "cd/CdDrive.h"
#include "cd/DiscImage.h"
#include "cd/SoundMeter.h"
#include "cd/TrackCapture.h"
#include "cd/TrackChecksums.h"

namespace {

constexpr size_t kPassBytes = 128u << 20;

const std::vector<uint8_t>& audio() {
  static const std::vector<uint8_t> a = realLookingAudio(kPassBytes);
  return a;
}

// The memory-bandwidth reference: every byte loaded once, nothing else done.
void BM_PlainRead(benchmark::State& state) {
  const auto& a = audio();
  for (auto _ : state) {
    __m128i acc = _mm_setzero_si128();
    for (size_t i = 0; i < a.size(); i += 16)
      acc = _mm_or_si128(acc, _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.data() + i)));
    benchmark::DoNotOptimize(acc);
  }
  state.SetBytesProcessed(state.iterations() * a.size());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// The measurement over the same memory in the capture's blocks of 100000 bytes.
void BM_MeasurementPass(benchmark::State& state) {
  const auto& a = audio();
  for (auto _ : state) {
    SoundMeter meter;
    for (size_t at = 0; at < a.size(); at += kCaptureBlockBytes)
      meter.measure(a.data() + at, std::min<size_t>(kCaptureBlockBytes, a.size() - at));
    benchmark::DoNotOptimize(meter.TailSilenceStart());
  }
  state.SetBytesProcessed(state.iterations() * a.size());
}
BENCHMARK(BM_MeasurementPass)->Unit(benchmark::kMillisecond);

// The same pass with the track's CRC-32 and AccurateRip checksums taken block by block, as the
// capture does; the checksums' share is the difference to BM_MeasurementPass.
void BM_MeasurementPassWithChecksums(benchmark::State& state) {
  const auto& a = audio();
  for (auto _ : state) {
    SoundMeter meter;
    ChecksumMeter sums(static_cast<int64_t>(a.size() / 4), true, true);
    for (size_t at = 0; at < a.size(); at += kCaptureBlockBytes) {
      const size_t n = std::min<size_t>(kCaptureBlockBytes, a.size() - at);
      meter.measure(a.data() + at, n);
      sums.measure(a.data() + at, n);
    }
    benchmark::DoNotOptimize(meter.TailSilenceStart());
    benchmark::DoNotOptimize(sums.checksums());
  }
  state.SetBytesProcessed(state.iterations() * a.size());
}
BENCHMARK(BM_MeasurementPassWithChecksums)->Unit(benchmark::kMillisecond);

// A 6-minute track of a disc image captured to a WAVE file, as the capture window does it.
void BM_CaptureDiscImageTrack(benchmark::State& state) {
  QTemporaryDir dir;
  const QString cue = dir.filePath(QStringLiteral("b.cue"));
  const auto pcm = realLookingAudio(2352 * 75 * 360);
  writeDiscImage(cue, {{true, QByteArray(reinterpret_cast<const char*>(pcm.data()),
                                         static_cast<qsizetype>(pcm.size()))}});
  CdDrives::set({std::shared_ptr<CdDrive>(openCdioImage(cue))});
  const QString out = dir.filePath(QStringLiteral("t.wav"));
  for (auto _ : state) {
    const CaptureOutcome o = captureTrackToFile(0, 0, out);
    if (o.status != CaptureStatus::Done) state.SkipWithError("capture failed");
  }
  state.SetBytesProcessed(state.iterations() * pcm.size());
}
BENCHMARK(BM_CaptureDiscImageTrack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
