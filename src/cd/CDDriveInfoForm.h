#pragma once

#include <QDialog>
#include <functional>

#include "ui_CDDriveInfoForm.h"

// What the audio library reports about the main window's current drive: its capabilities,
// door, lock, read speed and cache; and the drive's read offset, which OK keeps in the
// settings file. Refilled every time it is shown.
class TDriveInfo : public QDialog, private Ui::TDriveInfo {
  Q_OBJECT

 public:
  // currentDrive gives the main window's current drive (-1 when none is selected).
  explicit TDriveInfo(std::function<int()> currentDrive, QWidget* parent = nullptr);

 public slots:
  void FormShow();
  void OkButtonClick();
  void HelpButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A capability row's text, "Да" or "Нет".
  static QString yesNo(bool on);

  std::function<int()> currentDrive_;
  QString description_;  // of the drive shown; empty for none
};
