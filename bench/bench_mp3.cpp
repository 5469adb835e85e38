// Our encoder layer and component against the lame command, on the same five-minute WAVE
// file with the same settings, run side by side in each iteration (alternating which goes
// first). Counters: CPU seconds of each (ours in this process, the command's from wait4),
// wall seconds of each, their ratios (ours / command; 1.0 is parity), whether both wrote
// the same bytes, and this process's peak resident memory, which must not grow with the file's
// length.
//
//   bin/bench_mp3 --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <utility>
#include <vector>

#include "EncoderBench.h"
#include "mp3/LameCoder.h"
#include "mp3/LameSettings.h"

namespace {

Cost encodeOurs(const LameSettings& settings, const QString& out) {
  TLameCoder coder;
  applyLameSettings(coder, settings);
  coder.InputFiles() << input().wave;
  coder.OutputFiles() << out;
  const double c0 = selfCpu(), w0 = now();
  coder.EncodeAll();
  return {selfCpu() - c0, now() - w0};
}

// The command with what our component asks of the library: stereo, CRC, not original, the
// input's rate kept, no ReplayGain pass, a VBR header only with VBR.
Cost encodeCommand(const LameSettings& s, const QString& out, bool* ok) {
  std::vector<std::string> args = {"lame", "--quiet", "--noreplaygain", "-m",  "s",
                                   "-p",   "-o",      "--resample",     "44.1"};
  if (s.VBRSelected())
    args.insert(args.end(), {"-V", std::to_string(s.SelectedVBRQuality()), "-b",
                             std::to_string(s.SelectedBitrate()), "-B", "320"});
  else
    args.insert(args.end(), {"-t", "-b", std::to_string(s.SelectedBitrate())});
  args.push_back(input().wave.toStdString());
  args.push_back(out.toStdString());
  return runCommand(std::move(args), ok);
}

// Compared a block at a time, so that the check does not raise the peak memory.
bool sameBytes(const QString& x, const QString& y) {
  QFile a(x), b(y);
  if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
    return false;
  while (!a.atEnd())
    if (a.read(65536) != b.read(65536)) return false;
  return true;
}

void Pair(benchmark::State& state, LameSettings settings) {
  const QString ours = input().dir.filePath("ours.mp3");
  const QString theirs = input().dir.filePath("command.mp3");
  Cost o, c;
  if (!alternate(
          state, "lame", [&] { return encodeOurs(settings, ours); },
          [&](bool* ok) { return encodeCommand(settings, theirs, ok); }, o, c))
    return;
  const double n = double(state.iterations());
  state.counters["ours_cpu_s"] = o.cpu / n;
  state.counters["lame_cpu_s"] = c.cpu / n;
  state.counters["cpu_ratio"] = o.cpu / c.cpu;
  state.counters["wall_ratio"] = o.wall / c.wall;
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  state.counters["peak_rss_mb"] = r.ru_maxrss / 1024.0;
  // Equal work: the same settings give the same bytes.
  state.counters["identical"] = sameBytes(ours, theirs);
}

LameSettings position(int quality, bool vbr) {
  LameSettings s;
  s.quality = quality;
  s.btr = !vbr;
  s.vbr = vbr;
  return s;
}

}  // namespace

BENCHMARK_CAPTURE(Pair, cbr128, position(4, false))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Pair, default_cbr96, position(2, false))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Pair, vbr_position4, position(4, true))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return runEncoderBenchmarks(argc, argv); }
