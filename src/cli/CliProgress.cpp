#include "cli/CliProgress.h"

#include <unistd.h>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "cli/CliOptions.h"

namespace {

QString stageName(RipView::Stage s) {
  switch (s) {
    case RipView::Capture:
      return QCoreApplication::translate("CliProgress", "Захват");
    case RipView::Processing:
      return QCoreApplication::translate("CliProgress", "Обработка");
    case RipView::Compression:
      return QCoreApplication::translate("CliProgress", "Сжатие");
  }
  return {};
}

// "1:05", "1:02:03"; "--:--" when not known yet.
QString duration(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return QStringLiteral("--:--");
  const long s = std::lround(seconds);
  if (s >= 3600)
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

ProgressLine::ProgressLine(std::FILE* out, std::vector<ProgressTrack> tracks,
                           std::vector<RipView::Stage> stages)
    : out_(out), tracks_(std::move(tracks)), stages_(std::move(stages)) {
  for (const ProgressTrack& t : tracks_) totalSeconds_ += t.seconds;
}

double ProgressLine::stageFraction(int percent, int done) const {
  if (tracks_.empty()) return 0;
  double seconds = 0;
  const int n = static_cast<int>(tracks_.size());
  for (int i = 0; i < std::min(done, n); ++i) seconds += tracks_[i].seconds;
  if (done < n) seconds += tracks_[done].seconds * std::clamp(percent, 0, 100) / 100.0;
  if (totalSeconds_ <= 0) return std::min(1.0, double(std::min(done, n)) / n);
  return std::min(1.0, seconds / totalSeconds_);
}

double ProgressLine::runFraction(RipView::Stage stage, int percent, int done, double ahead) const {
  const auto at = std::find(stages_.begin(), stages_.end(), stage);
  const double stageCount = std::max<double>(1, static_cast<double>(stages_.size()));
  const double before = static_cast<double>(at - stages_.begin());
  // The stages before are done, this one at least as far as its work ahead, those after as far
  // as theirs. The capture itself is never worked ahead.
  const double after = std::max(0.0, stageCount - before - 1);
  const double current = std::max(stageFraction(percent, done), before > 0 ? ahead : 0.0);
  return std::min(1.0, (before + current + after * ahead) / stageCount);
}

QString ProgressLine::text(RipView::Stage stage, int percent, int done, double run,
                           double stageSeconds, double runSeconds) const {
  const int n = static_cast<int>(tracks_.size());
  const int index = std::clamp(done, 0, std::max(n - 1, 0));
  const double inStage = stageFraction(percent, done);
  // Speed and time left only once there is something to measure them by.
  const double audioDone = inStage * totalSeconds_;
  const QString speed = stageSeconds >= 0.5 && audioDone > 0
                            ? QString::number(audioDone / stageSeconds, 'f', 1) + u'x'
                            : QStringLiteral("--x");
  const double left = runSeconds >= 0.5 && run > 0.01 ? runSeconds * (1 - run) / run : -1;
  return QCoreApplication::translate(
             "CliProgress", "%1: дорожка %2 (%3 из %4), файл %5%, всего %6%, %7, осталось %8")
      .arg(stageName(stage), n > 0 ? tracks_[index].caption : QString())
      .arg(std::min(done + 1, std::max(n, 1)))
      .arg(n)
      .arg(std::clamp(done >= n ? 100 : percent, 0, 100))
      .arg(static_cast<int>(run * 100))
      .arg(speed, duration(left));
}

void ProgressLine::update(RipView::Stage stage, int percent, int done, int total) {
  // The view counts a file done with the percentage of its end: the next file has not begun.
  if (stage == seenStage_ && done > seenDone_) percent = 0;
  seenStage_ = stage;
  seenDone_ = done;
  // A stage shown again (the tagging shows the compression's view) starts over, behind what
  // was drawn already: the line stays as it was.
  if (filesAhead_) ahead_ = std::max(ahead_, stageFraction(0, filesAhead_()));
  const double run = runFraction(stage, percent, done, ahead_);
  if (run < furthest_) return;
  furthest_ = run;

  const Clock::time_point now = Clock::now();
  if (stage_ < 0) runStart_ = now;
  const auto seconds = [now](Clock::time_point from) {
    return std::chrono::duration<double>(now - from).count();
  };
  const bool newStage = stage != stage_;
  if (newStage) {
    stage_ = stage;
    stageStart_ = now;
    ++stageDraws_;
  } else if (shown_ && now - lastDraw_ < kMinRedraw) {
    // A new file is drawn at once while the draws so far stay within ten a second (and one
    // for each stage); the stage's end (every file done) is drawn by what follows it.
    const double budget = 10 * seconds(runStart_) + stageDraws_;
    if (done == file_ || done >= total || static_cast<double>(draws_ + 1) > budget) return;
  }
  file_ = done;
  lastDraw_ = now;
  ++draws_;
  const QString line = text(stage, percent, done, run, seconds(stageStart_), seconds(runStart_));
  std::fputs(("\r\033[K" + line).toLocal8Bit().constData(), out_);
  std::fflush(out_);
  shown_ = true;
}

void ProgressLine::clear() {
  if (!shown_) return;
  std::fputs("\r\033[K", out_);
  std::fflush(out_);
}

std::unique_ptr<ProgressLine> progressLineFor(const Options& o, std::vector<ProgressTrack> tracks,
                                              std::vector<RipView::Stage> stages) {
  const int choice = o.pair(QStringLiteral("--progress"));
  if (choice == 0 || (choice == -1 && !isatty(STDERR_FILENO))) return nullptr;
  return std::make_unique<ProgressLine>(stderr, std::move(tracks), std::move(stages));
}
