/*
 * Keeps a text view in step with a FinalReport through its lineAdded and cleared signals, and
 * shows a run's results beside it. showResults replaces the results as a whole; the constructor
 * and a cleared report pass default ones.
 */
#include "app/FinalReportForm.h"

#include <QDesktopServices>
#include <QUrl>

#include "base/DialogFrame.h"
#include "base/FinalReport.h"

TFinalReport::TFinalReport(FinalReport& report, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), report_(report) {
  setupUi(this);
  QFont bold = Headline->font();
  bold.setBold(true);
  Headline->setFont(bold);
  // Lines added before the window existed send it no signal, so they are copied here.
  for (qsizetype i = 0; i < report_.lines().size(); ++i)
    Memo->appendLine(report_.lines()[i], report_.isError(i));
  connect(&report_, &FinalReport::lineAdded, Memo, [this](const QString& line) {
    // The lookup needs the line stored before the signal is sent: the fifth line is then at index
    // 4.
    Memo->appendLine(line, report_.isError(report_.lines().size() - 1));
  });
  // A new run's report has results of its own.
  connect(&report_, &FinalReport::cleared, this, [this] {
    Memo->clear();
    showResults({});
  });
  connect(OkButton, &QPushButton::clicked, this, &TFinalReport::OkButtonClick);
  connect(FolderButton, &QPushButton::clicked, this,
          [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(results_.folder)); });
  connect(LogButton, &QPushButton::clicked, this,
          [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(results_.log)); });
  showResults({});
}

void TFinalReport::showResults(const RunResults& results) {
  // The button handlers read this copy when clicked, so they open the latest run's paths.
  results_ = results;
  const bool ran = results.tracks > 0;
  SummaryGroup->setVisible(ran);
  Headline->setText(ran ? results.headline() : QString());
  Counts->setText(ran ? results.countLines().join(u'\n') : QString());
  FolderButton->setEnabled(!results.folder.isEmpty());
  LogButton->setEnabled(!results.log.isEmpty());
}

void TFinalReport::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!Memo->showFirstError()) Memo->moveCursor(QTextCursor::End);
}

void TFinalReport::OkButtonClick() { accept(); }
