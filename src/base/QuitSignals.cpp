/*
 * Carries quit signals from the handler, where hardly any call is allowed, to the event loop. The
 * handler writes a byte to one end of a socket pair; the notifier on the other end calls readPipe,
 * which calls onSignal_.
 */
#include "base/QuitSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

const int QuitSignals::kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

namespace {
// [0] written by the handler, [1] read by the notifier; -1 while no watch is installed.
int pipeEnds[2] = {-1, -1};

extern "C" void onQuitSignal(int) {
  // The interrupted code may be about to read errno, so the write must not change it.
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a request; nothing more to say.
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
  errno = saved;
}
}  // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
    pipeEnds[0] = pipeEnds[1] = -1;
    return;
  }
  ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
  ::fcntl(pipeEnds[1], F_SETFL, ::fcntl(pipeEnds[1], F_GETFL) | O_NONBLOCK);
  notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readPipe);

  // Installed last, when both ends are ready to carry a byte.
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

QuitSignals::~QuitSignals() {
  // Handlers go first, so none writes to a closed end; the notifier goes before the descriptor it
  // watches.
  for (int s : kSignals) ::signal(s, SIG_DFL);
  delete notifier_;
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

void QuitSignals::readPipe() {
  char bytes[16];
  // Emptied until read would block, so several signals waiting together give one call.
  bool any = false;
  while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) any = true;
  if (any && onSignal_) onSignal_();
}
