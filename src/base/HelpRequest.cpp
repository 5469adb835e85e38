/*
 * Keeps one replaceable handler in a function-local static, made on first use, so static
 * initialisation order does not matter.
 */
#include "base/HelpRequest.h"

namespace {
std::function<void(int)>& helpHandler() {
  static std::function<void(int)> handler;
  return handler;
}
}  // namespace

void showHelpContext(int context) {
  if (helpHandler()) helpHandler()(context);
}

void setHelpHandler(std::function<void(int)> handler) { helpHandler() = std::move(handler); }
