#pragma once

#include <QDialog>

#include "cddb/DiscCandidate.h"

class CoverFetcher;
#include "ui_DiscChoiceDialog.h"

// "Выбор диска": the candidates of a lookup that found several, best fit first. Enter or a
// double click takes the selected one, Esc takes none; the selected one's tracks are listed
// below it, beside the cover of a MusicBrainz release, fetched when it is first selected and
// shown once it has come. Created hidden once, shown modally.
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
  // Where the releases' covers come from (not owned; none: no cover is shown).
  void setCoverFetcher(CoverFetcher* fetcher);

 private:
  QList<DiscCandidate> candidates_;  // those listed, in the list's order
  CoverFetcher* covers_ = nullptr;

  void showTracks();
  void showCover();
};
