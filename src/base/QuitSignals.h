#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl-C in the terminal) turned into a call of
// onSignal on the thread that made the watch, from its event loop: the signal handler itself
// only writes a byte into a pipe. One watch at a time; its end restores the default actions.
class QuitSignals : public QObject {
 public:
  explicit QuitSignals(std::function<void()> onSignal, QObject* parent = nullptr);
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signals watched.
  static const int kSignals[3];

 private:
  void readPipe();

  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};
