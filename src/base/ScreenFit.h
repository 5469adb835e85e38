#pragma once

#include <QSize>

class QWidget;

// The most a window's contents may take on its screen: the screen's free area less the frame
// the window manager puts around it (its own once shown, an estimate before).
QSize roomOnScreen(const QWidget& window);

// size bounded by the room on window's screen, but never below what its layout needs: tables
// and texts give up room, controls keep their least size.
QSize fittedSize(const QWidget& window, QSize size);

// Lowers the least height of window's text boxes and tables, each down to two lines, as far as
// window's least size must shrink to fit the room on its screen; on a screen with room enough
// they keep the height their design gives them.
void giveUpRoom(QWidget& window);

// Moves window so that its frame lies on its screen's free area, centred where it was.
void keepOnScreen(QWidget& window);

// Keeps window on its screen each time it is shown: a dialog centred over its parent may reach
// past the screen's edge.
void keepOnScreenWhenShown(QWidget& window);
