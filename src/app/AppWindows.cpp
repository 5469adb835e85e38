#include "app/AppWindows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <algorithm>

#include "app/FinalReportForm.h"
#include "base/AppPaths.h"
#include "base/DialogFrame.h"
#include "base/IniFile.h"
#include "base/ScreenFit.h"
#include "cd/CDDriveInfoForm.h"
#include "cd/CompatForm.h"
#include "cd/GrabProcessForm.h"
#include "cddb/DiscChoiceDialog.h"
#include "cddb/DriveOffsets.h"
#include "cddb/FreeDBConfigForm.h"
#include "cddb/GoCDDBForm.h"
#include "cddb/OffsetSearch.h"
#include "help/AboutForm.h"
#include "mp3/LameConfigForm.h"
#include "mp3/LameProcessForm.h"
#include "naming/Form_OtherConfig.h"
#include "player/CDPlayerForm.h"
#include "rip/RunSettings.h"
#include "tags/EditID3Form.h"
#include "wave/WaveProcessConfigForm.h"
#include "wave/WaveProcessForm.h"

namespace {
// The width a dialog needs for its whole caption in the frame: the text in a bold face (as
// window managers draw titles), with room for the frame's icon and close button.
int titleWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.1);
  return QFontMetrics(font).horizontalAdvance(title) + 110;
}

// A layout that sizes its window to its contents would undo a width set from outside: it
// keeps the window no smaller than its contents instead.
void fixWidth(QDialog& d) {
  if (d.layout() && d.layout()->sizeConstraint() == QLayout::SetFixedSize)
    d.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
}
}  // namespace

namespace {
// The drive information window's search for the read offset: the engine of velkor-cli offset
// find, with the AccurateRip settings read as the search starts.
OffsetSearch offsetFinder(int drive) {
  return [drive, check = loadAccurateRipCheck(IniFile(AppPaths::settingsFile()))](
             std::atomic<int>& percent, const std::atomic<bool>& cancel) {
    OffsetSearchHooks hooks;
    hooks.progress = [&](int track, int tracks, int64_t done, int64_t total) {
      percent = static_cast<int>((track * 100 + done * 100 / total) / tracks);
    };
    hooks.cancelled = [&] { return cancel.load(); };
    // The list of drives' offsets is fetched where it is missing or old, beside the search.
    const QString listFault = updateDriveOffsets(check).fault;
    const OffsetSearchResult r = findReadOffset(drive, check, hooks);
    const QString text = offsetSearchText(r);
    return OffsetFound{r.kind == OffsetSearchResult::Found ? std::optional(r.offset) : std::nullopt,
                       listFault.isEmpty() ? text : text + u'\n' + listFault};
  };
}
}  // namespace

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
  w.driveInfo->setOffsetFinder(offsetFinder);
  w.driveInfo->setListedOffset([](const QString& description) {
    const DriveOffsetList list = cachedDriveOffsets();
    const DriveOffsetEntry* entry = findDriveOffset(list, description);
    return entry ? listedOffsetText(*entry) : QString();
  });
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
  w.discChoice = new DiscChoiceDialog(&main);

  // Every dialog has a fixed border with only a close button (the wait window stays on top,
  // as it was made); the report is wide enough for the paths it lists.
  w.finalReport->resize(800, 460);
  for (QDialog* d : std::initializer_list<QDialog*>{
           w.waveConfig, w.lameConfig, w.cddbConfig, w.driveInfo, w.player, w.goCddb, w.editId3,
           w.waveProcess, w.lameProcess, w.grabProcess, w.finalReport, w.about, w.compat,
           w.otherConfig, w.discChoice}) {
    d->setWindowFlags(kFixedDialogFlags | (d->windowFlags() & Qt::WindowStaysOnTopHint));
    giveUpRoom(*d);
    QSize size = d->minimumSize() == d->maximumSize() ? d->size()
                                                      : d->size().expandedTo(d->minimumSizeHint());
    if (size.width() < titleWidth(d->windowTitle())) {
      size.setWidth(titleWidth(d->windowTitle()));
      fixWidth(*d);
    }
    d->setFixedSize(fittedSize(*d, size));
    keepOnScreenWhenShown(*d);
  }
  // The three stage windows look alike: one width, wide enough for every caption the run
  // gives the compression window (the run's own text, in the language shown).
  int stageWidth =
      titleWidth(QCoreApplication::translate("RipRun", "Velkor! Запись ID3 (этап 3/3)"));
  for (QDialog* d : std::initializer_list<QDialog*>{w.grabProcess, w.waveProcess, w.lameProcess})
    stageWidth = std::max(stageWidth, d->width());
  for (QDialog* d : std::initializer_list<QDialog*>{w.grabProcess, w.waveProcess, w.lameProcess}) {
    fixWidth(*d);
    d->setFixedSize(stageWidth, d->height());
  }
  return w;
}
