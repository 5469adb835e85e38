#include "app/Velkor.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/SplashForm.h"
#include "app/VelkorForm.h"
#include "base/QtDialogs.h"
#include "help/HtmlHelpViewer.h"

int runVelkor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velkor"));
  // Qt's own buttons in Russian ("Да", "Нет", "Отмена").
  QTranslator qtRussian;
  if (qtRussian.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtRussian);
  QtDialogs dialogs;
  Dialogs::install(&dialogs);
  // Every "?", F1 and the first-start request reach the help viewer from here on.
  installHtmlHelp();

  // The splash is painted before anything else is created.
  auto* splash = new TSplash;
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  // The main window makes every other window once, in their order; all live until the end.
  Tmain main;
  if (!main.created()) return 1;
  main.setSplash(splash);

  main.show();
  const int code = app.exec();
  Dialogs::install(nullptr);
  return code;
}
