#include "app/VelkorForm.h"

#include "rip/FillTrackTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/FinalReportForm.h"
#include "app/SplashForm.h"
#include "base/AppPaths.h"
#include "base/Dialogs.h"
#include "base/FolderLock.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"
#include "base/MainSection.h"
#include "base/QtDialogs.h"
#include "base/ScreenFit.h"
#include "cd/BASSCD.h"
#include "cd/CDDriveInfoForm.h"
#include "cd/CdDrive.h"
#include "cd/CompatForm.h"
#include "cd/GrabProcessForm.h"
#include "cddb/CoverThumbnail.h"
#include "cddb/DiscChoiceDialog.h"
#include "cddb/FreeDBConfigForm.h"
#include "cddb/GoCDDBForm.h"
#include "help/AboutForm.h"
#include "mp3/LameConfigForm.h"
#include "mp3/LameProcessForm.h"
#include "naming/Form_OtherConfig.h"
#include "player/CDPlayerForm.h"
#include "rip/WindowRip.h"
#include "tags/EditID3Form.h"
#include "wave/WaveProcessConfigForm.h"
#include "wave/WaveProcessForm.h"

namespace {
// Rows of the track table with room around their check boxes, so that two never touch.
class RoomyRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2 * kRowGap);
  }
  static constexpr int kRowGap = 2;  // pixels above and below a row's contents
};
}  // namespace

Tmain::Tmain(QWidget* parent) : QMainWindow(parent), table_(nullptr) {
  setupUi(this);
  // A fixed-size window: the system menu, minimise and close, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  table_ = ListTrackTable(List);

  List->header()->setStretchLastSection(true);
  List->setItemDelegate(new RoomyRows(List));
  // Wide enough for the tick and "100", a title, "01:06:08" and a year at today's font sizes.
  const int widths[] = {52, 150, 62, 110, 110, 48};
  List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int c = 0; c < 6; ++c) List->setColumnWidth(c, widths[c]);
  List->header()->setSectionsClickable(true);

  // Once a second: a drive changes state seldom, and an idle program should sleep.
  StatusTimer.setInterval(1000);
  connect(&StatusTimer, &QTimer::timeout, this, [this] { guarded([&] { StatusTimerTimer(); }); });
  connect(&imageFolders_, &QFileSystemWatcher::directoryChanged, this,
          [this] { guarded([&] { ImagesChanged(); }); });
  connect(DriveBox, &QComboBox::activated, this, [this] { guarded([&] { DriveBoxChange(); }); });
  // Menu entries run their button's handling whether or not the button is enabled.
  const std::pair<QObject*, void (Tmain::*)()> clicks[] = {
      {RefreshButton, &Tmain::RefreshButtonClick},
      {SelectAllButton, &Tmain::SelectAllButtonClick},
      {SelectNoneButton, &Tmain::SelectNoneButtonClick},
      {UseWav, &Tmain::UseWavClick},
      {UseMp3, &Tmain::UseMp3Click},
      {WavCfgButton, &Tmain::WavCfgButtonClick},
      {Mp3CfgButton, &Tmain::Mp3CfgButtonClick},
      {CDDBConfigButton, &Tmain::CDDBConfigButtonClick},
      {CDInfoButton, &Tmain::CDInfoButtonClick},
      {PlayerButton, &Tmain::PlayerButtonClick},
      {AboutButton, &Tmain::AboutButtonClick},
      {HelpButton, &Tmain::HelpButtonClick},
      {StartButton, &Tmain::StartButtonClick},
      {CDDBButton, &Tmain::CDDBButtonClick},
      {CoverButton, &Tmain::CoverButtonClick},
      {CoverClearButton, &Tmain::CoverClearButtonClick},
      {MenuDrive, &Tmain::CDInfoButtonClick},
      {MenuCompat, &Tmain::CompatMenuClick},
      {MenuCDDB, &Tmain::CDDBConfigButtonClick},
      {MenuWav, &Tmain::WavCfgButtonClick},
      {MenuMp3, &Tmain::Mp3CfgButtonClick},
      {MenuOther, &Tmain::OtherMenuClick},
      {MenuHelp, &Tmain::HelpButtonClick},
      {MenuAbout, &Tmain::AboutButtonClick},
  };
  for (auto [sender, handler] : clicks) {
    auto run = [this, handler = handler] { guarded([&] { (this->*handler)(); }); };
    if (auto* action = qobject_cast<QAction*>(sender))
      connect(action, &QAction::triggered, this, run);
    else
      connect(static_cast<QAbstractButton*>(sender), &QAbstractButton::clicked, this, run);
  }
  // F10 takes the keyboard to the menu bar, opening its first menu, as Alt and the menus'
  // underlined letters (Alt+И) do.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(f10, &QShortcut::activated, this, [this] {
    if (!menubar->actions().isEmpty()) menubar->setActiveAction(menubar->actions().first());
  });
  // A release's cover shows once fetched, if the names still come from that release.
  connect(&covers_, &CoverFetcher::fetched, this, [this] { showCover(); });
  setAcceptDrops(true);
  connect(List->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { guarded([&] { ListColumnClick(column); }); });
  connect(List, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { guarded([&] { ListDblClick(item); }); });
  // Names typed over what a lookup or the CD-Text gave are the user's own.
  for (QLineEdit* edit : {EditArtist, EditAlbum, EditYear})
    connect(edit, &QLineEdit::textEdited, this, [this] { namesSource_.edited = true; });

  FormCreate();
}

Tmain::~Tmain() { FormDestroy(); }

void Tmain::FormCreate() {
  if (!BASS_Init(-1, 44100, 32, this)) {
    Dialogs::instance().error(tr("Невозможно инициализировать аудио-систему"));
    return;
  }
  BASS_Start();
  // A fixed-size window that ends 8 pixels below the start button; on a small screen the track
  // table gives up rows, down to a few, so that the whole window fits, centred.
  adjustSize();
  QSize size = sizeHint().expandedTo(QSize(700, 0));
  const QSize room = roomOnScreen(*this);
  if (size.height() > room.height()) {
    const int fewRows = List->header()->sizeHint().height() + 4 * List->fontMetrics().height();
    const int shrunk = std::max(fewRows, List->minimumHeight() - (size.height() - room.height()));
    size.rheight() -= List->minimumHeight() - shrunk;
    List->setMinimumHeight(shrunk);
  }
  setFixedSize(size.boundedTo(QSize(room.width(), size.height())));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  keepOnScreen(*this);
  shownOnce_ = false;
  FillDriveList();
  if (DriveBox->count() == 0) return;
  for (const QString& folder : CdDrives::imageFolders())
    if (QFileInfo(folder).isDir()) imageFolders_.addPath(folder);
  created_ = true;
  createWindows();
  StatusTimer.start();
}

void Tmain::FormShow() {
  if (shownOnce_) return;
  shownOnce_ = true;
  LoadMainSettings();
  UpdateOptionSummaries();
  const QString encoding = iniEncodingWarning(AppPaths::settingsFile());
  if (!encoding.isEmpty()) Dialogs::instance().message(encoding);
  // The splash had its time before the main window was shown (see runVelkor).
  if (splash_) {
    splash_->hide();
    splash_->deleteLater();
    splash_ = nullptr;
  }
  if (RunCounter == 1) {
    Dialogs::instance().message(
        tr("Это Ваш первый запуск Velkor!\n"
           "Пожалуйста, ознакомтесь с уроками\n"
           "по использованию программы.") +
        QStringLiteral("\n\n") +
        tr("В файлы MP3 пишутся два тега: ID3v1 в кодировке Windows-1251 для старых "
           "проигрывателей и ID3v2 в Юникоде, кириллицу которого показывает любой "
           "проигрыватель. Выбрать теги можно в настройках компрессора."));
    // A quit that dismissed the greeting leaves the help shut.
    if (!quitting_) HelpButtonClick();
  }
}

void Tmain::FormClose() {
  // The program still ends; the user learns that the settings were not kept.
  guarded([this] { SaveMainSettings(); });
}

void Tmain::FormDestroy() {
  StatusTimer.stop();
  BASS_Stop();
  BASS_Free();
}

void Tmain::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  guarded([&] { FormShow(); });
}

void Tmain::closeEvent(QCloseEvent* e) {
  FormClose();
  e->accept();
}

void Tmain::LoadMainSettings() {
  const MainSettings saved = readMainSection(IniFile(AppPaths::settingsFile()));
  RunCounter = saved.run + 1;
  DriveBox->setCurrentIndex(saved.drive >= 0 && saved.drive < DriveBox->count() ? saved.drive : -1);
  // A stored state that differs from the box counts as a click on it.
  if (saved.waveProcessing != UseWav->isChecked()) {
    UseWav->setChecked(saved.waveProcessing);
    UseWavClick();
  }
  if (saved.mp3Encoding != UseMp3->isChecked()) {
    UseMp3->setChecked(saved.mp3Encoding);
    UseMp3Click();
  }
}

void Tmain::SaveMainSettings() {
  IniFile ini(AppPaths::settingsFile());
  writeMainSection(
      ini, {RunCounter, DriveBox->currentIndex(), UseWav->isChecked(), UseMp3->isChecked()});
}

void Tmain::FillDriveList() {
  DriveBox->clear();
  for (int drive = 0;; ++drive) {
    const QString name = driveShownName(drive);
    if (name.isNull()) break;
    DriveBox->addItem(name);
  }
  if (DriveBox->count() == 0) {
    Dialogs::instance().error(tr("Не найдено совместимых CD-приводов"));
    return;
  }
  DriveBox->setCurrentIndex(-1);
}

namespace {
CdToc tocOf(CdDrive& drive) {
  const auto lock = CdDrives::lock();
  CdToc toc;
  return drive.readToc(toc) ? toc : CdToc{};
}
}  // namespace

void Tmain::ImagesChanged() {
  // A modal window may hold a drive's number, and a run its drive: the next tick catches up.
  if (running_ || QApplication::activeModalWidget()) return;
  const std::shared_ptr<CdDrive> chosen = CdDrives::at(CurrentDrive());
  const QString chosenImage = CdDrives::folderImage(CurrentDrive());
  const std::shared_ptr<CdDrive> tabled = CdDrives::at(tableDrive_);
  const QString tabledImage = CdDrives::folderImage(tableDrive_);
  if (!CdDrives::refreshImages()) return;
  // A drive is found as itself, or as its image opened again.
  const auto numberOf = [](const std::shared_ptr<CdDrive>& drive, const QString& image) {
    for (int i = 0; i < CdDrives::count(); ++i)
      if (drive && CdDrives::at(i) == drive) return i;
    for (int i = 0; i < CdDrives::count(); ++i)
      if (!image.isEmpty() && CdDrives::folderImage(i) == image) return i;
    return -1;
  };
  DriveBox->clear();
  for (int drive = 0; drive < CdDrives::count(); ++drive) DriveBox->addItem(driveShownName(drive));
  DriveBox->setCurrentIndex(numberOf(chosen, chosenImage));
  tableDrive_ = numberOf(tabled, tabledImage);
  if (!chosen) return;
  // The chosen image went away, or came back with another table of contents: its table is
  // made afresh. One opened again as it was keeps its table and the names typed into it.
  const std::shared_ptr<CdDrive> now = CdDrives::at(CurrentDrive());
  if (!now || (now != chosen && tocOf(*now) != tocOf(*chosen))) RebuildTrackTable(true);
}

int Tmain::CurrentDrive() const { return DriveBox->currentIndex(); }

bool Tmain::DiscReady() const { return BASS_CD_IsReady(CurrentDrive()) != 0; }

int Tmain::TrackCount() const { return BASS_CD_GetTracks(CurrentDrive()); }

QString Tmain::DiscId() const { return BASS_CD_GetID(CurrentDrive(), BASS_CDID_CDDB); }

void Tmain::RebuildTrackTable(bool force) {
  if (DiscId() == LastDiscId && !force) return;
  const CdText text = fillTrackTable(table_, CurrentDrive());
  tableDrive_ = CurrentDrive();
  // The disc's own CD-Text is where the names start; a lookup or typing replaces them.
  EditArtist->setText(text.performer);
  EditAlbum->setText(text.title);
  EditYear->clear();
  release_ = {};
  namesSource_ = startingNamesSource(text);
  ownCover_.clear();
  coverCleared_ = false;
  showCover();
  LastDiscId = DiscId();
}

void Tmain::SetDiscControlsEnabled(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           PlayerButton, RefreshButton, StartButton, CDDBButton, List, EditArtist, EditAlbum,
           EditYear, SelectAllButton, SelectNoneButton, CoverButton, CoverClearButton})
    w->setEnabled(on);
}

void Tmain::StatusTimerTimer() {
  // The folders' images are looked at each tick: a file written in place sends no folder event,
  // and an image is opened only once its files have settled.
  ImagesChanged();
  if (DiscReady()) {
    Status->setText(tr("Диск в приводе"));
    if (!DiscWasReady) RebuildTrackTable(false);
    SetDiscControlsEnabled(true);
    DiscWasReady = true;
  } else if (BASS_CD_DoorIsOpen(CurrentDrive())) {
    Status->setText(tr("Дверца открыта"));
    SetDiscControlsEnabled(false);
    DiscWasReady = false;
  } else {
    // Right after a ready disc the text stays as it was for one tick.
    if (!DiscWasReady) Status->setText(tr("Анализ"));
    SetDiscControlsEnabled(false);
    DiscWasReady = false;
  }
}

void Tmain::DriveBoxChange() {
  // Choosing the drive already shown keeps the table and the typed names.
  if (CurrentDrive() != tableDrive_) RebuildTrackTable(true);
}

void Tmain::RefreshButtonClick() {
  if (!DiscReady()) {
    Dialogs::instance().message(tr("Диск не готов"));
  } else if (TrackCount() <= 0) {
    Dialogs::instance().message(tr("Нет дорожек на диске"));
  } else if (Dialogs::instance().question(tr("Внимание!"), tr("Вы потеряете все введенные вручную "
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

void Tmain::createWindows() {
  windows_ = createAppWindows(
      *this, [this] { return CurrentDrive(); }, report_);
  windows_.discChoice->setCoverFetcher(&covers_);
}

void Tmain::UseWavClick() {
  WavCfgButton->setEnabled(UseWav->isChecked());
  if (WavCfgButton->isEnabled()) WavCfgButtonClick();
  UpdateOptionSummaries();
}

void Tmain::UseMp3Click() {
  Mp3CfgButton->setEnabled(UseMp3->isChecked());
  if (Mp3CfgButton->isEnabled()) Mp3CfgButtonClick();
  UpdateOptionSummaries();
}

void Tmain::UpdateOptionSummaries() {
  // Each summary lists what is on, joined by " + ".
  QStringList wav;
  if (UseWav->isChecked()) {
    const WaveProcessKeys k = windows_.waveConfig->States();
    if (k.cutAtBegin && k.cutAtEnd)
      wav << tr("обрезание тишины (с обеих сторон)");
    else if (k.cutAtBegin)
      wav << tr("обрезание тишины (в начале)");
    else if (k.cutAtEnd)
      wav << tr("обрезание тишины (в конце)");
    if (k.ampMax) wav << tr("громкость");
  }
  UseWav->setText(UseWav->isChecked() ? wav.join(QStringLiteral(" + ")) : tr("Отключено"));

  QStringList mp3;
  if (UseMp3->isChecked()) {
    const LameSettings l = windows_.lameConfig->currentSettings();
    mp3 << windows_.lameConfig->formatsText();
    if (l.id3v1) mp3 << QStringLiteral("ID3v1");
    if (l.id3v2) mp3 << QStringLiteral("ID3v2");
    if (l.deleteWavs) mp3 << tr("удаление WAV");
  }
  UseMp3->setText(UseMp3->isChecked() ? mp3.join(QStringLiteral(" + ")) : tr("Отключено"));

  CDDBLabel->setText(windows_.cddbConfig->serverText());
}

void Tmain::WavCfgButtonClick() {
  windows_.waveConfig->exec();
  // Processing cannot stay on with nothing to do.
  const WaveProcessKeys k = windows_.waveConfig->States();
  if (k.ampNone && !k.cutAtBegin && !k.cutAtEnd && UseWav->isChecked()) {
    UseWav->setChecked(false);
    UseWavClick();
    WavCfgButton->setEnabled(false);
  }
  UpdateOptionSummaries();
}

void Tmain::Mp3CfgButtonClick() {
  windows_.lameConfig->exec();
  UpdateOptionSummaries();
}

void Tmain::CDDBConfigButtonClick() {
  windows_.cddbConfig->exec();
  UpdateOptionSummaries();
}

void Tmain::CDInfoButtonClick() { windows_.driveInfo->exec(); }

void Tmain::PlayerButtonClick() {
  windows_.player->setDisc(CurrentDrive(), &table_);
  windows_.player->exec();
}

void Tmain::AboutButtonClick() { windows_.about->exec(); }

void Tmain::HelpButtonClick() { showHelpContext(6000); }

void Tmain::CompatMenuClick() { windows_.compat->exec(); }

void Tmain::OtherMenuClick() { windows_.otherConfig->exec(); }

void Tmain::ListColumnClick(int column) {
  // The set-for-all columns: artist, album and year, each from its edit.
  QLineEdit* edit = column == 3   ? EditArtist
                    : column == 4 ? EditAlbum
                    : column == 5 ? EditYear
                                  : nullptr;
  if (!edit) return;
  const auto cell = static_cast<TrackTable::Cell>(column - 1);
  if (!Dialogs::instance().question(tr("Вопрос"),
                                    tr("Установить \"%1\" для всех дорожек?").arg(edit->text())))
    return;
  for (int r = 0; r < table_.rowCount(); ++r) table_.setCell(r, cell, edit->text());
}

void Tmain::ListDblClick(QTreeWidgetItem* item) {
  const int row = List->indexOfTopLevelItem(item);
  if (row >= 0 && windows_.editId3->editRow(table_, row)) namesSource_.edited = true;
}

void Tmain::StartButtonClick() {
  // Empty artist and album cells take the edits' texts, even when a check below fails; the
  // artist edit is the disc's, so every row's album artist.
  for (int r = 0; r < table_.rowCount(); ++r) {
    table_.setCell(r, TrackTable::AlbumArtist, EditArtist->text());
    if (table_.cell(r, TrackTable::Artist).trimmed().isEmpty())
      table_.setCell(r, TrackTable::Artist, EditArtist->text());
    if (table_.cell(r, TrackTable::Album).trimmed().isEmpty())
      table_.setCell(r, TrackTable::Album, EditAlbum->text());
  }
  if (EditArtist->text().trimmed().isEmpty()) {
    Dialogs::instance().message(tr("Укажите исполнителя"));
    return;
  }
  if (EditAlbum->text().trimmed().isEmpty()) {
    Dialogs::instance().message(tr("Укажите название альбома"));
    return;
  }
  if (!QFileInfo(OutputFolder).isDir()) OutputFolder.clear();
  const QString folder = Dialogs::instance().browseFolder(
      tr("Укажите папку для сохранения результатов"), OutputFolder);
  if (folder.isEmpty()) return;
  OutputFolder = folder;
  // One run at a time writes into a folder: this program's or the command line's.
  FolderLock lock;
  const FolderLock::Outcome locked =
      lock.lock(OutputFolder, QCoreApplication::applicationName() + u' ' +
                                  QCoreApplication::applicationVersion());
  if (locked != FolderLock::Outcome::Locked) {
    Dialogs::instance().message(lock.fault(locked));
    return;
  }
  running_ = true;
  showTrackResults({});
  RipLists lists;
  try {
    lists = RunRip(OutputFolder);
  } catch (const std::exception& e) {
    // Whatever stopped the run, no stage window stays up and the main window comes back.
    report_.AddError(QString::fromUtf8(e.what()));
    for (QWidget* w : std::initializer_list<QWidget*>{windows_.grabProcess, windows_.waveProcess,
                                                      windows_.lameProcess})
      w->hide();
    show();
  }
  running_ = false;
  lock.unlock();
  if (quitAfterRun_) {
    requestQuit();
    return;
  }
  const RunResults results = runResults(table_, lists, report_.ErrorCount());
  showTrackResults(results.results);
  windows_.finalReport->showResults(results);
  windows_.finalReport->exec();
}

void Tmain::showTrackResults(const std::vector<TrackResult>& results) {
  for (int r = 0; r < List->topLevelItemCount(); ++r) {
    List->topLevelItem(r)->setIcon(0, QIcon());
    List->topLevelItem(r)->setToolTip(0, QString());
  }
  for (const TrackResult& t : results) {
    QTreeWidgetItem* item = List->topLevelItem(t.row);
    if (!item) continue;  // the disc changed meanwhile
    QStyle::StandardPixmap icon = QStyle::SP_DialogApplyButton;
    switch (t.kind) {
      case TrackResult::Accurate:
        break;
      case TrackResult::Written:
        icon = QStyle::SP_MessageBoxInformation;
        break;
      case TrackResult::Mismatch:
        icon = QStyle::SP_MessageBoxWarning;
        break;
      case TrackResult::Failed:
        icon = QStyle::SP_MessageBoxCritical;
        break;
    }
    item->setIcon(0, style()->standardIcon(icon, nullptr, List));
    item->setToolTip(0, t.text);
  }
}

void Tmain::requestQuit() {
  dismissModalWindows();
  if (running_) {
    quitAfterRun_ = true;
    for (StageWindow* w : std::initializer_list<StageWindow*>{
             windows_.grabProcess, windows_.waveProcess, windows_.lameProcess})
      if (w->isVisible()) w->CancelButtonClick();
    return;
  }
  quitting_ = true;
  close();
  QCoreApplication::quit();
}

RipLists Tmain::RunRip(const QString& folder) {
  const RipWindows w{this,
                     windows_.grabProcess,
                     windows_.waveProcess,
                     windows_.lameProcess,
                     windows_.lameConfig,
                     windows_.otherConfig};
  WindowRipView view(w);
  RunSettings settings =
      windowRunSettings(w, CurrentDrive(), UseWav->isChecked(), UseMp3->isChecked());
  settings.release = release_;
  settings.namesSource = namesSource_;
  // The run checks and stores the image as it does the command line's --cover.
  if (coverCleared_)
    settings.cover.mode = CoverMode::Off;
  else
    settings.coverImage = coverImage();
  WindowRipStages stages(w, settings, report_);
  return ::RunRip(folder, CurrentDrive(), table_, {view, stages, settings}, report_);
}

void Tmain::CDDBButtonClick() { LookupDisc(); }

void Tmain::LookupDisc() {
  // The wait window closes however the lookup ends; an exchange error reaches the error box
  // through the handler's guard, the table and edits as they were.
  DiscNames names{EditArtist->text(), EditAlbum->text(), EditYear->text()};
  const int drive = CurrentDrive();
  const DiscQuery disc{DiscId(), BASS_CD_GetID(drive, BASS_CDID_MUSICBRAINZ),
                       BASS_CD_GetID(drive, BASS_CDID_MUSICBRAINZ_TOC)};
  setCoverSource();
  DiscChoiceDialog* chooser = windows_.discChoice;
  auto choose = [chooser](const QList<DiscCandidate>& c, const QList<int>& lengths) {
    return chooser->choose(c, lengths);
  };
  if (windows_.goCddb->runLookup(*windows_.cddbConfig, disc, table_, names, choose) == 0) {
    EditArtist->setText(names.artist);
    EditAlbum->setText(names.album);
    EditYear->setText(names.year);
    // Names from another release bring back its cover, even one taken away before.
    if (names.ids.release != release_.release) coverCleared_ = false;
    release_ = names.ids;
    namesSource_ = names.source;
    covers_.request(release_.release);
    showCover();
  }
}

void Tmain::setCoverSource() {
  const CoverSettings cover = readCoverSection(IniFile(AppPaths::settingsFile()));
  if (cover.mode == CoverMode::Off) {
    covers_.setFetch({});
    return;
  }
  covers_.setFetch([connection = windows_.cddbConfig->currentSettings().connection(),
                    server = cover.server](const QString& release, QString& failure) {
    return fetchFrontCover(connection, server, release, failure);
  });
}

QByteArray Tmain::coverImage() const {
  return ownCover_.isEmpty() ? covers_.image(release_.release) : ownCover_;
}

void Tmain::showCover() {
  QString failure;
  if (coverCleared_ || !showCoverThumbnail(*CoverView, coverImage(), failure)) CoverView->clear();
}

void Tmain::takeCoverFile(const QString& path) {
  QString failure;
  const std::optional<QByteArray> image = readCoverFile(path, failure);
  if (image && showCoverThumbnail(*CoverView, *image, failure)) {
    ownCover_ = *image;
    coverCleared_ = false;
    coverFolder_ = QFileInfo(path).absolutePath();
    return;
  }
  showCover();
  Dialogs::instance().message(tr("Обложка не принята: %1").arg(failure));
}

void Tmain::CoverButtonClick() {
  const QString path =
      Dialogs::instance().browseImage(tr("Выберите обложку альбома"), coverFolder_);
  if (!path.isEmpty()) takeCoverFile(path);
}

void Tmain::CoverClearButtonClick() {
  ownCover_.clear();
  coverCleared_ = true;
  showCover();
}

namespace {
// The one local file a drag carries; empty for anything else.
QString draggedFile(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}
}  // namespace

void Tmain::dragEnterEvent(QDragEnterEvent* e) {
  if (CoverButton->isEnabled() && !draggedFile(*e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void Tmain::dropEvent(QDropEvent* e) {
  const QString path = draggedFile(*e->mimeData());
  if (!CoverButton->isEnabled() || path.isEmpty()) return;
  e->acceptProposedAction();
  guarded([&] { takeCoverFile(path); });
}
