// One main for every test executable: a QApplication on the offscreen platform, so window
// tests and core tests run alike without a display.
#include <gtest/gtest.h>
#include <QApplication>

#include "base/Translations.h"
#include "support/ShownText.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // The language is pinned, whatever the machine's locale: installed here, and handed to the
  // programs the tests start through the locale they inherit (set after this process took
  // its own, so that only they read it).
  const QString language = testLanguage();
  installTranslations(app, language);
  qputenv("LC_ALL", language == QLatin1String("ru") ? "ru_RU.UTF-8" : "en_US.UTF-8");
  qunsetenv("LANGUAGE");
  return RUN_ALL_TESTS();
}
