#include "base/ListTrackTable.h"

void ListTrackTable::addRow(const QString& caption) {
  auto* item = new QTreeWidgetItem(list_);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setText(0, caption);
  item->setCheckState(0, Qt::Unchecked);
}
