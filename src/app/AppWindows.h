#pragma once

#include <QWidget>
#include <functional>

#include "base/FinalReport.h"

class TWaveProcessConfig;
class TLameConfig;
class TFreeDBConfig;
class TDriveInfo;
class TCDPlayer;
class TGoCDDB;
class TEditID3;
class TWaveProcess;
class TLameProcess;
class TGrabProcess;
class TFinalReport;
class TAbout;
class TCompat;
class TOtherConfig;
class DiscChoiceDialog;

// Every window of the program besides the main window, created once at start-up and kept
// until the end. The main window owns them (they are its children) and the run's report.
struct AppWindows {
  TWaveProcessConfig* waveConfig = nullptr;
  TLameConfig* lameConfig = nullptr;
  TFreeDBConfig* cddbConfig = nullptr;
  TDriveInfo* driveInfo = nullptr;
  TCDPlayer* player = nullptr;
  TGoCDDB* goCddb = nullptr;
  TEditID3* editId3 = nullptr;
  TWaveProcess* waveProcess = nullptr;
  TLameProcess* lameProcess = nullptr;
  TGrabProcess* grabProcess = nullptr;
  TFinalReport* finalReport = nullptr;
  TAbout* about = nullptr;
  TCompat* compat = nullptr;
  TOtherConfig* otherConfig = nullptr;
  DiscChoiceDialog* discChoice = nullptr;
};

// Creates the windows in start-up order, each a child of main; currentDrive tells the drive
// information window which drive the main window has chosen.
AppWindows createAppWindows(QWidget& main, std::function<int()> currentDrive, FinalReport& report);
