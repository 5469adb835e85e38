#pragma once

#include <QString>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "rip/RipRun.h"

struct Options;

// Bytes of CD audio a second: 16-bit stereo at 44.1 kHz.
inline constexpr double kCdBytesPerSecond = 44100.0 * 4;

// One track of a run, in run order, as the progress line names and weighs it.
struct ProgressTrack {
  QString caption;  // "03"
  double seconds;   // audio length
};

// The progress line of a run on a terminal: stage, track, the file's and the whole run's
// percentage, speed as a multiple of real time, and the time left. Redrawn in place at most
// ten times a second (and at each change of stage).
class ProgressLine {
 public:
  // stages: those the run goes through, in order.
  ProgressLine(std::FILE* out, std::vector<ProgressTrack> tracks,
               std::vector<RipView::Stage> stages);

  // From the view's progress callback: percent of file number done (0-based) of total. Drawn
  // at most ten times a second since the run began, plus once for each stage: a new stage at
  // once, otherwise a tenth of a second after the last draw, or sooner for a new file while
  // the draws so far leave room (files compressed at once may each pass within a tenth).
  // Never drawn behind the run's point drawn last.
  void update(RipView::Stage stage, int percent, int done, int total);
  // The number of files, in run order, that every stage after the capture has already done
  // while the capture reads on (the run's work ahead); they count as done in the whole run.
  void setWorkAhead(std::function<int()> filesDone) { filesAhead_ = std::move(filesDone); }
  // Erases the line, so that other text can be written from the start of it.
  void clear();

 private:
  // The text of the line for the given state, run its runFraction, times in seconds.
  QString text(RipView::Stage stage, int percent, int done, double run, double stageSeconds,
               double runSeconds) const;

  using Clock = std::chrono::steady_clock;
  // Eight a second, which leaves room within ten for a new file drawn at once.
  static constexpr std::chrono::milliseconds kMinRedraw{125};

  // The part done of the stage, and of the whole run, 0 to 1.
  double stageFraction(int percent, int done) const;
  // ahead: the part of every later stage done ahead, 0 to 1.
  double runFraction(RipView::Stage stage, int percent, int done, double ahead) const;

  std::FILE* out_;
  std::vector<ProgressTrack> tracks_;
  std::vector<RipView::Stage> stages_;
  double totalSeconds_ = 0;
  bool shown_ = false;
  int stage_ = -1;
  int seenStage_ = -1, seenDone_ = 0;  // of the last update, drawn or not
  double furthest_ = 0;                // the run's part reached; nothing behind it is drawn
  std::function<int()> filesAhead_;
  double ahead_ = 0;  // the most of the later stages seen done ahead, 0 to 1
  int file_ = -1;     // the file number last drawn
  int draws_ = 0;
  int stageDraws_ = 0;
  Clock::time_point runStart_, stageStart_, lastDraw_;
};

// The progress line of a run, for a person watching: on a terminal (stderr), unless
// "--progress" or "--quiet" says otherwise. Null when none is wanted.
std::unique_ptr<ProgressLine> progressLineFor(const Options& options,
                                              std::vector<ProgressTrack> tracks,
                                              std::vector<RipView::Stage> stages);
