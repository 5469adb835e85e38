/*
 * Edits one table row in a modal dialog that is built once and filled anew for each row. editRow
 * copies the cells into the controls, blocks in exec, and copies them back only if Accepted was
 * set meanwhile. Showing the dialog clears that flag and OK sets it, so any other way of closing
 * leaves the row alone. The genre list has the order of GenreNames, so a list index serves as a
 * genre index.
 */
#include "tags/EditID3Form.h"

#include <QKeyEvent>

#include "base/DialogFrame.h"
#include "base/Dialogs.h"
#include "base/TrackTable.h"
#include "tags/ID3v1.h"

namespace {
constexpr int kYearTyped = 4;  // characters the user can type into the year
}  // namespace

TEditID3::TEditID3(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
  setupUi(this);
  connect(OkButton, &QPushButton::clicked, this, &TEditID3::OkButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TEditID3::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TEditID3::HelpButtonClick);
  // textEdited fires for the user's edits but not for setText, so filling the field or restoring
  // it in yearEdited does not call the slot again.
  connect(EditYear, &QLineEdit::textEdited, this, &TEditID3::yearEdited);
  FormCreate();
}

void TEditID3::FormCreate() {
  for (const char* name : GenreNames) GenreBox->addItem(QString::fromLatin1(name));
  // A scrolling list of twenty names, not a pop-up as tall as the screen.
  GenreBox->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  GenreBox->setMaxVisibleItems(20);
}

void TEditID3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Runs at each show, which clears the true that an earlier OK left in the reused dialog.
void TEditID3::FormShow() {
  Accepted = false;
  EditArtist->setFocus();
}

void TEditID3::OkButtonClick() {
  Accepted = true;
  accept();
}

void TEditID3::CancelButtonClick() { reject(); }

void TEditID3::HelpButtonClick() {
  Dialogs::instance().message(
      tr("В этом окне можно задать индивидуальные\nданные для каждой дорожки отдельно"));
}

void TEditID3::keyPressEvent(QKeyEvent* event) {
  if (!FormShortCut(*event)) QDialog::keyPressEvent(event);
}

bool TEditID3::FormShortCut(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Escape:
      CancelButtonClick();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OkButtonClick();
      return true;
    default:
      return false;
  }
}

// An edit is undone only if it leaves more than four characters and also makes the text longer.
// Typing 5 after "1999" gives five characters against four, so "1999" returns and the cursor goes
// from 5 back to 4. A nine-character year from the table can be shortened to eight, but not
// lengthened.
void TEditID3::yearEdited(const QString& text) {
  if (text.size() > kYearTyped && text.size() > yearText_.size()) {
    const int cursor =
        EditYear->cursorPosition() - static_cast<int>(text.size() - yearText_.size());
    EditYear->setText(yearText_);
    EditYear->setCursorPosition(cursor);
    return;
  }
  yearText_ = text;
}

bool TEditID3::editRow(TrackTable& table, int row) {
  if (row < 0 || row >= table.rowCount()) return false;
  EditArtist->setText(table.cell(row, TrackTable::Artist));
  EditAlbum->setText(table.cell(row, TrackTable::Album));
  EditYear->setText(table.cell(row, TrackTable::Year));
  // setText does not reach yearEdited, so the text to compare with is set by hand; a value from
  // the previous row would misjudge the first edit.
  yearText_ = EditYear->text();
  EditTitle->setText(table.cell(row, TrackTable::Title));
  // A genre that matches no name shows as "Other", and OK then writes that name into the row.
  GenreBox->setCurrentIndex(genreIndex(table.cell(row, TrackTable::Genre)));
  TrackBox->setTitle(tr("Дорожка %1").arg(row + 1));

  exec();
  if (!Accepted) return false;
  table.setCell(row, TrackTable::Artist, EditArtist->text());
  table.setCell(row, TrackTable::Album, EditAlbum->text());
  table.setCell(row, TrackTable::Year, EditYear->text());
  table.setCell(row, TrackTable::Title, EditTitle->text());
  table.setCell(row, TrackTable::Genre, QString::fromLatin1(GenreNames[GenreBox->currentIndex()]));
  return true;
}
