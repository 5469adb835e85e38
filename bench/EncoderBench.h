#pragma once

// What the encoder benchmarks share: a five-minute WAVE file of music-like sound, written once
// into a folder of its own, and the clocks each side is measured with.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <vector>

#include "support/TestAudio.h"

inline constexpr int kSeconds = 5 * 60;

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

inline Input& input() {
  static Input in;
  return in;
}

inline double cpuSeconds(const rusage& r) {
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}
inline double selfCpu() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return cpuSeconds(r);
}
inline double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Cost {
  double cpu = 0, wall = 0;
};

// Runs the command args[0] (looked up on PATH) with args and waits for it: its CPU seconds
// (from wait4) and wall seconds; ok tells whether it ran and exited with 0.
inline Cost runCommand(std::vector<std::string> args, bool* ok) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const double w0 = now();
  pid_t pid = 0;
  rusage r{};
  int status = 0;
  *ok = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
        wait4(pid, &status, 0, &r) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return {cpuSeconds(r), now() - w0};
}

// Each iteration encodes with ours() and command(bool* ok), alternating which goes first, and
// times the iteration by ours; their costs are summed into o and c. False (the benchmark
// skipped with the command's name) when the command failed.
template <class Ours, class Command>
bool alternate(benchmark::State& state, const char* name, Ours ours, Command command, Cost& o,
               Cost& c) {
  bool oursFirst = true;
  for (auto _ : state) {
    bool ok = true;
    Cost a, b;
    if (oursFirst) {
      a = ours();
      b = command(&ok);
    } else {
      b = command(&ok);
      a = ours();
    }
    if (!ok) {
      state.SkipWithError((std::string("the ") + name + " command failed").c_str());
      return false;
    }
    oursFirst = !oursFirst;
    o.cpu += a.cpu, o.wall += a.wall, c.cpu += b.cpu, c.wall += b.wall;
    state.SetIterationTime(a.wall);
  }
  return true;
}

// The benchmarks' main: EncodeAll lets the message loop run after every chunk, as it does in
// the program, so a Qt application object lives while they run.
inline int runEncoderBenchmarks(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
