#include "base/StageWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QShowEvent>

TStageWindow::TStageWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

void TStageWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();  // not when restored from the task bar
}

// Closing the window any other way (the window manager, Alt+F4) is a Cancel: the run must
// learn of it, not go on behind a hidden window.
void TStageWindow::reject() { CancelButtonClick(); }

void TStageWindow::bindStageControls(QLineEdit* outFileName, QProgressBar* totalProgress,
                                     QProgressBar* fileProgress) {
  outFileName_ = outFileName;
  totalProgress_ = totalProgress;
  fileProgress_ = fileProgress;
}

void TStageWindow::SetTotalProgress(int position, int maximum) {
  totalProgress_->setMaximum(maximum);
  totalProgress_->setValue(position);
}

void TStageWindow::AdvanceTotal() { totalProgress_->setValue(totalProgress_->value() + 1); }

void TStageWindow::CancelButtonClick() { ModalResult = Rejected; }

void TStageWindow::showStage() {
  outFileName_->clear();
  ModalResult = Accepted;
}

void TStageWindow::showFileName(const QString& fileName) {
  outFileName_->setText(QDir::toNativeSeparators(fileName));
}
