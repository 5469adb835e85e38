#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/VelkorForm.h"
#include "base/AppPaths.h"
#include "cd/BASSCD.h"
#include "support/DialogRecorder.h"
#include "support/ScriptedDrive.h"
#include "support/TestFiles.h"

// Every window fits a small or scaled screen. Each screen is a virtual one of the offscreen
// platform, so this program runs again, on each, with the variable below set.
namespace {

const char* const kScreenVariable = "VELKOR_TEST_SCREEN";

// What a window must keep on any screen: its whole frame on the screen's free area, and its
// controls no smaller than they need to be (only tables and texts give up room).
void expectFits(QWidget& w) {
  SCOPED_TRACE(w.metaObject()->className());
  const QRect free = w.screen()->availableGeometry();
  EXPECT_TRUE(free.contains(w.frameGeometry()))
      << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width()
      << "x" << w.frameGeometry().height() << " on " << free.width() << "x" << free.height();
  for (QWidget* c : w.findChildren<QWidget*>()) {
    if (!c->isVisibleTo(&w) || c->window() != &w) continue;
    const auto control = [](const QObject* o) {
      return qobject_cast<const QAbstractButton*>(o) || qobject_cast<const QLineEdit*>(o) ||
             qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
    };
    // A control's own parts (a spin box's edit) go with it.
    if (!control(c) || control(c->parentWidget())) continue;
    // A control whose design caps its size needs no more than the cap.
    const QSize need = c->minimumSizeHint().boundedTo(c->maximumSize());
    EXPECT_TRUE(c->width() >= need.width() && c->height() >= need.height())
        << c->objectName().toStdString() << " " << c->width() << "x" << c->height() << " < "
        << need.width() << "x" << need.height();
  }
}

// Runs the tests filter names again in a child on a virtual screen of width×height pixels
// shown at scale; they must pass there.
void passOnScreen(int width, int height, const char* scale, const char* filter) {
  SCOPED_TRACE(QStringLiteral("%1x%2 at %3").arg(width).arg(height).arg(scale).toStdString());
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screen.json"));
  ASSERT_TRUE(writeFileBytes(
      config, QStringLiteral("{\"screens\": [{\"name\": \"virtual\", \"x\": 0, \"y\": 0, "
                             "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                             "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                  .arg(width)
                  .arg(height)
                  .toUtf8()));
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
  env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
  env.insert(QLatin1String(kScreenVariable), QLatin1String(scale));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=") + QLatin1String(filter)});
  ASSERT_TRUE(child.waitForFinished(120000));
  const QString output = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// A main window on a long disc, its settings in a fresh file; the drives go back with it.
struct MainOnLongDisc {
  QTemporaryDir dir;
  DialogRecorder dialogs;
  std::optional<Tmain> main;
  MainOnLongDisc() {
    AppPaths::setSettingsFile(dir.filePath(QStringLiteral("velkor.ini")));
    writeFileBytes(dir.filePath(QStringLiteral("velkor.ini")),
                   "[VELKOR]\nRun=4\nDrive=0\n[AccurateRip]\nEnabled=0\n");
    auto drive = std::make_shared<ScriptedDrive>(QStringLiteral("A"));
    // A long disc: the track table wants more rows than fit.
    drive->insertDisc(std::vector<int>(30, 15000));
    CdDrives::set({drive});
    main.emplace();
  }
  ~MainOnLongDisc() {
    main.reset();
    AppPaths::setSettingsFile({});
  }
};

}  // namespace

TEST(ScreenFit, EveryWindowFitsSmallAndScaledScreens) {
  if (qEnvironmentVariableIsSet(kScreenVariable)) GTEST_SKIP() << "run on a virtual screen";
  const struct {
    int width, height;
    const char* scale;
  } screens[] = {
      {1024, 600, "1"},     // a netbook's
      {1366, 768, "1.25"},  // 1093×614 of room
      {1920, 1080, "1.5"},  // 1280×720
      {2560, 1440, "2"},    // 1280×720
  };
  for (const auto& s : screens)
    passOnScreen(s.width, s.height, s.scale, "ScreenFit.OnTheVirtualScreen*");
}

// Fitting small screens takes nothing from an ordinary one: the CDDB reply keeps its height.
TEST(ScreenFit, TextsKeepTheirHeightOnAnOrdinaryScreen) {
  if (qEnvironmentVariableIsSet(kScreenVariable)) GTEST_SKIP() << "run on a virtual screen";
  passOnScreen(1920, 1080, "1", "ScreenFit.OnTheOrdinaryScreen*");
}

TEST(ScreenFit, OnTheOrdinaryScreenTheReplyBoxIsFullHeight) {
  if (!qEnvironmentVariableIsSet(kScreenVariable)) GTEST_SKIP() << "run by the test above";
  MainOnLongDisc m;
  QDialog* cddb = m.main->findChild<QDialog*>(QStringLiteral("TFreeDBConfig"));
  ASSERT_TRUE(cddb);
  cddb->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(cddb));
  const QPlainTextEdit* reply = cddb->findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
  ASSERT_TRUE(reply);
  EXPECT_GE(reply->height(), 100);
  cddb->hide();
}

TEST(ScreenFit, OnTheVirtualScreenEveryWindowLiesInside) {
  if (!qEnvironmentVariableIsSet(kScreenVariable)) GTEST_SKIP() << "run by the test above";
  // The screen is the one asked for: at least 1024×600 of room.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  ASSERT_GE(screen.width(), 1024);
  ASSERT_GE(screen.height(), 600);
  ASSERT_LE(screen.height(), 720);
  MainOnLongDisc on;
  Tmain& m = *on.main;
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  m.StatusTimerTimer();
  expectFits(m);
  for (QDialog* d : m.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
    d->show();
    QTest::qWait(20);  // a window may close itself at once (the player without sound)
    expectFits(*d);
    d->hide();
  }
}
