// Our FLAC output (libFLAC, level 5, verify on) against the flac command at -5 on the same
// five-minute WAVE file, side by side in each iteration (alternating which goes first).
// Counters: wall and CPU seconds of each (ours in this process, the command's from wait4),
// speed_ratio (the command's wall time / ours: 1.0 is parity, above it ours is faster), and
// same_md5: both streams carry the same audio MD5. The command runs as it is used by default
// (no verify) and, in the second pair, with -V, the work our encoder does.
//
//   bin/bench_flac --benchmark_counters_tabular=true --benchmark_repetitions=3
//       --benchmark_report_aggregates_only=true      (the median row is the figure)

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "EncoderBench.h"
#include "encode/FileEncoder.h"
#include "flac/FlacFormat.h"

namespace {

Cost encodeOurs(const QString& out) {
  FileEncoder coder;
  coder.setFormat(std::make_shared<FlacFormat>(5));
  coder.SetThreads(1);
  coder.InputFiles() << input().wave;
  coder.OutputFiles() << out;
  const double c0 = selfCpu(), w0 = now();
  coder.EncodeAll();
  return {selfCpu() - c0, now() - w0};
}

Cost encodeCommand(const QString& out, bool verify, bool* ok) {
  std::vector<std::string> args = {"flac", "-s", "-f", "-5"};
  if (verify) args.push_back("-V");
  args.insert(args.end(), {"-o", out.toStdString(), input().wave.toStdString()});
  return runCommand(std::move(args), ok);
}

QByteArray md5Of(const QString& flac) {
  QProcess p;
  p.start(QStringLiteral("metaflac"), {QStringLiteral("--show-md5sum"), flac});
  p.waitForFinished(-1);
  return p.readAllStandardOutput().trimmed();
}

void Pair(benchmark::State& state, bool verify) {
  const QString ours = input().dir.filePath("ours.flac");
  const QString theirs = input().dir.filePath("command.flac");
  Cost o, c;
  if (!alternate(
          state, "flac", [&] { return encodeOurs(ours); },
          [&](bool* ok) { return encodeCommand(theirs, verify, ok); }, o, c))
    return;
  const double n = double(state.iterations());
  state.counters["ours_wall_s"] = o.wall / n;
  state.counters["flac_wall_s"] = c.wall / n;
  state.counters["ours_cpu_s"] = o.cpu / n;
  state.counters["flac_cpu_s"] = c.cpu / n;
  state.counters["speed_ratio"] = c.wall / o.wall;
  const QByteArray md5 = md5Of(ours);
  state.counters["same_md5"] = !md5.isEmpty() && md5 == md5Of(theirs);
}

}  // namespace

BENCHMARK_CAPTURE(Pair, flac_5, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Pair, flac_5_verify, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return runEncoderBenchmarks(argc, argv); }
