#include "app/AppWindows.h"

#include "app/FinalReportForm.h"
#include "cd/CDDriveInfoForm.h"
#include "cd/CompatForm.h"
#include "cd/GrabProcessForm.h"
#include "cddb/FreeDBConfigForm.h"
#include "cddb/GoCDDBForm.h"
#include "help/AboutForm.h"
#include "mp3/LameConfigForm.h"
#include "mp3/LameProcessForm.h"
#include "naming/Form_OtherConfig.h"
#include "player/CDPlayerForm.h"
#include "tags/EditID3Form.h"
#include "wave/WaveProcessConfigForm.h"
#include "wave/WaveProcessForm.h"

AppWindows createAppWindows(QWidget& main, std::function<int()> currentDrive, FinalReport& report) {
  AppWindows w;
  w.waveConfig = new TWaveProcessConfig(&main);
  w.lameConfig = new TLameConfig(&main);
  // The exchange of the CDDB settings shows its status texts in the wait window, so the
  // wait window is made first; no window's creation needs another one otherwise.
  w.goCddb = new TGoCDDB(&main);
  w.cddbConfig =
      new TFreeDBConfig([g = w.goCddb](const QString& text) { g->setInfo(text); }, &main);
  w.driveInfo = new TDriveInfo(std::move(currentDrive), &main);
  w.player = new TCDPlayer(&main);
  w.editId3 = new TEditID3(&main);
  w.waveProcess = new TWaveProcess(*w.waveConfig, &main);
  w.lameProcess = new TLameProcess(w.lameConfig, &main);
  w.lameProcess->setReport(&report);
  w.grabProcess = new TGrabProcess(&main);
  w.finalReport = new TFinalReport(report, &main);
  w.about = new TAbout(&main);
  w.compat = new TCompat(&main);
  w.otherConfig = new TOtherConfig(&main);

  // Every dialog has a fixed border without border icons; the report is wide enough for
  // the paths it lists.
  w.finalReport->resize(800, 460);
  for (QDialog* d : std::initializer_list<QDialog*>{
           w.waveConfig, w.lameConfig, w.cddbConfig, w.driveInfo, w.player, w.goCddb, w.editId3,
           w.waveProcess, w.lameProcess, w.grabProcess, w.finalReport, w.about, w.compat,
           w.otherConfig}) {
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (d->minimumSize() != d->maximumSize())
      d->setFixedSize(d->size().expandedTo(d->minimumSizeHint()));
  }
  return w;
}
