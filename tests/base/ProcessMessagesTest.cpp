#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "base/ProcessMessages.h"

namespace {

TEST(RunAside, TheWorkRunsElsewhileThePumpKeepsGoingAndItsErrorComesBack) {
  // The work ends only once the pump has run three times meanwhile: it cannot be run on this
  // thread, nor before or after the pumping.
  std::atomic<int> pumped{0};
  std::thread::id worker;
  runAside(
      [&] {
        worker = std::this_thread::get_id();
        while (pumped < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      },
      [&] { ++pumped; });
  EXPECT_GE(pumped, 3);
  EXPECT_NE(worker, std::this_thread::get_id());

  // A step handed over runs on this thread, and the work goes on only after it.
  std::thread::id stepOn;
  int seen = 0;
  runAside(
      [&](const OnOwner& onOwner) {
        int value = 0;
        onOwner([&] {
          stepOn = std::this_thread::get_id();
          value = 7;
        });
        seen = value;
      },
      [] {});
  EXPECT_EQ(stepOn, std::this_thread::get_id());
  EXPECT_EQ(seen, 7);

  try {
    runAside([] { throw std::runtime_error("disk gone"); }, [] {});
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "disk gone");
  }
}

}  // namespace
