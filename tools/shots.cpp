// velkor-shots OUT_DIR: the README's pictures of the program's own windows, as a user sees
// them: each window with the frame its window manager draws. Run under an X display with a
// window manager (tools/screenshots starts a virtual one with metacity). The demo disc beside
// the executable is the disc shown, captured, played.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/VelkorForm.h"
#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/MainSection.h"
#include "base/QtDialogs.h"
#include "base/Translations.h"
#include "cd/GrabProcessForm.h"
#include "cddb/FreeDBConfigForm.h"
#include "help/HtmlHelpViewer.h"
#include "mp3/LameProcessForm.h"
#include "player/CDPlayerForm.h"
#include "wave/WaveProcessForm.h"

namespace {

QString outDir;
bool failed = false;
// The window manager's frame around a window, as it framed the main window: a dialog's own
// frame geometry may be learnt late.
QMargins frameMargins;

// Lets the program and the window manager run for ms milliseconds.
void settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

// The window with its frame, from the screen.
void shoot(QWidget* w, const QString& name) {
  w = w->window();
  const QRect frame = w->geometry().marginsAdded(frameMargins);
  const QPixmap picture =
      w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  const QString path = outDir + QLatin1Char('/') + name;
  if (picture.isNull() || !picture.save(path)) {
    std::fprintf(stderr, "velkor-shots: cannot save %s\n", qPrintable(path));
    failed = true;
    return;
  }
  std::printf("%s\n", qPrintable(path));
}

// Runs look on the modal dialog that open() brings up, once it has been on screen a while,
// then closes it with result.
void withModal(const std::function<void()>& open, int waitMs,
               const std::function<void(QDialog*)>& look, int result = QDialog::Rejected) {
  QTimer::singleShot(0, [=] {
    settle(waitMs);
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      look(d);
      d->done(result);
    }
  });
  open();
}

// The folder browser answers with the run's output folder; every other box is real.
class ShotDialogs : public QtDialogs {
 public:
  explicit ShotDialogs(QString folder) : folder_(std::move(folder)) {}
  QString browseFolder(const QString&, const QString&) override { return folder_; }

 private:
  QString folder_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString language = argc == 3 ? QString::fromLatin1(argv[2]) : QString();
  if (language != QLatin1String("ru") && language != QLatin1String("en")) {
    std::fprintf(stderr, "usage: velkor-shots OUT_DIR ru|en\n");
    return 2;
  }
  installTranslations(app, language);
  const bool english = language == QLatin1String("en");
  outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(outDir);

  QTemporaryDir work;
  AppPaths::setSettingsFile(work.filePath(QStringLiteral("velkor.ini")));
  {
    IniFile ini(AppPaths::settingsFile());
    writeMainSection(ini, {.run = 5});
  }
  ShotDialogs dialogs(work.filePath(QStringLiteral("out")));
  Dialogs::install(&dialogs);
  installHtmlHelp();

  Tmain main;
  if (!main.created()) return 1;
  main.show();
  settle(1500);
  main.StatusTimerTimer();
  main.findChild<QLineEdit*>(QStringLiteral("EditArtist"))
      ->setText(english ? QStringLiteral("Demo") : QStringLiteral("Демо"));
  main.findChild<QLineEdit*>(QStringLiteral("EditAlbum"))
      ->setText(english ? QStringLiteral("Synthesizer") : QStringLiteral("Синтезатор"));
  main.findChild<QLineEdit*>(QStringLiteral("EditYear"))->setText(QStringLiteral("2003"));
  main.table().setChecked(0, true);
  main.table().setChecked(1, true);
  settle(800);
  const QRect outer = main.frameGeometry(), inner = main.geometry();
  frameMargins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
  shoot(&main, QStringLiteral("main.png"));

  // A run: each stage window as its file bar passes 40 % (the capture's on the second track),
  // then the report. The bars' own signals take the pictures, so a fast stage is not missed.
  const AppWindows& w = main.windows();
  auto shootAt = [](QWidget* stage, const QString& name, int minTotal) {
    auto* bar = stage->findChild<QProgressBar*>(QStringLiteral("FileProgress"));
    auto* total = stage->findChild<QProgressBar*>(QStringLiteral("TotalProgress"));
    auto shot = std::make_shared<bool>(false);
    QObject::connect(bar, &QProgressBar::valueChanged, stage, [=](int value) {
      if (*shot || value < 40 || total->value() < minTotal || !stage->isVisible()) return;
      *shot = true;
      settle(300);
      shoot(stage, name);
    });
  };
  shootAt(w.grabProcess, QStringLiteral("run.png"), 1);
  // The other two stage windows, for comparing the three.
  shootAt(w.waveProcess, QStringLiteral("processing.png"), 0);
  shootAt(w.lameProcess, QStringLiteral("compression.png"), 0);
  QTimer watch;
  watch.setInterval(20);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      watch.stop();
      settle(800);
      shoot(d, QStringLiteral("report.png"));
      d->done(QDialog::Accepted);
    }
  });
  watch.start();
  main.StartButtonClick();
  settle(800);

  // The player with its oscilloscope a second into the loud track.
  withModal([&] { main.PlayerButtonClick(); }, 800,
            [&](QDialog*) {
              w.player->findChild<QComboBox*>(QStringLiteral("TrackList"))->setCurrentIndex(1);
              w.player->PlayButtonClick();
              settle(1500);
              shoot(w.player, QStringLiteral("player.png"));
              w.player->StopButtonClick();
            });
  withModal([&] { main.CDDBConfigButtonClick(); }, 800,
            [&](QDialog* d) { shoot(d, QStringLiteral("cddb.png")); });

  Dialogs::install(nullptr);
  for (const char* name : {"main.png", "run.png", "processing.png", "compression.png", "report.png",
                           "player.png", "cddb.png"}) {
    if (!QFileInfo::exists(outDir + QLatin1Char('/') + QLatin1String(name))) {
      std::fprintf(stderr, "velkor-shots: no picture %s was taken\n", name);
      failed = true;
    }
  }
  return failed ? 1 : 0;
}
