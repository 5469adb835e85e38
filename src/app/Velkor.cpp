#include "app/Velkor.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/QtDialogs.h"
#include "app/SplashForm.h"
#include "app/VelkorForm.h"

int RunVelkor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velkor"));
  QApplication::setApplicationDisplayName(QStringLiteral("Velkor!"));
  // Qt's own buttons in Russian ("Да", "Нет", "Отмена").
  QTranslator qtRussian;
  if (qtRussian.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtRussian);
  QtDialogs dialogs;
  Dialogs::install(&dialogs);

  // The splash is painted before anything else is created.
  auto* splash = new TSplash;
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  // Every window is created once, in this order, and lives until the program ends.
  Tmain main;
  if (!main.Created()) return 1;
  main.setSplash(splash);

  main.show();
  const int code = app.exec();
  Dialogs::install(nullptr);
  return code;
}
