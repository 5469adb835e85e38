#pragma once

#include <QDialog>

#include "rip/RunResults.h"
#include "ui_FinalReportForm.h"

class FinalReport;

// The window of the final report: shows the lines of a FinalReport as they are added (its
// error lines marked) and empties with it. Above the report, the run's results at a glance;
// below it, buttons that open the album's folder and its log with the desktop's programs. OK
// is the only way out: Esc and the frame's close button do nothing.
class TFinalReport : public QDialog, private Ui::TFinalReport {
  Q_OBJECT
  friend class FinalReportTest;
  friend class TmainTest;

 public:
  // report is not owned and must outlive the window.
  explicit TFinalReport(FinalReport& report, QWidget* parent = nullptr);

  // The results of the run whose report the window shows; the report opens at its first
  // error line, when it has one.
  void showResults(const RunResults& results);

 public slots:
  void OkButtonClick();
  // Closing other than by OK (Esc, the window manager) is refused.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  FinalReport& report_;
  RunResults results_;
};
