/*
 * Shows what the current drive can do and lets the user edit, or search for, its read offset. Each
 * showing refills the window through FormShow, which fixes the drive number and description that
 * the later steps use. OK writes the offset to the settings under that description. While a search
 * runs, searching_ blocks refilling, OK and closing, and both the search button and reject only
 * set cancel_; the search's own call then restores the controls.
 */
#include "cd/CDDriveInfoForm.h"

#include "base/AppPaths.h"
#include "base/DialogFrame.h"
#include "base/Dialogs.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"
#include "base/ProcessMessages.h"
#include "cd/BASSCD.h"
#include "cd/ReadOffset.h"

namespace {
constexpr int kReadOffsetHelpContext = 6007;
}

TDriveInfo::TDriveInfo(std::function<int()> currentDrive, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), currentDrive_(std::move(currentDrive)) {
  setupUi(this);
  connect(OkButton, &QPushButton::clicked, this, &TDriveInfo::OkButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TDriveInfo::HelpButtonClick);
  connect(FindOffsetButton, &QPushButton::clicked, this, &TDriveInfo::FindOffsetButtonClick);
  // Stays hidden until setOffsetFinder supplies a finder.
  FindOffsetButton->hide();
  ReadOffsetBox->setRange(-kMaxReadOffset, kMaxReadOffset);
  // Esc closes through QDialog's own key handling (reject).
}

void TDriveInfo::setOffsetFinder(OffsetFinder finder) {
  finder_ = std::move(finder);
  FindOffsetButton->setVisible(finder_ != nullptr);
}

void TDriveInfo::setListedOffset(ListedOffsetText listed) { listed_ = std::move(listed); }

void TDriveInfo::showListedOffset() {
  // The callback is asked only when there is a drive description to look up; an empty answer hides
  // the label.
  const QString text = listed_ && !description_.isEmpty() ? listed_(description_) : QString();
  ListedOffset->setText(text);
  ListedOffset->setVisible(!text.isEmpty());
}

void TDriveInfo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TDriveInfo::FormShow() {
  // A search keeps the drive it began with until it ends.
  if (searching_) return;
  const int drive = currentDrive_ ? currentDrive_() : -1;
  drive_ = drive;
  // An empty description stands for "no drive" from here on: OK then saves nothing and no listed
  // offset is looked up.
  description_ = drive < 0 ? QString() : BASS_CD_GetDriveDescription(drive);
  DriveName->setText(drive < 0 ? QString() : driveShownName(drive));
  // The read offset is kept per drive: with no drive there is none to change or find.
  ReadOffsetBox->setEnabled(drive >= 0);
  FindOffsetButton->setEnabled(drive >= 0);
  ReadOffsetBox->setValue(
      drive < 0 ? 0 : readDriveOffset(IniFile(AppPaths::settingsFile()), description_));
  showListedOffset();

  // Pairs each label with its capability bit, so the branch without a drive and the one with a
  // drive fill the same rows.
  struct FlagRow {
    QLabel* label;
    DWORD bit;
  };
  const FlagRow flagRows[] = {
      {ICDR, BASS_CD_RWFLAG_READCDR},       {ICDRW, BASS_CD_RWFLAG_READCDRW},
      {ICDRW2, BASS_CD_RWFLAG_READCDRW2},   {IDVDROM, BASS_CD_RWFLAG_READDVD},
      {IDVDR, BASS_CD_RWFLAG_READDVDR},     {IDVDRAM, BASS_CD_RWFLAG_READDVDRAM},
      {IMODE21, BASS_CD_RWFLAG_READM2F1},   {IMODE22, BASS_CD_RWFLAG_READM2F2},
      {IMSESS, BASS_CD_RWFLAG_READMULTI},   {ICDA, BASS_CD_RWFLAG_READCDDA},
      {IACCUR, BASS_CD_RWFLAG_READCDDASIA}, {IUPC, BASS_CD_RWFLAG_READUPC},
  };

  if (drive < 0) {
    for (const FlagRow& row : flagRows) row.label->setText(yesNo(false));
    for (QLabel* label : {IDOOR, ILOCK, ISPEED, ICACHE}) label->setText(yesNo(false));
    return;
  }

  BASS_CD_INFO info;
  // BASS_CD_GetInfo refuses a record whose size is smaller than the struct.
  info.size = sizeof(BASS_CD_INFO);
  // A drive that cannot answer leaves the record zeroed: its rows then read "Нет" and 0.
  BASS_CD_GetInfo(drive, &info);

  for (const FlagRow& row : flagRows) row.label->setText(yesNo((info.rwflags & row.bit) != 0));
  IDOOR->setText(yesNo(info.canopen != 0));
  ILOCK->setText(yesNo(info.canlock != 0));
  ISPEED->setText(QString::number(info.maxspeed));
  ICACHE->setText(QString::number(info.cache));
}

void TDriveInfo::OkButtonClick() {
  if (searching_) return;
  if (!description_.isEmpty()) {
    IniFile ini(AppPaths::settingsFile());
    // The settings are written only when the value differs from the stored one. If guarded returns
    // false, the window stays open with the typed value still in the field.
    if (ReadOffsetBox->value() != readDriveOffset(ini, description_) &&
        !guarded([&] { writeDriveOffset(ini, description_, ReadOffsetBox->value()); }))
      return;
  }
  accept();
}

QString TDriveInfo::yesNo(bool on) { return on ? tr("Да") : tr("Нет"); }

void TDriveInfo::HelpButtonClick() {
  Dialogs::instance().message(
      tr("Чем больше \"Да\" и меньше \"Нет\", тем лучше...\n"
         "Что тут еще можно сказать..."));
  // The rest the window holds, the read offset, needs its page.
  showHelpContext(kReadOffsetHelpContext);
}

// During a search this only asks it to stop and leaves the window open, since
// FindOffsetButtonClick is still running on this object; closing takes another request once the
// search has ended.
void TDriveInfo::reject() {
  if (searching_) {
    cancel_ = true;
    return;
  }
  QDialog::reject();
}

void TDriveInfo::FindOffsetButtonClick() {
  // The same button starts and cancels. The second click arrives from the event processing inside
  // the first click's runAside call, so it must return without touching the controls.
  if (searching_) {
    cancel_ = true;
    return;
  }
  if (!finder_ || drive_ < 0) return;
  searching_ = true;
  cancel_ = false;
  // Kept so that the button gets its own text back after serving as the cancel button.
  const QString caption = FindOffsetButton->text();
  FindOffsetButton->setText(tr("Отмена"));
  OkButton->setEnabled(false);
  FindOffsetProgress->setValue(0);
  FindOffsetProgress->show();
  std::atomic<int> percent{0};
  OffsetFound found;
  // The finder is called here, before runAside, and only the search it returns runs inside.
  const OffsetSearch search = finder_(drive_);
  // The search holds percent and found by reference, so both must outlive it: runAside may return
  // only once the search is over. The second function keeps the window responsive, which is how a
  // cancel gets through, and moves the progress bar.
  runAside([&] { found = search(percent, cancel_); },
           [&] {
             ProcessMessages();
             FindOffsetProgress->setValue(percent.load());
           });
  FindOffsetProgress->hide();
  OkButton->setEnabled(true);
  FindOffsetButton->setText(caption);
  // Cleared before the messages below, so that the window can be refilled, confirmed or closed
  // normally again.
  searching_ = false;
  // The search may have fetched the list afresh.
  showListedOffset();
  if (!found.offset) {
    Dialogs::instance().message(found.text);
    return;
  }
  // The field takes it; OK keeps it for the drive, as an offset typed in.
  if (Dialogs::instance().question(
          tr("Смещение чтения"),
          tr("%1\nПоставить его в поле? OK сохранит его для привода.").arg(found.text)))
    ReadOffsetBox->setValue(*found.offset);
}
