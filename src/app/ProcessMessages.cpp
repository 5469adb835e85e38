/*
 * Handles pending Qt events on request and passes help requests to one replaceable handler.
 */
#include "app/ProcessMessages.h"

#include <QCoreApplication>

void ProcessMessages() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

namespace {
// Built on the first call, so it is ready whatever the static initialization order.
std::function<void(int)>& helpHandler() {
  static std::function<void(int)> handler;
  return handler;
}
}  // namespace

void ShowHelpContext(int context) {
  if (helpHandler()) helpHandler()(context);
}

void SetHelpHandler(std::function<void(int)> handler) { helpHandler() = std::move(handler); }
