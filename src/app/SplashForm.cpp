/*
 * Draws the whole start-up picture in code, with no image file. The constructor fixes the size and
 * place, and the paint handler relies on that size for its fixed coordinates. Later shapes cover
 * earlier ones, so the order of drawing matters.
 */
#include "app/SplashForm.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>

TSplash::TSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setFixedSize(520, 412);
  // On a 1920x1080 screen at the origin this gives (700, 334); with no screen the position is left
  // alone.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void TSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, QColor(18, 32, 64));
  sky.setColorAt(1, QColor(4, 8, 20));
  p.fillRect(rect(), sky);

  // A disc catching the light.
  const QPointF centre(width() / 2.0, 170);
  // The focal point sits up and left of the centre, which puts the highlight off-centre.
  QRadialGradient shine(centre, 120, centre + QPointF(-40, -50));
  shine.setColorAt(0, QColor(235, 240, 255));
  shine.setColorAt(0.5, QColor(150, 170, 210));
  shine.setColorAt(1, QColor(70, 90, 140));
  p.setPen(QPen(QColor(200, 210, 235), 2));
  p.setBrush(shine);
  p.drawEllipse(centre, 120, 120);
  p.setBrush(QColor(18, 32, 64));
  p.drawEllipse(centre, 18, 18);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.setBrush(Qt::NoBrush);
  // Eight rings, radii 30 to 107, stay between the hub at 18 and the rim at 120.
  for (int r = 30; r < 118; r += 11) p.drawEllipse(centre, r, r);

  QFont title = font();
  title.setPointSize(30);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(230, 236, 250));
  p.drawText(QRect(0, 296, width(), 46), Qt::AlignCenter, QStringLiteral("Velkor!"));

  // Starts again from the widget's font, so the title's size is not carried over.
  QFont lines = font();
  lines.setPointSize(12);
  lines.setBold(true);
  p.setFont(lines);
  p.setPen(Qt::red);
  p.drawText(QRect(0, 344, width(), 24), Qt::AlignCenter, tr("Гружусь..."));
  p.drawText(QRect(0, 368, width(), 24), Qt::AlignCenter, tr("вер. 1.21 от 24 сентября 2003 года"));
}
