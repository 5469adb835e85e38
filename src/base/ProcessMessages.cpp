/*
 * Runs work on a second thread while the calling thread pumps and carries out the steps the work
 * hands over. One mutex guards the state they share, and one condition variable wakes both sides.
 */
#include "base/ProcessMessages.h"

#include <QCoreApplication>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

void ProcessMessages() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void runAside(const std::function<void(const OnOwner& onOwner)>& work,
              const std::function<void()>& pump) {
  std::mutex lock;
  std::condition_variable wake;
  // Guarded by lock.
  bool ended = false;
  bool owner = true;  // this thread still runs steps (false once pump has raised)
  const std::function<void()>* step = nullptr;
  std::exception_ptr error;

  const OnOwner onOwner = [&](const std::function<void()>& s) {
    std::unique_lock<std::mutex> guard(lock);
    if (!owner) return;
    // A pointer to the caller's own function is enough: the caller waits here until the step has
    // run or this thread has given up.
    step = &s;
    wake.notify_all();
    wake.wait(guard, [&] { return step == nullptr || !owner; });
  };
  std::thread worker([&] {
    try {
      work(onOwner);
    } catch (...) {
      error = std::current_exception();
    }
    // error is written before ended is set under the lock, so whoever sees ended may read error.
    const std::lock_guard<std::mutex> guard(lock);
    ended = true;
    wake.notify_all();
  });
  // However pump leaves, the worker is let go of and joined.
  struct Join {
    std::thread& t;
    std::mutex& lock;
    std::condition_variable& wake;
    bool& owner;
    ~Join() {
      {
        const std::lock_guard<std::mutex> guard(lock);
        // Frees a worker waiting in onOwner; its later steps return at once without running.
        // Without the join, destroying the running thread would end the program.
        owner = false;
        wake.notify_all();
      }
      t.join();
    }
  } join{worker, lock, wake, owner};
  std::unique_lock<std::mutex> guard(lock);
  while (!ended) {
    // Ten milliseconds without a step or an end leave step null, and pump gets its turn.
    wake.wait_for(guard, std::chrono::milliseconds(10), [&] { return ended || step; });
    if (ended) break;
    const std::function<void()>* asked = step;
    // Unlocked, so that the worker can post a step or end while pump runs.
    guard.unlock();
    if (asked) {
      (*asked)();
    } else {
      pump();
    }
    guard.lock();
    if (asked) {
      step = nullptr;
      wake.notify_all();
    }
  }
  guard.unlock();
  if (error) std::rethrow_exception(error);
}

void runAside(const std::function<void()>& work, const std::function<void()>& pump) {
  runAside([&](const OnOwner&) { work(); }, pump);
}
