#pragma once

#include <QMainWindow>
#include <QTimer>

#include "app/AppWindows.h"
#include "base/FinalReport.h"
#include "base/ListTrackTable.h"
#include "ui_VelkorForm.h"

class TSplash;

// The main window: drive, disc status, the track table and the options of the run.
class Tmain : public QMainWindow, private Ui::Tmain {
  Q_OBJECT
  friend class TmainTest;

 public:
  explicit Tmain(QWidget* parent = nullptr);
  ~Tmain() override;

  // False when start-up cannot go on (no audio output, no drive); the message was shown.
  bool created() const { return created_; }
  // The splash window, hidden and released at the first showing.
  void setSplash(TSplash* splash) { splash_ = splash; }
  // How long the first showing keeps the splash up, in ms.
  void setSplashDelay(int ms) { splashDelayMs_ = ms; }

  int CurrentDrive() const;
  bool DiscReady() const;
  int TrackCount() const;
  QString DiscId() const;
  TrackTable& table() { return table_; }
  const AppWindows& windows() const { return windows_; }
  FinalReport& report() { return report_; }
  // Every other window, made once at start-up in their order, after the main window.
  void createWindows();

  void FillDriveList();
  void RebuildTrackTable(bool force);
  void SetDiscControlsEnabled(bool on);
  void LoadMainSettings();
  void SaveMainSettings();
  void UpdateOptionSummaries();
  // The run of the ticked tracks into folder; the report is shown by StartButtonClick.
  void RunRip(const QString& folder);
  void LookupDisc();

  int RunCounter = 0;
  QString LastDiscId;
  QString OutputFolder;
  bool DiscWasReady = false;

 public slots:
  void StatusTimerTimer();
  void DriveBoxChange();
  void RefreshButtonClick();
  void SelectAllButtonClick();
  void SelectNoneButtonClick();
  void UseWavClick();
  void UseMp3Click();
  void WavCfgButtonClick();
  void Mp3CfgButtonClick();
  void CDDBConfigButtonClick();
  void CDInfoButtonClick();
  void PlayerButtonClick();
  void AboutButtonClick();
  void HelpButtonClick();
  void CompatMenuClick();
  void OtherMenuClick();
  void ListColumnClick(int column);
  void ListDblClick(QTreeWidgetItem* item);
  void StartButtonClick();
  void CDDBButtonClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormCreate();
  void FormShow();
  void FormClose();
  void FormDestroy();

  FinalReport report_;
  AppWindows windows_;
  ListTrackTable table_;
  QTimer StatusTimer;
  TSplash* splash_ = nullptr;
  int splashDelayMs_ = 2500;
  bool shownOnce_ = false;
  bool created_ = false;
};
