#include "app/VelkorForm.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QThread>

#include "app/AppPaths.h"
#include "app/Dialogs.h"
#include "app/IniFile.h"
#include "app/ProcessMessages.h"
#include "app/SplashForm.h"
#include "cd/BASSCD.h"

namespace {
const QString kMainSection = QStringLiteral("VELKOR");
}  // namespace

Tmain::Tmain(QWidget* parent) : QMainWindow(parent), table_(nullptr) {
  setupUi(this);
  table_ = ListTrackTable(List);

  List->header()->setStretchLastSection(true);
  // Wide enough for the tick and "100", a title, "01:06:08" and a year at today's font sizes.
  const int widths[] = {52, 150, 62, 110, 110, 48};
  for (int c = 0; c < 6; ++c) List->setColumnWidth(c, widths[c]);
  List->header()->setSectionsClickable(true);

  StatusTimer.setInterval(500);
  connect(&StatusTimer, &QTimer::timeout, this, &Tmain::StatusTimerTimer);
  connect(DriveBox, &QComboBox::activated, this, &Tmain::DriveBoxChange);
  connect(RefreshButton, &QPushButton::clicked, this, &Tmain::RefreshButtonClick);
  connect(SelectAllButton, &QPushButton::clicked, this, &Tmain::SelectAllButtonClick);
  connect(SelectNoneButton, &QPushButton::clicked, this, &Tmain::SelectNoneButtonClick);
  connect(UseWav, &QCheckBox::clicked, this, &Tmain::UseWavClick);
  connect(UseMp3, &QCheckBox::clicked, this, &Tmain::UseMp3Click);
  connect(HelpButton, &QPushButton::clicked, this, &Tmain::HelpButtonClick);
  connect(MenuHelp, &QAction::triggered, this, &Tmain::HelpButtonClick);

  FormCreate();
}

Tmain::~Tmain() { FormDestroy(); }

void Tmain::FormCreate() {
  if (!BASS_Init(-1, 44100, 32, this)) {
    Dialogs::instance().message(QStringLiteral("Невозможно инициализировать аудио-систему"));
    return;
  }
  BASS_Start();
  // A fixed-size window that ends 8 pixels below the start button.
  adjustSize();
  setFixedSize(sizeHint().expandedTo(QSize(640, 0)));
  shownOnce_ = false;
  FillDriveList();
  if (DriveBox->count() == 0) return;
  created_ = true;
  StatusTimer.start();
}

void Tmain::FormShow() {
  if (shownOnce_) return;
  shownOnce_ = true;
  LoadMainSettings();
  UpdateOptionSummaries();
  // The splash stays up a moment on purpose; messages are not handled meanwhile.
  if (splashDelayMs_ > 0) QThread::msleep(splashDelayMs_);
  if (splash_) {
    splash_->hide();
    splash_->deleteLater();
    splash_ = nullptr;
  }
  if (RunCounter == 1) {
    Dialogs::instance().message(QStringLiteral("Это Ваш первый запуск Velkor!\n"
                                               "Пожалуйста, ознакомтесь с уроками\n"
                                               "по использованию программы."));
    HelpButtonClick();
  }
}

void Tmain::FormClose() {
  try {
    SaveMainSettings();
  } catch (const std::exception& e) {
    // The program still ends; the user learns that the settings were not kept.
    Dialogs::instance().error(QString::fromUtf8(e.what()));
  }
}

void Tmain::FormDestroy() {
  StatusTimer.stop();
  BASS_Stop();
  BASS_Free();
}

void Tmain::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  FormShow();
}

void Tmain::closeEvent(QCloseEvent* e) {
  FormClose();
  e->accept();
}

void Tmain::LoadMainSettings() {
  IniFile ini(AppPaths::SettingsFile());
  RunCounter = ini.readInteger(kMainSection, QStringLiteral("Run"), 0) + 1;
  const int drive = ini.readInteger(kMainSection, QStringLiteral("Drive"), 0);
  DriveBox->setCurrentIndex(drive >= 0 && drive < DriveBox->count() ? drive : -1);
  // A stored state that differs from the box counts as a click on it.
  const bool wav = ini.readBool(kMainSection, QStringLiteral("WaveProcessing"), true);
  if (wav != UseWav->isChecked()) {
    UseWav->setChecked(wav);
    UseWavClick();
  }
  const bool mp3 = ini.readBool(kMainSection, QStringLiteral("Mp3Encoding"), true);
  if (mp3 != UseMp3->isChecked()) {
    UseMp3->setChecked(mp3);
    UseMp3Click();
  }
}

void Tmain::SaveMainSettings() {
  IniFile ini(AppPaths::SettingsFile());
  ini.writeInteger(kMainSection, QStringLiteral("Run"), RunCounter);
  ini.writeInteger(kMainSection, QStringLiteral("Drive"), DriveBox->currentIndex());
  ini.writeBool(kMainSection, QStringLiteral("WaveProcessing"), UseWav->isChecked());
  ini.writeBool(kMainSection, QStringLiteral("Mp3Encoding"), UseMp3->isChecked());
}

void Tmain::FillDriveList() {
  DriveBox->clear();
  for (int drive = 0;; ++drive) {
    const QString description = BASS_CD_GetDriveDescription(drive);
    if (description.isNull()) break;
    DriveBox->addItem(description);
  }
  if (DriveBox->count() == 0) {
    Dialogs::instance().message(QStringLiteral("Не найдено совместимых CD-приводов"));
    return;
  }
  DriveBox->setCurrentIndex(-1);
}

int Tmain::CurrentDrive() const { return DriveBox->currentIndex(); }

bool Tmain::DiscReady() const { return BASS_CD_IsReady(CurrentDrive()) != 0; }

int Tmain::TrackCount() const { return BASS_CD_GetTracks(CurrentDrive()); }

QString Tmain::DiscId() const { return BASS_CD_GetID(CurrentDrive(), BASS_CDID_CDDB); }

void Tmain::RebuildTrackTable(bool force) {
  if (DiscId() == LastDiscId && !force) return;
  FillTrackTable(table_, CurrentDrive());
  EditArtist->clear();
  EditAlbum->clear();
  EditYear->clear();
  LastDiscId = DiscId();
}

void Tmain::SetDiscControlsEnabled(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           PlayerButton, RefreshButton, StartButton, CDDBButton, List, EditArtist, EditAlbum,
           EditYear, SelectAllButton, SelectNoneButton})
    w->setEnabled(on);
}

void Tmain::StatusTimerTimer() {
  if (DiscReady()) {
    Status->setText(QStringLiteral("Диск в приводе"));
    if (!DiscWasReady) RebuildTrackTable(false);
    SetDiscControlsEnabled(true);
    DiscWasReady = true;
  } else if (BASS_CD_DoorIsOpen(CurrentDrive())) {
    Status->setText(QStringLiteral("Дверца открыта"));
    SetDiscControlsEnabled(false);
    DiscWasReady = false;
  } else {
    // Right after a ready disc the text stays as it was for one tick.
    if (!DiscWasReady) Status->setText(QStringLiteral("Анализ"));
    SetDiscControlsEnabled(false);
    DiscWasReady = false;
  }
}

void Tmain::DriveBoxChange() { RebuildTrackTable(true); }

void Tmain::RefreshButtonClick() {
  if (!DiscReady()) {
    Dialogs::instance().message(QStringLiteral("Диск не готов"));
  } else if (TrackCount() <= 0) {
    Dialogs::instance().message(QStringLiteral("Нет дорожек на диске"));
  } else if (Dialogs::instance().question(QStringLiteral("Внимание!"),
                                          QStringLiteral("Вы потеряете все введенные вручную "
                                                         "данные\nХотите продолжить?"))) {
    RebuildTrackTable(true);
  }
}

void Tmain::SelectAllButtonClick() {
  for (int r = 0; r < table_.rowCount(); ++r) table_.setChecked(r, true);
}

void Tmain::SelectNoneButtonClick() {
  for (int r = 0; r < table_.rowCount(); ++r) table_.setChecked(r, false);
}

void Tmain::UseWavClick() {
  WavCfgButton->setEnabled(UseWav->isChecked());
  UpdateOptionSummaries();
}

void Tmain::UseMp3Click() {
  Mp3CfgButton->setEnabled(UseMp3->isChecked());
  UpdateOptionSummaries();
}

void Tmain::UpdateOptionSummaries() {
  if (!UseWav->isChecked()) UseWav->setText(QStringLiteral("Отключено"));
  if (!UseMp3->isChecked()) UseMp3->setText(QStringLiteral("Отключено"));
}

void Tmain::HelpButtonClick() { ShowHelpContext(6000); }
