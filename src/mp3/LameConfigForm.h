#pragma once

#include <QDialog>
#include <cstdint>

#include "encode/OutputChoice.h"
#include "flac/FlacSettings.h"
#include "mp3/LameSettings.h"
#include "opus/OpusSettings.h"
#include "ui_LameConfigForm.h"

// The encoder settings dialog. Its controls are the settings in force: they are loaded from
// sections "MP3 encoder", "Output", "FLAC" and "Opus" at creation and at every showing, written
// there on OK only, and a Cancel leaves the changes in force until the next showing reloads
// them.
class TLameConfig : public QDialog, private Ui::TLameConfig {
  Q_OBJECT
  friend class LameConfigTest;

 public:
  explicit TLameConfig(QWidget* parent = nullptr);

  // The choice the controls show, for the compression window, the summaries and the run.
  LameSettings currentSettings() const;
  // The formats chosen, and the FLAC and Opus settings, as the controls show them.
  OutputChoice outputChoice() const;
  FlacSettings flacSettings() const;
  OpusSettings opusSettings() const;
  // The formats chosen with their settings, for the main window's summary: "MP3 128kbit/s
  // стерео + FLAC уровень 5".
  QString formatsText() const;
  uint32_t SelectedBitrate() const { return currentSettings().SelectedBitrate(); }
  int32_t SelectedVBRQuality() const { return currentSettings().SelectedVBRQuality(); }
  bool VBRSelected() const { return currentSettings().VBRSelected(); }
  // The info line, "MP3 128kbit/s стерео" or "MP3 VBR Q+4 стерео".
  QString infoText() const { return Info->text(); }

  void LoadSettings();
  // Throws EIniFileError when the settings file cannot be written.
  void SaveSettings();

 public slots:
  void QualityChange();
  void OkButtonClick();
  void CancelButtonClick();
  void HelpButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();
  // Esc closes without saving; Enter does nothing. True when the key was handled.
  bool FormShortCut(QKeyEvent* event);
  void UpdateInfo();
  int threads_ = 0;  // as read from the file; the dialog has no control for it
};
