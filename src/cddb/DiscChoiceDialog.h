#pragma once

#include <QDialog>

#include "cddb/DiscCandidate.h"
#include "ui_DiscChoiceDialog.h"

// "Выбор диска": the candidates of a lookup that found several, best fit first. Enter or a
// double click takes the selected one, Esc takes none; the selected one's tracks are listed
// below it. Created hidden once, shown modally.
class DiscChoiceDialog : public QDialog, private Ui::DiscChoiceDialog {
  Q_OBJECT

 public:
  explicit DiscChoiceDialog(QWidget* parent = nullptr);

  // Lists the candidates in their order, the first selected.
  void setCandidates(const QList<DiscCandidate>& candidates, const QList<int>& discLengths);
  // The selected row; -1 when none is.
  int selectedIndex() const;
  // Shows the list modally: the index taken, or -1.
  int choose(const QList<DiscCandidate>& candidates, const QList<int>& discLengths);

 private:
  QList<DiscCandidate> candidates_;  // those listed, in the list's order

  void showTracks();
};
