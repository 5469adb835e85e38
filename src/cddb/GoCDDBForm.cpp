#include "cddb/GoCDDBForm.h"

#include "base/DialogFrame.h"
#include "cddb/FreeDBConfigForm.h"

TGoCDDB::TGoCDDB(QWidget* parent) : QDialog(parent, kFixedDialogFlags | Qt::WindowStaysOnTopHint) {
  setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  connect(Buttons, &QDialogButtonBox::rejected, this, [this] {
    if (cancel_) cancel_->cancel();
  });
}

// While a lookup runs, Escape or the window's closing asks what Cancel asks, and the lookup
// closes the window as it ends.
void TGoCDDB::reject() {
  if (cancel_)
    cancel_->cancel();
  else
    QDialog::reject();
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
  ExchangeCancel cancel;
  cancel_ = &cancel;
  struct Forget {
    ExchangeCancel*& cancel;
    ~Forget() { cancel = nullptr; }
  } forget{cancel_};
  try {
    return lookupDisc(
               settings.source, settings.musicBrainzServer, disc, config.link(),
               [this](const QString& text) { setInfo(text); }, chooseHidden, table, names)
        .code;
  } catch (const ECddbCancelled&) {
    return kLookupDeclined;
  }
}
