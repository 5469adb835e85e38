#pragma once

#include <QDialog>

#include "cddb/DiscLookup.h"
#include "ui_GoCDDBForm.h"

class TFreeDBConfig;
class TrackTable;

// The wait window of a disc lookup: the lookup's step and the HTTP client's progress in the
// panel Info. Created hidden once, shown without being modal while a lookup runs.
class TGoCDDB : public QDialog, private Ui::TGoCDDB {
  Q_OBJECT

 public:
  explicit TGoCDDB(QWidget* parent = nullptr);

  // Replaces the panel's text and draws it at once: the exchange blocks the event loop.
  void setInfo(const QString& text);
  QString info() const;

  // CDDBButtonClick's work: shows this window, looks the disc up at the source the settings
  // dialog chooses, through its exchange and memo, and closes the window however the lookup
  // ends. Several candidates go to choose (the first is taken when it is empty), with this
  // window hidden meanwhile. Returns 0, kLookupDeclined or the failure's code; ECddbError
  // passes out. names are the artist, album and year edits' texts.
  int runLookup(TFreeDBConfig& config, const DiscQuery& disc, TrackTable& table, DiscNames& names,
                const CandidateChooser& choose = {});
};
