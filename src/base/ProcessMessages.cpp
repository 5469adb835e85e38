#include "base/ProcessMessages.h"

#include <QCoreApplication>

void ProcessMessages() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}
