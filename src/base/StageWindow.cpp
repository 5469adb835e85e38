#include "base/StageWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QShowEvent>

#include "base/DialogFrame.h"
#include "base/StageProgress.h"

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
  totalProgress_->setTextVisible(true);
  connect(totalProgress_, &QProgressBar::valueChanged, this, &StageWindow::showTotal);
  sinceFirstFile_.start();
  showTotal(totalProgress_->value());
}

void StageWindow::showTotal(int position) {
  if (position <= totalProgress_->minimum()) sinceFirstFile_.restart();
  totalProgress_->setFormat(totalText(position - totalProgress_->minimum(),
                                      totalProgress_->maximum() - totalProgress_->minimum(),
                                      sinceFirstFile_.elapsed()));
}

void StageWindow::setTotalProgress(int position, int maximum) {
  totalProgress_->setMaximum(maximum);
  totalProgress_->setValue(position);
  showTotal(position);  // the same position with a new maximum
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
