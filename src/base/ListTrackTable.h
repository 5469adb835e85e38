#pragma once

#include <QTreeWidget>

#include "base/TrackTable.h"

// The main window's list control as the track table: column 0 holds the caption and the
// tick, columns 1..6 the cells; the album artist, which has no column, is kept in column 0's
// user data.
class ListTrackTable : public TrackTable {
 public:
  explicit ListTrackTable(QTreeWidget* list) : list_(list) {}

  int rowCount() const override { return list_->topLevelItemCount(); }
  void clear() override { list_->clear(); }
  void addRow(const QString& caption) override;
  // A row that is gone (another disc was seen meanwhile) reads as empty and unticked, and
  // takes no writes.
  QString caption(int row) const override { return text(row, 0); }
  QString cell(int row, Cell c) const override;
  void setCell(int row, Cell c, const QString& text) override;
  bool isChecked(int row) const override {
    auto* i = item(row);
    return i && i->checkState(0) == Qt::Checked;
  }
  void setChecked(int row, bool on) override {
    if (auto* i = item(row)) i->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }

 private:
  QTreeWidgetItem* item(int row) const { return list_->topLevelItem(row); }
  QString text(int row, int column) const {
    auto* i = item(row);
    return i ? i->text(column) : QString();
  }
  QTreeWidget* list_;
};
