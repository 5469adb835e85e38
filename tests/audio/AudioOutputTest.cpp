#include <gtest/gtest.h>

#include <csignal>

#include "audio/AudioOutput.h"

// Opening the sound output leaves SIGINT and SIGTERM as they were: SDL would turn them into
// events of a queue the program never reads, and Ctrl-C or `kill` would do nothing.
TEST(AudioOutput, OpeningInstallsNoSignalHandlers) {
  ASSERT_TRUE(AudioOutput::open());
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction now {};
    ASSERT_EQ(::sigaction(sig, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
  }
  AudioOutput::close();
}
