#pragma once

#include <QDialog>

#include "cddb/DiscLookup.h"
#include "ui_GoCDDBForm.h"

class TFreeDBConfig;
class TrackTable;

// The wait window of a disc lookup: the lookup's step and the HTTP client's progress (each
// naming the server asked) in the panel Info, and Cancel, which ends the exchange at once.
// Created hidden once, shown while a lookup runs; it holds the other windows still meanwhile,
// since the exchange lets messages run for its Cancel.
class TGoCDDB : public QDialog, private Ui::TGoCDDB {
  Q_OBJECT

 public:
  explicit TGoCDDB(QWidget* parent = nullptr);

  // Replaces the panel's text and draws it at once: the exchange blocks the event loop.
  void setInfo(const QString& text);
  QString info() const;
  void reject() override;

  // CDDBButtonClick's work: shows this window, looks the disc up at the source the settings
  // dialog chooses, through its exchange and memo, and closes the window however the lookup
  // ends. Several candidates go to choose (the first is taken when it is empty), with this
  // window hidden meanwhile. Returns 0, kLookupDeclined (Cancel too) or the failure's code;
  // ECddbError passes out. names are the artist, album and year edits' texts.
  int runLookup(TFreeDBConfig& config, const DiscQuery& disc, TrackTable& table, DiscNames& names,
                const CandidateChooser& choose = {});

 private:
  ExchangeCancel* cancel_ = nullptr;  // the running lookup's, while it runs
};
