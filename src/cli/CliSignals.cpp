/*
 * Turns stop signals into a flag that the running work can poll, and can afterwards end the
 * process by the signal that came. A signal handler receives no object, so StopSignals shares its
 * state with it through this file's globals.
 */
#include "cli/CliSignals.h"

#include <unistd.h>
#include <csignal>
#include <iterator>

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "stored from a signal handler");

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
std::atomic<bool>* stopFlag = nullptr;
volatile std::sig_atomic_t caughtSignal = 0;
struct sigaction previous[std::size(kStopSignals)];

void onStopSignal(int sig) {
  // Keeps the first signal for reraise; a later one just sets the flag again.
  if (caughtSignal == 0) caughtSignal = sig;
  if (stopFlag) stopFlag->store(true);
}

}  // namespace

void ignoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

StopSignals::StopSignals(std::atomic<bool>& stop) {
  // The globals are set before a handler is installed, so a signal arriving at once finds them
  // ready.
  stopFlag = &stop;
  caughtSignal = 0;
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kStopSignals); ++i) {
    // A signal the shell set to be ignored ("nohup", a background job's Ctrl-C) stays ignored.
    sigaction(kStopSignals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler != SIG_IGN) sigaction(kStopSignals[i], &action, nullptr);
  }
}

StopSignals::~StopSignals() {
  for (size_t i = 0; i < std::size(kStopSignals); ++i)
    sigaction(kStopSignals[i], &previous[i], nullptr);
  stopFlag = nullptr;
}

int StopSignals::caught() const { return caughtSignal; }

void StopSignals::reraise() {
  const int sig = caughtSignal;
  if (sig == 0) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, sig);
  // While blocked, a raised signal would stay pending and raise would return.
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  std::raise(sig);
  // Follows the shell's convention: SIGINT, number 2, gives 130.
  _exit(128 + sig);  // only if the signal's default action did not end the process
}
