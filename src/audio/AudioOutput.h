#pragma once

#include <memory>

class PlayerEngine;

// The sound output: one SDL audio device at 44100 Hz, 16-bit stereo, whose audio thread mixes
// every engine added, and one reader thread that keeps their read-ahead filled. So playback
// goes on smoothly while the window thread is busy. The device and both threads exist only
// from the moment something plays until the last engine is removed: an idle program keeps no
// sound thread awake. Every call comes from the window thread.
namespace AudioOutput {

// Makes the output usable: the default device, or with none usable SDL's silent "dummy"
// output, which still plays in real time, is tried once and closed again. False when not
// even that opens.
bool open();
bool isOpen();
// The device is open now (something plays, or is paused, and has not been removed).
bool deviceIsOpen();
// Stop holds the output (engines do not advance), Start lets it go on; in force also for a
// device opened later.
void start();
void stop();
void close();

// Engines are mixed and filled from the moment they are added until they are removed; the
// device closes when the last one is removed. An engine removed while the reader is filling
// it lives until that read returns.
void add(std::shared_ptr<PlayerEngine> engine);
void remove(const std::shared_ptr<PlayerEngine>& engine);
// Tells the reader that an engine wants data now (play, resume, a seek), opening the device
// first when it is closed. False when the output is not usable.
bool wake();

}  // namespace AudioOutput
