/*
 * Adds rows to a tree widget and maps cell reads and writes to its items, looked up anew at each
 * call.
 */
#include "base/ListTrackTable.h"

void ListTrackTable::addRow(const QString& caption) {
  auto* item = new QTreeWidgetItem(list_);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setText(0, caption);
  // The tick box appears once the item has a check state; the flag alone shows none.
  item->setCheckState(0, Qt::Unchecked);
}

QString ListTrackTable::cell(int row, Cell c) const {
  if (c != AlbumArtist) return text(row, c + 1);
  auto* i = item(row);
  return i ? i->data(0, Qt::UserRole).toString() : QString();
}

void ListTrackTable::setCell(int row, Cell c, const QString& text) {
  auto* i = item(row);
  if (!i) return;
  if (c == AlbumArtist)
    i->setData(0, Qt::UserRole, text);
  else
    i->setText(c + 1, text);
}
