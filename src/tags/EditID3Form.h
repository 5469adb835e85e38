#pragma once

#include <QDialog>

#include "ui_EditID3Form.h"

class QKeyEvent;
class TrackTable;

// The tag fields of one track of the track table: artist, title, album, year and genre.
// Edits only the table; the run writes the tags from it later. Created once, reused.
class TEditID3 : public QDialog, private Ui::TEditID3 {
  Q_OBJECT

 public:
  explicit TEditID3(QWidget* parent = nullptr);

  // Fills the dialog from the row, shows it modally and, when closed with OK, writes the
  // fields back into the row. False, the row untouched, when cancelled or there is no such row.
  bool editRow(TrackTable& table, int row);

  // True when the dialog was closed with OK.
  bool Accepted = false;

 public slots:
  void FormCreate();
  void FormShow();
  void OkButtonClick();
  void CancelButtonClick();
  void HelpButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  // Keys the focused control leaves (Enter and Esc in edits, the closed genre list and the
  // buttons) come here, for FormShortCut.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Esc acts as CancelButton, Enter as OkButton, whichever control has the focus (the
  // buttons do not take Enter themselves).
  bool FormShortCut(const QKeyEvent& key);
  // Typing may not make the year longer than 4 characters; a longer year from the table
  // stays whole.
  void yearEdited(const QString& text);

  QString yearText_;  // the year before the last edit
};
