// Reading a group of settings from the largest file taken as settings (1 MiB): the bytes are
// read and split once per group, not once per key.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "base/IniFile.h"

static void BM_ReadSixtyKeysFromLargestFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("velkor.ini"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the file");
  f.write(QByteArray(1024 * 1024 - 64, '\n') + "[VELKOR]\r\nRun=7\r\n");
  // A file changed just now is read again on every call; settings are older than that.
  f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
  f.close();
  for (auto _ : state) {
    const IniFile ini(path);
    int sum = 0;
    for (int k = 0; k < 60; ++k)
      sum += ini.readInteger(QStringLiteral("VELKOR"), QStringLiteral("Key%1").arg(k), 1);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadSixtyKeysFromLargestFile)->Unit(benchmark::kMillisecond);
