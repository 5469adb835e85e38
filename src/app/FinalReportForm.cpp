#include "app/FinalReportForm.h"

#include "base/DialogFrame.h"
#include "base/FinalReport.h"

TFinalReport::TFinalReport(FinalReport& report, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), report_(report) {
  setupUi(this);
  Memo->setPlainText(report_.lines().join(QLatin1Char('\n')));
  connect(&report_, &FinalReport::lineAdded, Memo, &QPlainTextEdit::appendPlainText);
  connect(&report_, &FinalReport::cleared, Memo, &QPlainTextEdit::clear);
  connect(OkButton, &QPushButton::clicked, this, &TFinalReport::OkButtonClick);
}

void TFinalReport::OkButtonClick() { accept(); }
