#include "mp3/LameProcessForm.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <cmath>

#include "base/FinalReport.h"
#include "mp3/LameConfigForm.h"

TLameProcess::TLameProcess(TLameConfig* config, QWidget* parent)
    : TStageWindow(parent),
      Lame(new TLameCoder(this)),
      config_(config) {
  setupUi(this);
  bindStageControls(OutFileName, TotalProgress, FileProgress);
  QPalette face = OutFileName->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  OutFileName->setPalette(face);
  connect(CancelButton, &QPushButton::clicked, this, &TLameProcess::CancelButtonClick);
  Lame->SetDefaultExt(QStringLiteral(".mp3"));
  Lame->OnBeginFile = [this](TLameCoder* s, uint16_t n, const QString& f) {
    LameBeginFile(s, n, f);
  };
  Lame->OnProgress = [this](TLameCoder* s, uint16_t p) { LameProgress(s, p); };
  Lame->OnEndFile = [this](TLameCoder* s, uint16_t n, const QString& f) { LameEndFile(s, n, f); };
}

void TLameProcess::FormShow() {
  showStage();
  FileProgress->setValue(0);
  if (config_) ApplyLameSettings(*Lame, config_->CurrentSettings());
}

void TLameProcess::CancelButtonClick() {
  TStageWindow::CancelButtonClick();
  Lame->Cancel();
}

void TLameProcess::keyPressEvent(QKeyEvent* event) {
  // Esc presses Cancel; the window stays up until the run closes it.
  if (event->key() == Qt::Key_Escape)
    CancelButton->click();
  else
    TStageWindow::keyPressEvent(event);
}

void TLameProcess::LameBeginFile(TLameCoder*, uint16_t Num, const QString&) {
  OutFileName->setText(Lame->OutputFiles().value(Num));
  const QFileInfo input(Lame->InputFiles().value(Num));
  FileSizeLabel->setText(FileSizeText(input.exists() ? input.size() : -1));
  if (config_) QualityLabel->setText(QStringLiteral("Сжатие: ") + config_->InfoText());
  if (report_) report_->AddLine(OutFileName->text());
}

void TLameProcess::LameProgress(TLameCoder*, uint16_t PercentComplete) {
  FileProgress->setValue(PercentComplete);
}

void TLameProcess::LameEndFile(TLameCoder*, uint16_t, const QString&) {
  AdvanceTotal();
}

QString FileSizeText(qint64 bytes) {
  // At most seven significant digits, then two decimals; a missing file (-1 bytes) shows
  // 0,00 rather than a negative zero.
  double mb = QString::number(bytes / 1048576.0, 'g', 7).toDouble();
  if (std::round(mb * 100) == 0) mb = 0;
  return QStringLiteral("Размер: ") + QLocale::system().toString(mb, 'f', 2) +
         QStringLiteral(" Мб");
}
