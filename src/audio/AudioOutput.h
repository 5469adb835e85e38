#pragma once

#include <memory>

class PlayerEngine;

// The sound output: one SDL audio device at 44100 Hz, 16-bit stereo, whose audio thread mixes
// every engine added, and one reader thread that keeps their read-ahead filled. So playback
// goes on smoothly while the window thread is busy. Open, Start, Stop and Close are called
// from the window thread.
namespace AudioOutput {

// Opens the default device; with none usable, SDL's silent "dummy" output, which still
// plays in real time. False when not even that opens.
bool open();
bool isOpen();
// Output runs after Open; Stop holds it (engines do not advance), Start lets it go on.
void start();
void stop();
void close();

// Engines are mixed and filled from the moment they are added until they are removed. An
// engine removed while the reader is filling it lives until that read returns.
void add(std::shared_ptr<PlayerEngine> engine);
void remove(const std::shared_ptr<PlayerEngine>& engine);
// Tells the reader that an engine wants data now (after play or a seek).
void wake();

}  // namespace AudioOutput
