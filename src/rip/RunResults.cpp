/*
 * Condenses the lists a finished or stopped run leaves behind into a summary for display. One pass
 * over the run's tracks gives each a kind and a text and adds up the counters, which the two
 * RunResults methods then only put into words. The lists share the run index k, but some may be
 * shorter than RunRows, so those are checked for size before they are read.
 */
#include "rip/RunResults.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "rip/RunLog.h"

namespace {

TrackResult::Kind resultKind(const RipLists& l, int k, bool written) {
  // Tested before the verdict, so a track read with losses stays Failed even when its verdict is
  // Accurate.
  if (!written || isCaptureError(l.Captures[k])) return TrackResult::Failed;
  if (static_cast<size_t>(k) >= l.Verdicts.size()) return TrackResult::Written;
  switch (l.Verdicts[k].kind) {
    case AccurateRipVerdict::Accurate:
      return TrackResult::Accurate;
    case AccurateRipVerdict::Mismatch:
      return TrackResult::Mismatch;
    default:
      return TrackResult::Written;
  }
}

QString resultText(const RipLists& l, int k, bool written) {
  QStringList lines;
  // Rows count from 0 and the hidden track is row -1, so row 4 reads "05" and the hidden track
  // "00".
  const QString number = QStringLiteral("%1").arg(l.RunRows[k] + 1, 2, 10, QLatin1Char('0'));
  if (!written)
    lines << QCoreApplication::translate("RunResults", "Дорожка %1 не записана").arg(number);
  else if (isCaptureError(l.Captures[k]))
    lines
        << QCoreApplication::translate("RunResults", "Дорожка %1 записана с потерями").arg(number);
  else
    lines << QCoreApplication::translate("RunResults", "Дорожка %1 записана").arg(number);
  if (static_cast<size_t>(k) < l.Verdicts.size())
    lines << QStringLiteral("AccurateRip: ") + accurateRipVerdictText(l.Verdicts[k]);
  if (l.Captures[k] != CaptureStatus::NotAudio)
    lines << QStringLiteral("CRC ") + checksumText(l.Checksums[k].crc);
  return lines.join(u'\n');
}

}  // namespace

RunResults runResults(const TrackTable& table, const RipLists& l, int errors) {
  RunResults r;
  r.errors = errors;
  r.stopped = l.Stopped;
  r.checked = !l.Verdicts.empty();
  for (int k = 0; k < static_cast<int>(l.RunRows.size()); ++k) {
    // Skipped before the first counter, so data tracks appear neither in the results nor in the
    // total.
    if (static_cast<size_t>(k) < l.NotAudio.size() && l.NotAudio[k]) continue;
    ++r.tracks;
    const bool written = static_cast<size_t>(k) < l.Written.size() && l.Written[k];
    const TrackResult::Kind kind = resultKind(l, k, written);
    r.results.push_back({l.RunRows[k], kind, resultText(l, k, written)});
    // An unwritten track keeps its result line but adds nothing to the AccurateRip counts and
    // cannot name the folder.
    if (!written) continue;
    ++r.written;
    // The files of the first output name the album's folder, as the log and playlist have it.
    const QString path = l.OutputPaths.empty() ? l.WavePaths[k] : l.OutputPaths.front()[k];
    // Only the first written track gets here, as its path fills the folder.
    if (r.folder.isEmpty()) {
      r.folder = QFileInfo(path).absolutePath();
      // The hidden track (row -1) names its album as track 1 does.
      const QString log =
          runLogBase(table, std::max(l.RunRows[k], 0), path) + QStringLiteral(".log");
      if (!l.OutputPaths.empty() && QFileInfo::exists(log)) r.log = log;
    }
    if (static_cast<size_t>(k) >= l.Verdicts.size()) continue;
    const AccurateRipVerdict& v = l.Verdicts[k];
    if (kind == TrackResult::Accurate) {
      // The first accurate track seeds the minimum, because the initial 0 would otherwise win.
      // Confidences 12, 5 and 9 give 12, 5 and 5. This must run before accurate is incremented.
      r.lowestConfidence =
          r.accurate == 0 ? v.confidence : std::min(r.lowestConfidence, v.confidence);
      ++r.accurate;
    }
    if (v.kind == AccurateRipVerdict::NotInDatabase ||
        v.kind == AccurateRipVerdict::TrackNotInDatabase)
      ++r.notInDatabase;
  }
  return r;
}

QString RunResults::headline() const {
  // A stop outranks errors, so a stopped run with errors is still reported as stopped.
  if (stopped) return QCoreApplication::translate("RunResults", "Прогон прерван");
  if (errors > 0) return QCoreApplication::translate("RunResults", "Прогон завершён с ошибками");
  return QCoreApplication::translate("RunResults", "Прогон завершён без ошибок");
}

QStringList RunResults::countLines() const {
  QStringList lines;
  lines << QCoreApplication::translate("RunResults", "Записано дорожек: %1 из %2")
               .arg(written)
               .arg(tracks);
  // Keeps a run without verdicts apart from one that was checked and matched nothing.
  if (!checked)
    lines << QCoreApplication::translate("RunResults", "AccurateRip: не проверялись");
  else if (accurate > 0)
    lines << QCoreApplication::translate("RunResults",
                                         "Совпали с AccurateRip: %1 (достоверность от %2)")
                 .arg(accurate)
                 .arg(lowestConfidence);
  else
    lines << QCoreApplication::translate("RunResults", "Совпали с AccurateRip: 0");
  if (checked)
    lines << QCoreApplication::translate("RunResults", "Нет в базе AccurateRip: %1")
                 .arg(notInDatabase);
  lines << QCoreApplication::translate("RunResults", "Ошибок: %1").arg(errors);
  return lines;
}
