#include "cddb/GoCDDBForm.h"

#include "base/DialogFrame.h"
#include "cddb/FreeDBConfigForm.h"

TGoCDDB::TGoCDDB(QWidget* parent) : QDialog(parent, kFixedDialogFlags | Qt::WindowStaysOnTopHint) {
  setupUi(this);
}

void TGoCDDB::setInfo(const QString& text) {
  Info->setText(text);
  if (Info->isVisible()) Info->repaint();
}

QString TGoCDDB::info() const { return Info->text(); }

int TGoCDDB::runLookup(TFreeDBConfig& config, const QString& discId, TrackTable& table,
                       DiscNames& names) {
  show();
  struct CloseOnExit {
    QDialog* window;
    ~CloseOnExit() { window->close(); }
  } closer{this};
  return lookupDiscData(
      discId, [&config](const QString& command) { return config.SendCommand(command); },
      config.memo(), [this](const QString& text) { setInfo(text); }, table, names);
}
