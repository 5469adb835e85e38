/*
 * Decides which ticked tracks a resumed run can leave out. It works out the file names the new run
 * would use, reads the earlier log found under the album's name, and then either unticks a track
 * and keeps it or leaves it ticked with a reason.
 */
#include "rip/RunResume.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "base/NewFile.h"
#include "naming/NamingSchemes.h"
#include "rip/HiddenTrack.h"
#include "rip/RipRun.h"

ResumePlan planResume(int drive, TrackTable& discTable, const RunSettings& settings,
                      const QString& folder) {
  ResumePlan plan;
  const std::vector<RunOutput> outputs = settings.outputs();
  // The rows the run would rip, the hidden track among them as the run names it.
  const std::vector<int> rows = runRows(drive, discTable, settings, {});
  HiddenTrackTable table(discTable, !rows.empty() && rows.front() == kHiddenTrack);
  if (outputs.empty() || rows.empty()) return plan;
  // Each ticked row's file of each output as the run names it, and its name before the run
  // tells names alike apart.
  std::vector<QStringList> named(outputs.size()), paths(outputs.size());
  for (size_t o = 0; o < outputs.size(); ++o)
    for (const int r : rows) {
      named[o] << trackOutputPath(settings.scheme, folder, table, r,
                                  outputs[o].format->extension());
      // Each name is made unique against those before it, so the row order must match the run's.
      // The plain name stays in named, where shared names can still be found.
      paths[o] << uniqueInRun(named[o].back(), paths[o]);
    }
  // The early return above ensures that a first row and a first output exist here.
  const EarlierLog earlier = readEarlierLog(
      runLogBase(table, rows.front(), paths[0][0]) + QStringLiteral(".log"), drive, settings);

  for (qsizetype i = 0; i < static_cast<qsizetype>(rows.size()); ++i) {
    const int r = rows[static_cast<size_t>(i)];
    QStringList files;
    for (const QStringList& p : paths) files << p[i];
    // One existing output is enough to need a decision. Links are tested separately because
    // exists() follows them and is false for a dangling one.
    const bool there = std::any_of(files.begin(), files.end(), [](const QString& f) {
      return QFileInfo::exists(f) || QFileInfo(f).isSymLink();
    });
    if (!there) continue;  // not made yet: simply ripped
    const auto finished = earlier.finished.find(r + 1);
    QString why;
    // The first reason that applies is the one reported. Passing the whole chain also proves that
    // finished points to an entry, which the code after it dereferences.
    if (named[0].count(named[0][i]) > 1)
      why = QCoreApplication::translate("RunResume", "у другой дорожки то же имя файла");
    else if (!std::all_of(files.begin(), files.end(), isRegularFile))
      why = QCoreApplication::translate("RunResume", "на месте файла не обычный файл");
    else if (!earlier.found)
      why = QCoreApplication::translate("RunResume", "нет журнала прежнего прогона");
    else if (!earlier.sameDiscAndSettings)
      why = QCoreApplication::translate(
          "RunResume", "прежний прогон шёл с другого диска или с другими настройками");
    else if (finished == earlier.finished.end() ||
             finished->second.path != QFileInfo(files[0]).absoluteFilePath())
      why = QCoreApplication::translate("RunResume",
                                        "журнал прежнего прогона не показывает её записанной "
                                        "без ошибок");
    if (!why.isEmpty()) {
      plan.redone << QCoreApplication::translate("RunResume",
                                                 "Дорожка %1 будет записана заново: %2")
                         .arg(r + 1, 2, 10, QLatin1Char('0'))
                         .arg(why);
      continue;
    }
    // Unticking here does not disturb the loop, since rows and paths were collected beforehand.
    table.setChecked(r, false);
    plan.kept.push_back({r, files, finished->second.logLines, finished->second.accurate});
  }
  return plan;
}
