#pragma once

#include <QWidget>

// The start-up picture: borderless, centred on the screen, two bold red lines over it.
class TSplash : public QWidget {
  Q_OBJECT
 public:
  explicit TSplash(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
};
