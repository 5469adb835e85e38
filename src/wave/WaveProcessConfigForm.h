#pragma once

#include <QDialog>

#include "ui_WaveProcessConfigForm.h"
#include "wave/WaveProcessConfig.h"

// The sound processing settings dialog (section "WaveProcess"). Its controls are the
// settings in force: the processing stage and the main window read them, not the file.
// Loaded when created and at each showing; OK saves; Cancel and Esc close without saving,
// the changes staying in force until the next showing reloads the file.
class TWaveProcessConfig : public QDialog, private Ui::TWaveProcessConfig {
  Q_OBJECT

 public:
  explicit TWaveProcessConfig(QWidget* parent = nullptr);

  // The states of the four controls, with the de-emphasis the file sets (no control has it).
  WaveProcessKeys States() const;
  // The switches the processing stage reads.
  WaveProcessSettings Settings() const { return States().Settings(); }

 public slots:
  void FormShow();
  void OkButtonClick();
  void CancelButtonClick();
  void HelpButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadSettings();
  bool deEmphasis_ = false;
};
