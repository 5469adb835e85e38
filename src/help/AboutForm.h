#pragma once

#include <QDialog>

#include "ui_AboutForm.h"

// The about box: program, version, licence, and the libraries this build stands on, with
// links that the system's browser opens.
class TAbout : public QDialog, private Ui::TAbout {
  Q_OBJECT

 public:
  explicit TAbout(QWidget* parent = nullptr);

 public slots:
  // Shared by every link label; anything that is not a label is ignored.
  void LinkMouseEnter(QObject* sender);
  void LinkMouseLeave(QObject* sender);
  void Label13Click(QObject* sender);
  void OkButtonClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setLinkColour(QObject* sender, QPalette::ColorRole role);
};
