#pragma once

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QTimer>

#include "app/AppWindows.h"
#include "base/FinalReport.h"
#include "base/ListTrackTable.h"
#include "cddb/CoverFetcher.h"
#include "cddb/DiscCandidate.h"
#include "rip/RunResults.h"
#include "tags/TrackTags.h"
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
  // The program is asked to end (a signal, a logout): open message boxes and dialogs are
  // dismissed, a run in progress is cancelled and the program ends when it has stopped;
  // otherwise the main window closes (its settings written) and the message loop ends.
  void requestQuit();
  // True once requestQuit has closed the main window.
  bool quitting() const { return quitting_; }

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
  // Lists the image folders' images afresh (on a folder's event and each tick), the chosen
  // drive kept chosen. Put off while a run or a modal window may hold a drive's number.
  void ImagesChanged();
  void RebuildTrackTable(bool force);
  void SetDiscControlsEnabled(bool on);
  void LoadMainSettings();
  void SaveMainSettings();
  void UpdateOptionSummaries();
  // The run of the ticked tracks into folder; the report is shown by StartButtonClick.
  RipLists RunRip(const QString& folder);
  // Each track's result in its number cell: an icon, and the result in words as its tip. No
  // results clear those of an earlier run.
  void showTrackResults(const std::vector<TrackResult>& results);
  void LookupDisc();
  // Takes the image file as the album's cover, after the checks every cover passes; a refused
  // one is told in a message box and the cover stays as it was.
  void takeCoverFile(const QString& path);
  // The image the run stores as the cover: the user's own, else the one fetched for the
  // release the names came from; empty when there is none or it was taken away.
  QByteArray coverImage() const;
  // The covers fetched for releases of a lookup, the chooser's and this window's.
  CoverFetcher& covers() { return covers_; }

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
  void CoverButtonClick();
  void CoverClearButtonClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // An image file dropped on the window is taken as the cover, as the cover button does.
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void FormCreate();
  void FormShow();
  void FormClose();
  void FormDestroy();
  void showCover();
  // Where a lookup's releases' covers are fetched from: the settings as they are now.
  void setCoverSource();

  FinalReport report_;
  AppWindows windows_;
  ListTrackTable table_;
  QTimer StatusTimer;
  QFileSystemWatcher imageFolders_;
  TSplash* splash_ = nullptr;
  bool shownOnce_ = false;
  bool created_ = false;
  int tableDrive_ = -1;      // the drive the track table was last filled from
  ReleaseIds release_;       // of the disc in the table, from its last lookup
  NamesSource namesSource_;  // where the names in the table and edits came from
  CoverFetcher covers_;
  QByteArray ownCover_;        // the user's own cover image, read whole
  QString coverFolder_;        // where the image browser starts: the last image's folder
  bool coverCleared_ = false;  // the user took the cover away: the run stores none
  bool running_ = false;       // a run is in progress
  bool quitAfterRun_ = false;  // requestQuit came during the run
  bool quitting_ = false;
};
