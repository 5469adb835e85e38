#pragma once

#include <functional>

// Lets the user-interface thread handle what is pending (clicks, repaints, timers) once.
// Long operations call it exactly at the points where their Cancel buttons may act.
void ProcessMessages();

// The help system: shows the help topic with that context number (6000 main window ...).
// Does nothing, silently, until the help viewer installs its handler.
void ShowHelpContext(int context);
void SetHelpHandler(std::function<void(int)> handler);
