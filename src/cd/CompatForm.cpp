/*
 * Hooks the form's two buttons to their slots once setupUi has created them, and filters key
 * presses ahead of QDialog.
 */
#include "cd/CompatForm.h"

#include <QKeyEvent>

#include "base/DialogFrame.h"
#include "base/HelpRequest.h"

namespace {
constexpr int kCompatHelpContext = 6005;
}

TCompat::TCompat(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
  setupUi(this);
  connect(OkButton, &QPushButton::clicked, this, &TCompat::OkButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TCompat::HelpButtonClick);
}

void TCompat::OkButtonClick() { accept(); }

void TCompat::HelpButtonClick() { showHelpContext(kCompatHelpContext); }

void TCompat::keyPressEvent(QKeyEvent* event) {
  // QDialog would call reject() on Escape; other keys still get its default handling.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
