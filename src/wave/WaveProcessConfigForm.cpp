#include "wave/WaveProcessConfigForm.h"

#include "base/AppPaths.h"
#include "base/DialogFrame.h"
#include "base/Dialogs.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"

namespace {

constexpr int kHelpContext = 6003;

// Sets one of two exclusive buttons as loading does: turning it on turns the other off,
// turning it off leaves the other as it is, so both may end up off. Qt refuses to turn off
// the checked button of an exclusive pair, hence exclusivity is lifted meanwhile.
void setLevelButton(QRadioButton* button, QRadioButton* other, bool on) {
  button->setAutoExclusive(false);
  other->setAutoExclusive(false);
  button->setChecked(on);
  if (on) other->setChecked(false);
  button->setAutoExclusive(true);
  other->setAutoExclusive(true);
}

}  // namespace

TWaveProcessConfig::TWaveProcessConfig(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
  setupUi(this);
  connect(OkButton, &QPushButton::clicked, this, &TWaveProcessConfig::OkButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TWaveProcessConfig::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TWaveProcessConfig::HelpButtonClick);
  LoadSettings();
}

void TWaveProcessConfig::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TWaveProcessConfig::FormShow() { LoadSettings(); }

void TWaveProcessConfig::LoadSettings() {
  const WaveProcessKeys keys = readWaveProcessKeys(IniFile(AppPaths::settingsFile()));
  CutBegin->setChecked(keys.cutAtBegin);
  CutEnd->setChecked(keys.cutAtEnd);
  setLevelButton(LevelMax, LevelNone, keys.ampMax);
  setLevelButton(LevelNone, LevelMax, keys.ampNone);
  deEmphasis_ = keys.deEmphasis;
}

WaveProcessKeys TWaveProcessConfig::States() const {
  return {CutBegin->isChecked(), CutEnd->isChecked(), LevelMax->isChecked(), LevelNone->isChecked(),
          deEmphasis_};
}

void TWaveProcessConfig::OkButtonClick() {
  // Nothing closes on a failed save: the user sees that the settings were not kept.
  if (guarded([this] {
        IniFile ini(AppPaths::settingsFile());
        writeWaveProcessKeys(ini, States());
      }))
    accept();
}

void TWaveProcessConfig::CancelButtonClick() { reject(); }

void TWaveProcessConfig::HelpButtonClick() { showHelpContext(kHelpContext); }
