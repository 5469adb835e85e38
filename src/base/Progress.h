#pragma once

#include <cstdint>
#include <functional>

// What a long step over a file (a capture, the processing, an encoding) tells and asks after
// each block it has done: the capture, the processing and the encoders take this one shape. A
// stage that also announces its start keeps that notice beside it, in a struct of its own
// that adds it.
struct Progress {
  // After each block: bytes done so far, of total (both counted in the step's own input).
  std::function<void(int64_t done, int64_t total)> progress;
  // Asked after each block, once progress has been told; true stops the step there.
  std::function<bool()> cancelled;

  // Tells a block done and asks whether to stop: true when the step must end here.
  bool cancelledAfter(int64_t done, int64_t total) const {
    if (progress) progress(done, total);
    return cancelled && cancelled();
  }
};
