#include "base/ScreenFit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// The frame's thickness on each side: known once the window manager has framed the window; until
// then a title bar of a line and a half of the title's font and a thin border.
QMargins frameOf(const QWidget& w) {
  const QRect frame = w.frameGeometry(), inner = w.geometry();
  if (frame != inner)
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
  const int title = std::max(w.style()->pixelMetric(QStyle::PM_TitleBarHeight),
                             w.fontMetrics().height() * 3 / 2 + 8);
  return {4, title, 4, 4};
}

QRect freeArea(const QWidget& w) {
  const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
}

// Watches a window for its showing; owned by the window.
class ShowWatch : public QObject {
 public:
  explicit ShowWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o == parent()) keepOnScreen(*static_cast<QWidget*>(o));
    return false;
  }
};

}  // namespace

QSize roomOnScreen(const QWidget& w) {
  const QMargins m = frameOf(w);
  return freeArea(w).size().shrunkBy(m);
}

QSize fittedSize(const QWidget& w, QSize size) {
  return size.boundedTo(roomOnScreen(w)).expandedTo(w.minimumSizeHint());
}

void giveUpRoom(QWidget& w) {
  int excess = w.minimumSizeHint().height() - roomOnScreen(w).height();
  for (QAbstractScrollArea* a : w.findChildren<QAbstractScrollArea*>()) {
    if (excess <= 0) break;
    if (a->isHidden() || a->window() != &w) continue;
    const int least = a->fontMetrics().lineSpacing() * 2 + 2 * a->frameWidth();
    const int cut = std::min(excess, a->minimumHeight() - least);
    if (cut <= 0) continue;
    a->setMinimumHeight(a->minimumHeight() - cut);
    excess -= cut;
    // The layouts above keep the least sizes they worked out until told otherwise.
    for (QWidget* p = a; p && p != &w; p = p->parentWidget()) {
      if (p->layout()) p->layout()->invalidate();
      p->updateGeometry();
    }
  }
  if (w.layout()) w.layout()->invalidate();
}

void keepOnScreen(QWidget& w) {
  const QMargins m = frameOf(w);
  const QRect area = freeArea(w);
  // A window's position is its frame's (once framed; before, the frame will be put there).
  const QRect frame(w.pos(), w.size().grownBy(m));
  // Left and top win where the window is larger than the area: its title bar stays reachable.
  const int x = std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1));
  w.move(x, y);
}

void keepOnScreenWhenShown(QWidget& w) { new ShowWatch(w); }
