#pragma once

#include <QDialog>

#include "ui_Form_OtherConfig.h"

// The naming dialog: ten rows acting as one choice of how the run names its MP3 files, with
// a sample path, and the language the program speaks from its next start, with a note while
// it differs from the running one. The selected row is the scheme in force; the section is
// read from the settings file once, at creation, and written there on OK only.
class TOtherConfig : public QDialog, private Ui::TOtherConfig {
  Q_OBJECT
  friend class OtherConfigTest;

 public:
  explicit TOtherConfig(QWidget* parent = nullptr);

  // The MP3 path of a track under the scheme in force (see ::BuildOutputPath).
  QString BuildOutputPath(const QString& path, const QString& artist, const QString& album,
                          const QString& number, const QString& title) const;
  // The selected row, -1 when none is.
  int selectedRow() const;
  // The language chosen, as "[Other Config] Language" keeps it: "auto", "ru" or "en".
  QString chosenLanguage() const;

 public slots:
  void CheckListClickCheck();
  void OKButtonClick();
  void CancelButtonClick();
  void HelpButtonClick();

 private:
  void FormCreate();
  void LanguageBoxChange();

  int chosen_ = -1;  // the row of the scheme in force, -1 while none was ever chosen
};
