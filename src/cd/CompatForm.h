#pragma once

#include <QDialog>

#include "ui_CompatForm.h"

// Two fixed lists of drive models known to work, or not to work, with Velkor.
class TCompat : public QDialog, private Ui::TCompat {
  Q_OBJECT

 public:
  explicit TCompat(QWidget* parent = nullptr);

 public slots:
  void OkButtonClick();
  void HelpButtonClick();

 protected:
  // The window closes by its OK button only: Esc is ignored.
  void keyPressEvent(QKeyEvent* event) override;
};
