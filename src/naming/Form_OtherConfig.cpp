#include "naming/Form_OtherConfig.h"

#include <QDir>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>
#include <iterator>

#include "base/AppPaths.h"
#include "base/DialogFrame.h"
#include "base/Dialogs.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"
#include "base/Translations.h"
#include "naming/NamingSchemes.h"

namespace {

constexpr int kHelpContext = 6006;

// The language box's rows, in their order, as the settings file keeps them.
constexpr const char* kLanguageRows[] = {kLanguageAuto, kLanguageRussian, kLanguageEnglish};

#ifdef Q_OS_WIN
const QString kSampleFolder = QStringLiteral("C:\\MUS");
#else
const QString kSampleFolder = QStringLiteral("/MUS");
#endif

}  // namespace

TOtherConfig::TOtherConfig(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
  setupUi(this);
  for (int i = 0; i < kSchemeCount; ++i) {
    auto* row = new QListWidgetItem(schemeRowText(i), CheckList);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Unchecked);
  }
  // A toggled box selects its row first, whether the mouse or the keyboard toggled it.
  connect(CheckList, &QListWidget::itemChanged, this, [this](QListWidgetItem* row) {
    CheckList->setCurrentItem(row);
    CheckListClickCheck();
  });
  // A row chosen by its text is the choice too; once a scheme is chosen, none can be
  // unchosen (Ctrl+click on the selected row), so the tick, the sample and the scheme in
  // force always agree.
  connect(CheckList, &QListWidget::itemSelectionChanged, this, [this] {
    if (selectedRow() < 0 && chosen_ >= 0) {
      const QSignalBlocker block(CheckList);
      CheckList->setCurrentRow(chosen_);
      CheckList->item(chosen_)->setSelected(true);
    }
    CheckListClickCheck();
  });
  connect(LanguageBox, &QComboBox::currentIndexChanged, this, &TOtherConfig::LanguageBoxChange);
  // The note keeps its room while hidden, so that the dialog does not jump.
  QSizePolicy notePolicy = LanguageNote->sizePolicy();
  notePolicy.setRetainSizeWhenHidden(true);
  LanguageNote->setSizePolicy(notePolicy);
  connect(OKButton, &QPushButton::clicked, this, &TOtherConfig::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TOtherConfig::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TOtherConfig::HelpButtonClick);
  FormCreate();
}

void TOtherConfig::FormCreate() {
  const OtherConfig config = readOtherConfig(IniFile(AppPaths::settingsFile()));
  const int method = config.FileNameMethod;
  if (method >= 0 && method < kSchemeCount) {
    CheckList->setCurrentRow(method);
  } else {
    CheckList->setCurrentRow(-1);
    CheckList->clearSelection();
  }
  CheckListClickCheck();
  const auto row = std::find(std::begin(kLanguageRows), std::end(kLanguageRows), config.Language);
  LanguageBox->setCurrentIndex(static_cast<int>(row - std::begin(kLanguageRows)));
  LanguageBoxChange();
}

int TOtherConfig::selectedRow() const {
  const QList<QListWidgetItem*> selected = CheckList->selectedItems();
  return selected.isEmpty() ? -1 : CheckList->row(selected.first());
}

QString TOtherConfig::BuildOutputPath(const QString& path, const QString& artist,
                                      const QString& album, const QString& number,
                                      const QString& title) const {
  return ::BuildOutputPath(selectedRow(), path, artist, album, number, title,
                           QStringLiteral(".mp3"));
}

void TOtherConfig::CheckListClickCheck() {
  const int selected = selectedRow();
  chosen_ = selected;
  {
    // Setting the marks must not come back here as further toggles.
    const QSignalBlocker block(CheckList);
    for (int i = 0; i < CheckList->count(); ++i)
      CheckList->item(i)->setCheckState(i == selected ? Qt::Checked : Qt::Unchecked);
  }
  Sample->setText(BuildOutputPath(kSampleFolder + QDir::separator(), QStringLiteral("DJ Pupkin"),
                                  QStringLiteral("First Burst"), QStringLiteral("07"),
                                  QStringLiteral("Come On!")));
}

QString TOtherConfig::chosenLanguage() const {
  return QString::fromLatin1(kLanguageRows[LanguageBox->currentIndex()]);
}

void TOtherConfig::LanguageBoxChange() {
  LanguageNote->setVisible(chooseLanguage(chosenLanguage()) != installedLanguage());
}

void TOtherConfig::OKButtonClick() {
  // On a failed save the dialog stays open: the choice is still in force and may be saved
  // again.
  if (guarded([this] {
        IniFile ini(AppPaths::settingsFile());
        writeOtherConfig(ini, {selectedRow(), chosenLanguage()});
      }))
    accept();
}

void TOtherConfig::CancelButtonClick() { reject(); }

void TOtherConfig::HelpButtonClick() { showHelpContext(kHelpContext); }
