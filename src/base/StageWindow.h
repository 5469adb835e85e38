#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLineEdit;
class QProgressBar;

// What the stage windows of a run share: shown without being modal, a fixed border without
// border icons, the outcome the run reads after each file, the total bar the run drives, and
// Cancel, which only sets the outcome (the work in progress notices it after its block).
class StageWindow : public QDialog {
  Q_OBJECT

 public:
  // The outcome: Accepted (OK) from each showing on, Rejected (Cancel) after Cancel.
  DialogCode ModalResult = Accepted;

  // The total bar: files done of files in all, told in its text with the time left.
  void setTotalProgress(int position, int maximum);
  void advanceTotal();

 public slots:
  // On each showing; see showStage for the part every stage window does.
  virtual void FormShow() = 0;
  virtual void CancelButtonClick();
  void reject() override;

 protected:
  explicit StageWindow(QWidget* parent);
  void showEvent(QShowEvent* event) override;
  // Hands over the controls every stage window has, once setupUi made them.
  void bindStageControls(QLineEdit* outFileName, QProgressBar* totalProgress,
                         QProgressBar* fileProgress);
  // The part of FormShow every stage window does: the file name emptied, the outcome OK.
  void showStage();
  // The file being worked on, as the platform writes paths.
  void showFileName(const QString& fileName);
  QProgressBar* fileProgress() const { return fileProgress_; }

 private:
  QLineEdit* outFileName_ = nullptr;
  QProgressBar* totalProgress_ = nullptr;
  QProgressBar* fileProgress_ = nullptr;
  QElapsedTimer sinceFirstFile_;  // restarted when the total bar goes back to its start

  void showTotal(int position);
};
