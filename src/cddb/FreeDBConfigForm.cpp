/*
 * Edits the CDDB server, proxy and login settings and sends test commands with them. The controls
 * are the working copy: LoadCddbSettings fills them from the settings file, and currentSettings
 * reads them back both for saving and for SendCommand, so a command uses edits not yet saved. The
 * password is the exception: its box shows stars while ScrambledPassword holds the value, and
 * passwordEdited_ tells whether the box now holds typed text. OK takes over a typed password and
 * saves; each new showing loads the file again.
 */
#include "cddb/FreeDBConfigForm.h"

#include <QShowEvent>

#include "base/AppPaths.h"
#include "base/DialogFrame.h"
#include "base/Dialogs.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"
#include "base/Text1251.h"
#include "cddb/Crypt32.h"
#include "cddb/SecretStore.h"

namespace {
constexpr int kHelpContext = 6001;
}

// lines_ and the control must change together: lines() answers from the first while the user sees
// the second.
void TFreeDBConfig::MemoLines::clear() {
  lines_.clear();
  edit_->clear();
}

void TFreeDBConfig::MemoLines::addLine(const QString& line) {
  lines_ << line;
  // A text with a line break in it shows as two lines here but stays one entry in lines_.
  edit_->appendPlainText(line);
}

void TFreeDBConfig::MemoLines::setLines(const QStringList& lines) {
  lines_ = lines;
  edit_->setPlainText(lines.join(u'\n'));
}

// setupUi runs inside memo_'s initialiser because the Memo control exists only after it; the comma
// then passes the new pointer on.
TFreeDBConfig::TFreeDBConfig(CddbStatusSink status, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags),
      status_(std::move(status)),
      store_(&systemSecretStore()),
      memo_((setupUi(this), Memo)) {
  Server->addItems(cddbServerList());
  // clicked comes from the user and not from setChecked, so code that loads the settings has to
  // call UpdateProxyControls itself.
  connect(UseProxy, &QCheckBox::clicked, this, &TFreeDBConfig::UseProxyClick);
  connect(NeedLogin, &QCheckBox::clicked, this, &TFreeDBConfig::UseProxyClick);
  // textEdited is not sent for setText, so the stars drawn by showPasswordStars do not count as an
  // edit.
  connect(ProxyPassword, &QLineEdit::textEdited, this, [this] { passwordEdited_ = true; });
  connect(ProxyPassword, &QLineEdit::editingFinished, this, &TFreeDBConfig::ProxyPasswordExit);
  connect(TestButton, &QPushButton::clicked, this, &TFreeDBConfig::TestButtonClick);
  connect(StatButton, &QPushButton::clicked, this, &TFreeDBConfig::StatButtonClick);
  connect(MirrorsButon, &QPushButton::clicked, this, &TFreeDBConfig::MirrorsButonClick);
  connect(OkButton, &QPushButton::clicked, this, &TFreeDBConfig::OkButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TFreeDBConfig::CancelButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TFreeDBConfig::HelpButtonClick);
  // FormCreate. An unreadable file gives the defaults; nothing here can fail.
  LoadCddbSettings();
  UpdateProxyControls();
}

void TFreeDBConfig::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();  // not when restored with its parent
}

void TFreeDBConfig::FormShow() {
  // Clears an Accepted left by an earlier showing.
  ModalResult = QDialog::Rejected;
  LoadCddbSettings();
  UpdateProxyControls();
}

void TFreeDBConfig::LoadCddbSettings() {
  const CddbSettings s = readCddbSection(IniFile(AppPaths::settingsFile()), *store_);
  // A stored number outside the list selects nothing: with 5 servers, 5 becomes -1.
  Server->setCurrentIndex(s.serverNo >= 0 && s.serverNo < Server->count() ? s.serverNo : -1);
  // Must follow setCurrentIndex, which puts the entry's own text into the box and would overwrite
  // the stored one.
  Server->setEditText(s.server);
  Email->setText(s.email);
  UseProxy->setChecked(s.useProxy);
  NeedLogin->setChecked(s.needLogin);
  ProxyServer->setText(s.proxyServer);
  ProxyPort->setText(s.proxyPort);
  ProxyUserName->setText(s.proxyUserName);
  AutScheme->setCurrentIndex(s.authScheme >= 0 && s.authScheme < AutScheme->count() ? s.authScheme
                                                                                    : -1);
  ScrambledPassword = s.scrambledPassword;
  passwordUnread_ = s.passwordUnread;
  // Only the password's length reaches the control, as that many stars.
  showPasswordStars(Unscramble(ScrambledPassword).size());
}

CddbSettings TFreeDBConfig::currentSettings() const {
  CddbSettings s;
  const int index = Server->currentIndex();
  // A typed text selects no entry, even when an entry was chosen before the typing.
  // The settings file keeps no blanks at the ends of a text, so compare without them.
  s.serverNo = index >= 0 && Server->itemText(index).trimmed() == Server->currentText().trimmed()
                   ? index
                   : -1;
  s.server = Server->currentText();
  s.email = Email->text().trimmed();
  s.useProxy = UseProxy->isChecked();
  s.needLogin = NeedLogin->isChecked();
  s.proxyServer = ProxyServer->text();
  s.proxyPort = ProxyPort->text();
  s.proxyUserName = ProxyUserName->text();
  s.authScheme = AutScheme->currentIndex();
  // Taken from the field, since the box may hold only stars. A password being typed counts only
  // once ProxyPasswordExit has run.
  s.scrambledPassword = ScrambledPassword;
  s.passwordUnread = passwordUnread_;
  return s;
}

QString TFreeDBConfig::serverText() const { return Server->currentText(); }

void TFreeDBConfig::SaveCddbSettings() {
  IniFile ini(AppPaths::settingsFile());
  writeCddbSection(ini, currentSettings(), *store_);
}

void TFreeDBConfig::UpdateProxyControls() {
  const bool proxy = UseProxy->isChecked();
  // Login applies only through a proxy: with the proxy off, a ticked NeedLogin keeps its tick but
  // the login controls stay disabled.
  const bool login = proxy && NeedLogin->isChecked();
  // The casts give the list one element type; from mixed control pointers the loop's list could
  // not be deduced.
  for (QWidget* w : {static_cast<QWidget*>(NeedLogin), static_cast<QWidget*>(ProxyServer),
                     static_cast<QWidget*>(ProxyServerLabel), static_cast<QWidget*>(ProxyPort),
                     static_cast<QWidget*>(ProxyPortLabel)})
    w->setEnabled(proxy);
  for (QWidget* w :
       {static_cast<QWidget*>(ProxyUserName), static_cast<QWidget*>(ProxyUserNameLabel),
        static_cast<QWidget*>(ProxyPassword), static_cast<QWidget*>(ProxyPasswordLabel),
        static_cast<QWidget*>(AutScheme), static_cast<QWidget*>(AutLabel)})
    w->setEnabled(login);
}

void TFreeDBConfig::UseProxyClick() { UpdateProxyControls(); }

void TFreeDBConfig::showPasswordStars(qsizetype count) {
  ProxyPassword->setText(QString(count, u'*'));
  // The box holds stars again, so the next ProxyPasswordExit must not read it as a password.
  passwordEdited_ = false;
}

void TFreeDBConfig::ProxyPasswordExit() {
  // Without this check, leaving an untouched box would store its stars as the password.
  if (!passwordEdited_) return;
  // An emptied box is an edit too: the empty text replaces the former password and no stars
  // remain.
  const QString typed = ProxyPassword->text();
  ScrambledPassword = Scramble(toCp1251(typed));
  // The typed password takes the place of the stored one that could not be read, so there is
  // nothing left to preserve.
  passwordUnread_ = false;
  showPasswordStars(typed.size());
}

bool TFreeDBConfig::SendCommand(const QString& command) {
  // Built from the controls anew for each command, so a changed server or proxy applies at once.
  return sendCddbCommand(currentSettings().connection(), command, memo_, status_);
}

void TFreeDBConfig::testCommand(const QString& command) {
  // The outcome is read in the memo; only errors other than a connection failure show.
  guarded([&] { SendCommand(command); });
}

void TFreeDBConfig::TestButtonClick() { testCommand(QStringLiteral("motd")); }
void TFreeDBConfig::StatButtonClick() { testCommand(QStringLiteral("stat")); }
void TFreeDBConfig::MirrorsButonClick() { testCommand(QStringLiteral("sites")); }

void TFreeDBConfig::OkButtonClick() {
  // When saving fails, the dialog stays open with its entries, since accept() is reached only
  // after guarded reports success.
  if (!guarded([this] {
        ProxyPasswordExit();  // a password typed just before OK counts
        SaveCddbSettings();
      }))
    return;
  ModalResult = QDialog::Accepted;
  accept();
}

void TFreeDBConfig::CancelButtonClick() { reject(); }

// Escape and closing the window arrive here as well as Cancel, so the result is set here and not
// in CancelButtonClick.
void TFreeDBConfig::reject() {
  ModalResult = QDialog::Rejected;
  QDialog::reject();
}

void TFreeDBConfig::HelpButtonClick() { showHelpContext(kHelpContext); }
