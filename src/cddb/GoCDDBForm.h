#pragma once

#include <QDialog>

#include "cddb/CddbLookup.h"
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

  // CDDBButtonClick's work: shows this window, looks the disc up through the settings
  // dialog's exchange and memo, closes the window however the lookup ends. Returns 0 or
  // the message code; ECddbError passes out. names are the artist and album edits' texts.
  int runLookup(TFreeDBConfig& config, const QString& discId, TrackTable& table, DiscNames& names);
};
