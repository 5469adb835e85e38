// Reading a whole disc image track through the CD layer, in MB/s: the ceiling for capture.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "cd/DiscImage.h"

static void BM_ImageTrackRead(benchmark::State& state) {
  QTemporaryDir dir;
  const QString cue = dir.filePath(QStringLiteral("b.cue"));
  QByteArray pcm(2352 * 75 * 60, '\x11');  // one minute of audio
  writeDiscImage(cue, {{true, pcm}});
  CdDrives::set({std::shared_ptr<CdDrive>(openCdioImage(cue))});
  std::vector<char> buf(100000);
  for (auto _ : state) {
    HSTREAM h = BASS_CD_StreamCreate(0, 0, BASS_STREAM_DECODE);
    while (BASS_ChannelGetData(h, buf.data(), buf.size()) > 0) {
    }
    BASS_StreamFree(h);
  }
  state.SetBytesProcessed(state.iterations() * pcm.size());
}
BENCHMARK(BM_ImageTrackRead)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
