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

int TGoCDDB::runLookup(TFreeDBConfig& config, const DiscQuery& disc, TrackTable& table,
                       DiscNames& names, const CandidateChooser& choose) {
  show();
  struct CloseOnExit {
    QDialog* window;
    ~CloseOnExit() { window->close(); }
  } closer{this};
  CandidateChooser chooseHidden;
  if (choose)
    chooseHidden = [this, &choose](const QList<DiscCandidate>& c, const QList<int>& lengths) {
      // The wait window stays on top: it would hide the choice.
      hide();
      const int pick = choose(c, lengths);
      show();
      return pick;
    };
  const LookupSettings settings = config.currentLookupSettings();
  return lookupDisc(
             settings.source, settings.musicBrainzServer, disc, config.link(),
             [this](const QString& text) { setInfo(text); }, chooseHidden, table, names)
      .code;
}
