#pragma once

// Lets the user-interface thread handle what is pending (clicks, repaints, timers) once.
// Long operations call it exactly at the points where their Cancel buttons may act.
void ProcessMessages();

#include <functional>

// Runs work on a thread of its own while this thread calls pump every few milliseconds (at
// least every 10 ms of waiting), so that a window stays answering however long the work's
// steps take. The work may hand this thread a step through onOwner, which waits until the
// step has run here: where the work must see what the user did (a Cancel), as if it ran here.
// Returns when the work has ended; what it raised is raised here. Outside such steps the work
// must not touch what pump touches: it hands progress over through atomics or the like.
using OnOwner = std::function<void(const std::function<void()>& step)>;
void runAside(const std::function<void(const OnOwner& onOwner)>& work,
              const std::function<void()>& pump);
// The same for work that needs no step on this thread.
void runAside(const std::function<void()>& work, const std::function<void()>& pump);
