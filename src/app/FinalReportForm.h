#pragma once

#include <QDialog>

#include "ui_FinalReportForm.h"

class FinalReport;

// The window of the final report: shows the lines of a FinalReport as they are added and
// empties with it. OK is the only way out: Esc and the frame's close button do nothing.
class TFinalReport : public QDialog, private Ui::TFinalReport {
  Q_OBJECT
  friend class FinalReportTest;

 public:
  // report is not owned and must outlive the window.
  explicit TFinalReport(FinalReport& report, QWidget* parent = nullptr);

 public slots:
  void OkButtonClick();
  // Closing other than by OK (Esc, the window manager) is refused.
  void reject() override {}

 private:
  FinalReport& report_;
};
