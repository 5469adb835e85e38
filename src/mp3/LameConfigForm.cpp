/*
 * Moves the encoder settings between the settings file and the dialog's controls, and builds the
 * summary texts from those controls. LoadSettings fills the controls at creation and before each
 * showing; the getters read them back at any time, and OK passes the same getters' results to
 * SaveSettings.
 */
#include "mp3/LameConfigForm.h"

#include <QKeyEvent>
#include <exception>

#include "base/AppPaths.h"
#include "base/DialogFrame.h"
#include "base/Dialogs.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"

namespace {
constexpr int kHelpContext = 6004;
}

TLameConfig::TLameConfig(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
  setupUi(this);
  connect(BtrON, &QRadioButton::clicked, this, &TLameConfig::QualityChange);
  connect(VbrON, &QRadioButton::clicked, this, &TLameConfig::QualityChange);
  connect(Quality, &QSlider::valueChanged, this, &TLameConfig::QualityChange);
  connect(OkButton, &QPushButton::clicked, this, &TLameConfig::OkButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TLameConfig::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TLameConfig::HelpButtonClick);
  // Loading here lets the getters return the saved choice even before the dialog is first shown.
  LoadSettings();  // FormCreate
}

LameSettings TLameConfig::currentSettings() const {
  LameSettings s;
  s.btr = BtrON->isChecked();
  s.vbr = VbrON->isChecked();
  s.quality = Quality->value();
  s.deleteWavs = DelWavs->isChecked();
  s.id3v1 = ID3v1->isChecked();
  s.id3v2 = ID3v2->isChecked();
  // Carried through from the last load, so that saving does not replace the file's thread count
  // with a default.
  s.threads = threads_;
  return s;
}

OutputChoice TLameConfig::outputChoice() const {
  return {OutMp3->isChecked(), OutFlac->isChecked(), OutOpus->isChecked()};
}

FlacSettings TLameConfig::flacSettings() const {
  return {FlacLevel->value(), FlacUnprocessed->isChecked()};
}

OpusSettings TLameConfig::opusSettings() const { return {OpusBitrate->value()}; }

QString TLameConfig::formatsText() const {
  const OutputChoice c = outputChoice();
  QStringList texts;
  // This is the label's text, so it is only as fresh as the last UpdateInfo; the FLAC and Opus
  // lines are computed on the spot.
  if (c.mp3) texts << infoText();
  if (c.flac) texts << flacSettings().infoLine();
  if (c.opus) texts << opusSettings().infoLine();
  // With MP3 and FLAC chosen the two lines are joined by " + "; with no format chosen the text is
  // empty.
  return texts.join(QStringLiteral(" + "));
}

void TLameConfig::LoadSettings() {
  const IniFile ini(AppPaths::settingsFile());
  const LameSettings s = readLameSettings(ini);
  // Both radio buttons may be off (both keys false), which an exclusive pair cannot show.
  BtrON->setAutoExclusive(false);
  VbrON->setAutoExclusive(false);
  BtrON->setChecked(s.btr);
  VbrON->setChecked(s.vbr);
  BtrON->setAutoExclusive(true);
  // Exclusive again for the user's clicks: a pair loaded with both off stays so until one is
  // clicked.
  VbrON->setAutoExclusive(true);
  Quality->setValue(s.quality);
  DelWavs->setChecked(s.deleteWavs);
  ID3v1->setChecked(s.id3v1);
  ID3v2->setChecked(s.id3v2);
  threads_ = s.threads;
  const OutputChoice c = readOutputChoice(ini);
  OutMp3->setChecked(c.mp3);
  OutFlac->setChecked(c.flac);
  OutOpus->setChecked(c.opus);
  const FlacSettings flac = readFlacSettings(ini);
  FlacLevel->setValue(flac.level);
  FlacUnprocessed->setChecked(flac.unprocessed);
  OpusBitrate->setValue(readOpusSettings(ini).bitrate);
  // Needed even though the slider is connected: setChecked does not emit clicked, and setValue
  // signals only a changed value. If the slider did signal, this call comes after all the settings
  // are in place.
  UpdateInfo();
}

void TLameConfig::SaveSettings() {
  IniFile ini(AppPaths::settingsFile());
  writeLameSettings(ini, currentSettings());
  writeOutputChoice(ini, outputChoice());
  writeFlacSettings(ini, flacSettings());
  writeOpusSettings(ini, opusSettings());
}

void TLameConfig::UpdateInfo() { Info->setText(currentSettings().infoLine()); }

void TLameConfig::QualityChange() { UpdateInfo(); }

void TLameConfig::OkButtonClick() {
  // The dialog closes only when guarded reports success; otherwise it stays open with the choices
  // still in the controls.
  if (guarded([this] { SaveSettings(); })) accept();
}

void TLameConfig::CancelButtonClick() { reject(); }

void TLameConfig::HelpButtonClick() { showHelpContext(kHelpContext); }

void TLameConfig::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, and reloading then would discard changes the
  // user has not yet saved.
  if (!event->spontaneous()) FormShow();  // not when restored from the task bar
}

void TLameConfig::FormShow() { LoadSettings(); }

void TLameConfig::keyPressEvent(QKeyEvent* event) {
  // Keys that FormShortCut handles must not reach QDialog, which has its own actions for Esc and
  // Enter.
  if (!FormShortCut(event)) QDialog::keyPressEvent(event);
}

bool TLameConfig::FormShortCut(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      CancelButtonClick();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Reported as handled, so that QDialog does not press its default button and Enter cannot
      // save or close by accident.
      return true;
    default:
      return false;
  }
}
