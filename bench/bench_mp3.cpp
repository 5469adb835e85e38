// Our encoder layer and component against the lame command, on the same five-minute WAVE
// file with the same settings, run side by side in each iteration (alternating which goes
// first). Counters: CPU seconds of each (ours in this process, the command's from wait4),
// wall seconds of each, their ratios (ours / command; 1.0 is parity), whether both wrote
// the same bytes, and this process's peak resident memory, which must not grow with the file's
// length.
//
//   bin/bench_mp3 --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <vector>

#include "mp3/LameCoder.h"
#include "mp3/LameSettings.h"
#include "support/TestAudio.h"

extern char** environ;

namespace {

constexpr int kSeconds = 5 * 60;

struct Input {
  QTemporaryDir dir;
  QString wave;
  Input() {
    wave = dir.filePath("music.wav");
    QFile f(wave);
    if (!f.open(QIODevice::WriteOnly)) return;
    // Written a second at a time, so that making the file does not raise the peak memory.
    f.write(waveBytes(QByteArray()).left(40));
    const uint32_t bytes = kSeconds * 44100u * 4;
    f.write(reinterpret_cast<const char*>(&bytes), 4);
    for (int s = 0; s < kSeconds; ++s) f.write(musicPcm(44100, s, int64_t(s) * 44100));
    f.close();
    // The RIFF size field, now that the data size is known.
    if (f.open(QIODevice::ReadWrite)) {
      const uint32_t riff = 36 + bytes;
      f.seek(4);
      f.write(reinterpret_cast<const char*>(&riff), 4);
    }
  }
};

Input& input() {
  static Input in;
  return in;
}

double cpuSeconds(const rusage& r) {
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}
double selfCpu() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return cpuSeconds(r);
}
double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Cost {
  double cpu = 0, wall = 0;
};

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
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const double w0 = now();
  pid_t pid = 0;
  rusage r{};
  int status = 0;
  *ok = posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ) == 0 &&
        wait4(pid, &status, 0, &r) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return {cpuSeconds(r), now() - w0};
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
  bool oursFirst = true;
  for (auto _ : state) {
    bool ok = true;
    Cost a, b;
    if (oursFirst) {
      a = encodeOurs(settings, ours);
      b = encodeCommand(settings, theirs, &ok);
    } else {
      b = encodeCommand(settings, theirs, &ok);
      a = encodeOurs(settings, ours);
    }
    if (!ok) {
      state.SkipWithError("the lame command failed");
      return;
    }
    oursFirst = !oursFirst;
    o.cpu += a.cpu, o.wall += a.wall, c.cpu += b.cpu, c.wall += b.wall;
    state.SetIterationTime(a.wall);
  }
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

int main(int argc, char** argv) {
  // EncodeAll lets the message loop run after every chunk, as it does in the program.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
