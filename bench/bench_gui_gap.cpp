// The longest wait of the windows' event loop during a whole run in the stage windows: a timer
// due every millisecond notes the time between its turns while the run captures, processes,
// compresses, tags and deletes.
//   bench_gui_gap [CUE [SPEED]]
// CUE: a disc image (the demo disc when none); SPEED: its read speed in x (0, the default,
// reads as fast as the image allows).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/AppWindows.h"
#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/TrackTable.h"
#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "rip/FillTrackTable.h"
#include "rip/WindowRip.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString cue =
      args.value(1, AppPaths::dataDirs().value(0) + QStringLiteral("/discs/demo.cue"));
  const int speed = args.value(2, QStringLiteral("0")).toInt();

  QTemporaryDir work;
  const int drive = CdDrives::addImage(cue);
  if (drive < 0) {
    std::fprintf(stderr, "no disc in %s\n", qPrintable(cue));
    return 2;
  }
  // Every phase, as a user with the defaults and processing on runs it; no server asked.
  const QString settings = work.filePath(QStringLiteral("velkor.ini"));
  QFile ini(settings);
  if (!ini.open(QIODevice::WriteOnly)) return 2;
  ini.write(
      QByteArrayLiteral("[VELKOR]\nWaveProcessing=1\nMp3Encoding=1\n[MP3 encoder]\nID3v1=1\n"
                        "ID3v2=1\nDeleteWavs=1\n[AccurateRip]\nEnabled=0\n[Log]\nWriteLog=1\n"
                        "WritePlaylist=1\n"));
  ini.close();
  // The drive's section is named by its description, which the file holds in its own code.
  IniFile(settings).writeInteger(QStringLiteral("Drive ") + BASS_CD_GetDriveDescription(drive),
                                 QStringLiteral("Speed"), speed);
  AppPaths::setSettingsFile(settings);

  QWidget main;
  FinalReport report;
  const AppWindows w = createAppWindows(
      main, [drive] { return drive; }, report);
  const RipWindows windows{&main,         w.grabProcess, w.waveProcess,
                           w.lameProcess, w.lameConfig,  w.otherConfig};
  TrackRows table;
  fillTrackTable(table, drive);
  for (int r = 0; r < table.rowCount(); ++r) {
    table.setChecked(r, true);
    table.setCell(r, TrackTable::Artist, QStringLiteral("Bench"));
    table.setCell(r, TrackTable::Album, QStringLiteral("Gap"));
  }
  WindowRipView view(windows);
  const RunSettings run = windowRunSettings(windows, drive, true, true);
  WindowRipStages stages(windows, run, report);
  main.show();

  // Each turn of the timer: how long since the last one, and where the run was.
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  struct Gap {
    qint64 ms;
    QString at;
  };
  std::vector<Gap> gaps;
  QTimer tick;
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    gaps.push_back({now - last, report.lines().isEmpty() ? QString() : report.lines().last()});
    last = now;
  });
  tick.start();
  RunRip(work.filePath(QStringLiteral("out")), drive, table, {view, stages, run}, report);
  tick.stop();
  const qint64 total = clock.elapsed();

  std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.ms > b.ms; });
  std::printf("run: %.2f s, errors: %d, timer turns: %zu\n", total / 1000.0, report.ErrorCount(),
              gaps.size());
  for (size_t i = 0; i < std::min<size_t>(5, gaps.size()); ++i)
    std::printf("gap %lld ms after: %s\n", static_cast<long long>(gaps[i].ms),
                qPrintable(gaps[i].at));
  return report.ErrorCount() == 0 ? 0 : 1;
}
