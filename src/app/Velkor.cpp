#include "app/Velkor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "app/SplashForm.h"
#include "app/VelkorForm.h"
#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/QtDialogs.h"
#include "base/QuitSignals.h"
#include "base/Translations.h"
#include "help/HtmlHelpViewer.h"
#include "naming/NamingSchemes.h"

namespace {
constexpr int kSplashMs = 2500;      // how long the splash stays up, from its showing
constexpr int kSplashWaitMs = 1000;  // the longest wait for the window manager to map it
}  // namespace

int runVelkor(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velkor"));
  // Every window's icon, from the picture the desktop entry shows.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velkor.svg")));
  // The language chosen in the settings (or the system's), before any text is made.
  installTranslations(app,
                      chooseLanguage(readOtherConfig(IniFile(AppPaths::settingsFile())).Language));
  QtDialogs dialogs;
  Dialogs::install(&dialogs);
  // Every "?", F1 and the first-start request reach the help viewer from here on.
  installHtmlHelp();

  // SIGTERM, SIGINT and SIGHUP close the program as closing its main window does. Watched
  // before anything else starts (the sound library included); one that arrives before the
  // main window is up is handled once it is. A box of the main window's making (no drive,
  // no sound) is dismissed meanwhile, which ends the start-up as its OK does.
  Tmain* mainWindow = nullptr;
  bool quitPending = false;
  QuitSignals quitSignals([&] {
    if (mainWindow) {
      mainWindow->requestQuit();
    } else {
      quitPending = true;
      dismissModalWindows();
    }
  });

  // The splash is painted before anything else is created: on screen (mapped by the window
  // manager, which takes a moment) and drawn, not just asked for.
  auto* splash = new TSplash;
  QElapsedTimer splashUp;
  splashUp.start();
  splash->show();
  while (!(splash->windowHandle() && splash->windowHandle()->isExposed()) &&
         splashUp.elapsed() < kSplashWaitMs) {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(5);
  }
  splash->repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  // The main window makes every other window once, in their order; all live until the end.
  // A quit already noted dismisses a box of its making at the first turn of the box's loop.
  if (quitPending) QTimer::singleShot(0, &dismissModalWindows);
  Tmain main;
  if (!main.created()) return 1;
  main.setSplash(splash);

  // The splash stays up its time, kept painted; the main window comes after it, drawn at
  // once, never an empty frame behind a sleeping thread. The user's input waits meanwhile.
  while (splashUp.elapsed() < kSplashMs && !quitPending) {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(10);
  }
  mainWindow = &main;

  // A quit already noted reaches the main window from the first turn of a loop after its
  // showing, as a signal then would: the first-start greeting is dismissed, the settings
  // read on showing are written.
  if (quitPending) QMetaObject::invokeMethod(&main, &Tmain::requestQuit, Qt::QueuedConnection);
  main.show();
  const int code = main.quitting() ? 0 : app.exec();
  Dialogs::install(nullptr);
  return code;
}
