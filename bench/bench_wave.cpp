// The processing's scaling pass next to a plain copy of the same memory, and the whole
// processing of a large WAVE file next to a plain copy of that file.
#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>

#include "AudioBuffer.h"
#include "wave/WaveFormat.h"
#include "wave/WaveProcessor.h"

namespace {

constexpr size_t kPassBytes = 128u << 20;

std::vector<uint8_t>& audio() {
  static std::vector<uint8_t> a = realLookingAudio(kPassBytes);
  return a;
}

// The memory-bandwidth reference for a pass that reads and writes every byte.
void BM_PlainCopy(benchmark::State& state) {
  const auto& a = audio();
  std::vector<uint8_t> to(a.size());
  for (auto _ : state) {
    std::memcpy(to.data(), a.data(), a.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * a.size());
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

// Scaling in place, in the processing's blocks of 50000 bytes. The factor is near 1 so the
// audio stays real-looking over the iterations (every sample still goes through the sum).
void BM_ScalingPass(benchmark::State& state) {
  auto& a = audio();
  for (auto _ : state) {
    for (size_t at = 0; at < a.size(); at += kProcessBlockBytes)
      scaleSamples(a.data() + at, std::min<size_t>(kProcessBlockBytes, a.size() - at) / 2,
                   1.0000305);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * a.size());
}
BENCHMARK(BM_ScalingPass)->Unit(benchmark::kMillisecond);

struct LargeWave {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("big.wav"));
  LargeWave() {
    TWaveFileWriter w(path, true, 44100, 16);
    w.Write(audio().data(), audio().size());
  }
};

// The platform's file copy of the same file: the reference for the whole processing.
void BM_FileCopy(benchmark::State& state) {
  LargeWave wave;
  const auto from = std::filesystem::path(QFile::encodeName(wave.path).toStdString());
  for (auto _ : state)
    std::filesystem::copy_file(from, from.string() + ".copy",
                               std::filesystem::copy_options::overwrite_existing);
  state.SetBytesProcessed(state.iterations() * (audio().size() + 44));
}
BENCHMARK(BM_FileCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// ProcessFile's work on a 128 MB capture: read, scale, write a copy, rename it over. No cuts,
// so every iteration sees a file of the same size.
void BM_ProcessFile(benchmark::State& state) {
  LargeWave wave;
  for (auto _ : state) processWaveFile(wave.path, 0, 0, 1.0000305, WaveProcessSettings{});
  state.SetBytesProcessed(state.iterations() * (audio().size() + 44));
}
BENCHMARK(BM_ProcessFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
