#include "mp3/LameProcessForm.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "base/FinalReport.h"
#include "base/StageProgress.h"
#include "base/Translations.h"
#include "mp3/LameConfigForm.h"

TLameProcess::TLameProcess(TLameConfig* config, QWidget* parent)
    : StageWindow(parent), Lame(new TLameCoder(this)), config_(config) {
  setupUi(this);
  bindStageControls(OutFileName, TotalProgress, FileProgress);
  QPalette face = OutFileName->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  OutFileName->setPalette(face);
  connect(CancelButton, &QPushButton::clicked, this, &TLameProcess::CancelButtonClick);
  Lame->SetDefaultExt(QStringLiteral(".mp3"));
  attach(*Lame);
}

void TLameProcess::attach(FileEncoder& coder) {
  coder.OnBeginFile = [this](FileEncoder* s, uint16_t n, const QString& f) {
    LameBeginFile(s, n, f);
  };
  coder.OnBeginProcess = [this](FileEncoder* s) {
    active_ = s;
    totalBase_ = TotalProgress->value();
  };
  coder.OnProgress = [this](FileEncoder* s, uint16_t p) { LameProgress(s, p); };
  coder.OnEndFile = [this](FileEncoder* s, uint16_t n, const QString& f) { LameEndFile(s, n, f); };
}

void TLameProcess::FormShow() {
  showStage();
  FileProgress->setValue(0);
  if (config_) applyLameSettings(*Lame, config_->currentSettings());
}

void TLameProcess::CancelButtonClick() {
  StageWindow::CancelButtonClick();
  Lame->Cancel();
  if (active_) active_->Cancel();
}

void TLameProcess::keyPressEvent(QKeyEvent* event) {
  // Esc presses Cancel; the window stays up until the run closes it.
  if (event->key() == Qt::Key_Escape)
    CancelButton->click();
  else
    StageWindow::keyPressEvent(event);
}

void TLameProcess::LameBeginFile(FileEncoder* Sender, uint16_t Num, const QString&) {
  // Num counts in the coder's list in force: after a failed file the run hands the coder the
  // files after it, so Num and the list always agree. The bar starts afresh for every file,
  // a file given up before it included.
  FileProgress->setValue(0);
  OutFileName->setText(Sender->OutputFiles().value(Num));
  const QFileInfo input(Sender->InputFiles().value(Num));
  FileSizeLabel->setText(sizeText(input.exists() ? input.size() : -1, installedLocale()));
  if (config_) QualityLabel->setText(tr("Сжатие: %1").arg(config_->infoText()));
  if (report_) report_->AddLine(OutFileName->text());
}

void TLameProcess::LameProgress(FileEncoder* Sender, uint16_t PercentComplete) {
  FileProgress->setValue(PercentComplete);
  showTotal(
      static_cast<int>(Sender->TotalDone() * static_cast<double>(Sender->InputFiles().size())));
}

void TLameProcess::LameEndFile(FileEncoder*, uint16_t Num, const QString&) { showTotal(Num + 1); }

void TLameProcess::showTotal(int filesDone) {
  TotalProgress->setValue(std::max(TotalProgress->value(), totalBase_ + filesDone));
}
