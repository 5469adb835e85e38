#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "base/QtDialogs.h"

namespace {
struct SeenBox {
  bool shown = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  bool onTop = false;
};

// Shows a box through show() and notes what it looked like, closing it at once.
SeenBox look(const std::function<void()>& show) {
  SeenBox seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      poll.stop();
      seen = {true, box->icon(), box->windowTitle(),
              box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
      box->done(0);
    }
  });
  poll.start();
  show();
  return seen;
}
}  // namespace

// Each kind of box carries its icon and caption; while a window that stays on top is up (the
// splash at start-up), every box stays on top too, so that none opens hidden under it.
TEST(QtDialogs, EachBoxShowsItsKindAndNeverHidesUnderAStayOnTopWindow) {
  QtDialogs d;
  const struct {
    std::function<void()> show;
    QMessageBox::Icon icon;
    QString title;
  } cases[] = {
      {[&] { d.message(QStringLiteral("m")); }, QMessageBox::Information, "Velkor!"},
      {[&] { d.error(QStringLiteral("e")); }, QMessageBox::Critical, "Velkor!"},
      {[&] { d.warning(QStringLiteral("Warning!"), QStringLiteral("w")); }, QMessageBox::Warning,
       "Warning!"},
      {[&] { d.question(QStringLiteral("Вопрос"), QStringLiteral("q")); }, QMessageBox::Question,
       "Вопрос"},
  };
  QWidget splash(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
  for (bool splashUp : {false, true}) {
    splash.setVisible(splashUp);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.title.toStdString() + (splashUp ? " over the splash" : ""));
      const SeenBox seen = look(c.show);
      ASSERT_TRUE(seen.shown);
      EXPECT_EQ(seen.icon, c.icon);
      EXPECT_EQ(seen.title, c.title);
      EXPECT_EQ(seen.onTop, splashUp);
    }
  }
}
