#pragma once

#include "base/StageWindow.h"
#include "mp3/LameCoder.h"
#include "ui_LameProcessForm.h"

class FinalReport;
class TLameConfig;

// The compression stage window. Shown without being modal while the run calls
// Lame->EncodeAll(); its Cancel button (or Esc) stops the encoder after the chunk in
// progress. The same window stays up, with another caption, while the run writes the tags.
class TLameProcess : public StageWindow, private Ui::TLameProcess {
  Q_OBJECT
  friend class LameProcessTest;

 public:
  // config: the encoder settings whose choice each showing copies into Lame (not owned).
  explicit TLameProcess(TLameConfig* config, QWidget* parent = nullptr);

  // The report that gets each MP3 path as its file begins (not owned; may be null).
  void setReport(FinalReport* report) { report_ = report; }
  TLameCoder* Lame;  // owned by the window
  // Shows coder's work as the window shows Lame's (its events are set to the window's), and
  // Cancel stops it; for the run's other output formats. coder must outlive its EncodeAll.
  void attach(FileEncoder& coder);

 public slots:
  void FormShow() override;
  // Also stops the encoder after the chunk in progress.
  void CancelButtonClick() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LameBeginFile(FileEncoder* Sender, uint16_t Num, const QString& FileName);
  void LameProgress(FileEncoder* Sender, uint16_t PercentComplete);
  void LameEndFile(FileEncoder* Sender, uint16_t Num, const QString& FileName);
  // The total bar counts the work of every file being encoded at once, in whole files.
  void showTotal(int filesDone);
  int totalBase_ = 0;              // the total bar's value when the coder's list in force began
  FileEncoder* active_ = nullptr;  // the coder of the last EncodeAll begun

  TLameConfig* config_;
  FinalReport* report_ = nullptr;
};
