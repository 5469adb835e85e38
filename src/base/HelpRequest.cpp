#include "base/HelpRequest.h"

namespace {
std::function<void(int)>& helpHandler() {
  static std::function<void(int)> handler;
  return handler;
}
}  // namespace

void ShowHelpContext(int context) {
  if (helpHandler()) helpHandler()(context);
}

void SetHelpHandler(std::function<void(int)> handler) { helpHandler() = std::move(handler); }
