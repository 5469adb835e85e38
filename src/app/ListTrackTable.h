#pragma once

#include <QTreeWidget>

#include "app/TrackTable.h"

// The main window's list control as the track table: column 0 holds the caption and the
// tick, columns 1..6 the cells.
class ListTrackTable : public TrackTable {
 public:
  explicit ListTrackTable(QTreeWidget* list) : list_(list) {}

  int rowCount() const override { return list_->topLevelItemCount(); }
  void clear() override { list_->clear(); }
  void addRow(const QString& caption) override;
  QString caption(int row) const override { return item(row)->text(0); }
  QString cell(int row, Cell c) const override { return item(row)->text(c + 1); }
  void setCell(int row, Cell c, const QString& text) override { item(row)->setText(c + 1, text); }
  bool isChecked(int row) const override { return item(row)->checkState(0) == Qt::Checked; }
  void setChecked(int row, bool on) override {
    item(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }

 private:
  QTreeWidgetItem* item(int row) const { return list_->topLevelItem(row); }
  QTreeWidget* list_;
};
