#include "base/StageWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QShowEvent>

#include "base/DialogFrame.h"

StageWindow::StageWindow(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {}

void StageWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();  // not when restored from the task bar
}

// Closing the window any other way (the window manager, Alt+F4) is a Cancel: the run must
// learn of it, not go on behind a hidden window.
void StageWindow::reject() { CancelButtonClick(); }

void StageWindow::bindStageControls(QLineEdit* outFileName, QProgressBar* totalProgress,
                                    QProgressBar* fileProgress) {
  outFileName_ = outFileName;
  totalProgress_ = totalProgress;
  fileProgress_ = fileProgress;
}

void StageWindow::setTotalProgress(int position, int maximum) {
  totalProgress_->setMaximum(maximum);
  totalProgress_->setValue(position);
}

void StageWindow::advanceTotal() { totalProgress_->setValue(totalProgress_->value() + 1); }

void StageWindow::CancelButtonClick() { ModalResult = Rejected; }

void StageWindow::showStage() {
  outFileName_->clear();
  ModalResult = Accepted;
}

void StageWindow::showFileName(const QString& fileName) {
  outFileName_->setText(QDir::toNativeSeparators(fileName));
}
