// One main for every test executable: a QApplication on the offscreen platform, so window
// tests and core tests run alike without a display.
#include <gtest/gtest.h>
#include <QApplication>

#include "base/Translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // The tests compare Russian texts, whatever catalogues the program comes to have.
  installTranslations(app, QStringLiteral("ru"));
  return RUN_ALL_TESTS();
}
