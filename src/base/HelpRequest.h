#pragma once

#include <functional>

// The help system's hook: shows the help topic with that context number (6000 main window
// ...). Does nothing, silently, until the help viewer installs its handler.
void showHelpContext(int context);
void setHelpHandler(std::function<void(int)> handler);
