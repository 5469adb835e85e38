// The player engine's cost: one second of output rendered in device-sized blocks, with the
// read-ahead filled from memory, at the normal and the fast rate. The counter "realtime" is
// how many seconds of sound one second of one core renders.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "audio/PlayerEngine.h"

static void BM_PlayerRender(benchmark::State& state) {
  const int rate = static_cast<int>(state.range(0));
  const uint64_t frames = 44100 * 60;  // a minute of source
  std::vector<int16_t> source(frames * 2);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<int16_t>(i * 7919);
  std::vector<int16_t> out(1024 * 2);
  for (auto _ : state) {
    PlayerEngine engine(frames, [&](uint64_t from, int16_t* dst, uint32_t n) -> int32_t {
      const uint32_t got = static_cast<uint32_t>(std::min<uint64_t>(n, frames - from));
      std::copy_n(source.begin() + 2 * from, 2 * got, dst);
      return static_cast<int32_t>(got);
    });
    engine.setRate(rate);
    engine.setVolume(80);
    engine.play(true);
    for (int block = 0; block < 44100 / 1024 + 1; ++block) {
      while (engine.fill()) {
      }
      engine.render(out.data(), 1024);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["realtime"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayerRender)->Arg(44100)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
