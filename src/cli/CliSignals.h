#pragma once

#include <atomic>

// A closed standard output (a pipe into "head") must not end the program: writes then fail
// with EPIPE, which printOut notices. Called once at start.
void ignoreBrokenPipe();

// While alive, SIGINT, SIGTERM and SIGHUP set stop (the run then ends as its Cancel button
// ends it) and are remembered instead of ending the process. One found ignored stays ignored
// (nohup ignores SIGHUP, a shell's background job SIGINT). Only one instance at a time.
class StopSignals {
 public:
  explicit StopSignals(std::atomic<bool>& stop);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The first signal caught, 0 when none.
  int caught() const;
  // Ends the process by the caught signal with its default action, so that the shell (and
  // a loop around the program) sees it as killed by that signal. Does nothing when none
  // was caught.
  void reraise();
};
