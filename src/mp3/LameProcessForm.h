#pragma once

#include <QDialog>

#include "mp3/LameCoder.h"
#include "ui_LameProcessForm.h"

class FinalReport;
class TLameConfig;

// The compression stage window. Shown without being modal while the run calls
// Lame->EncodeAll(); its Cancel button (or Esc) stops the encoder after the chunk in
// progress. The same window stays up, with another caption, while the run writes the tags.
class TLameProcess : public QDialog, private Ui::TLameProcess {
  Q_OBJECT
  friend class TLameProcessTest;

 public:
  // config: the encoder settings whose choice each showing copies into Lame (not owned).
  explicit TLameProcess(TLameConfig* config, QWidget* parent = nullptr);

  // The report that gets each MP3 path as its file begins (not owned; may be null).
  void setReport(FinalReport* report) { report_ = report; }
  // Position 0 and maximum total: the run sets the files bar before each phase.
  void ResetTotalProgress(int total);

  TLameCoder* Lame;  // owned by the window
  // OK from each showing on, Cancel once the Cancel button is pressed.
  QDialog::DialogCode ModalResult = QDialog::Accepted;

 public slots:
  void CancelButtonClick();
  // Closing the window any other way is a Cancel too.
  void reject() override { CancelButtonClick(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();
  void LameBeginFile(TLameCoder* Sender, uint16_t Num, const QString& FileName);
  void LameProgress(TLameCoder* Sender, uint16_t PercentComplete);
  void LameEndFile(TLameCoder* Sender, uint16_t Num, const QString& FileName);

  TLameConfig* config_;
  FinalReport* report_ = nullptr;
};

// "Размер: 5,00 Мб": bytes in mebibytes with two decimals and the locale's separators.
QString FileSizeText(qint64 bytes);
