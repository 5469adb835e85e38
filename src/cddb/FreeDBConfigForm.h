#pragma once

#include <QDialog>

#include "cddb/CddbExchange.h"
#include "cddb/CddbSettings.h"
#include "ui_FreeDBConfigForm.h"

class SecretStore;

// The CDDB server and proxy settings (section "CDDB"). Its controls are the connection
// settings every exchange reads, and its memo is where every exchange leaves its reply.
class TFreeDBConfig : public QDialog, private Ui::TFreeDBConfig {
  Q_OBJECT

 public:
  // status (may be empty) receives the HTTP client's status texts: the lookup's wait window.
  explicit TFreeDBConfig(CddbStatusSink status, QWidget* parent = nullptr);

  // One exchange with the settings in force now; true on a connection failure.
  // Throws ECddbError for other failures.
  bool SendCommand(const QString& command);
  // The reply memo's lines, as the lookup reads them.
  const CddbMemo& memo() const { return memo_; }
  // The settings the controls hold now, saved or not.
  CddbSettings currentSettings() const;
  // The server box's text, location included (the main window's CDDBLabel).
  QString serverText() const;
  // Where the password goes when the system has a credential store (tests use their own).
  void setSecretStore(SecretStore& store) { store_ = &store; }

  QByteArray ScrambledPassword;
  int ModalResult = QDialog::Rejected;

 public slots:
  void FormShow();
  void LoadCddbSettings();
  void SaveCddbSettings();
  void UpdateProxyControls();
  void UseProxyClick();
  void ProxyPasswordExit();
  void TestButtonClick();
  void StatButtonClick();
  void MirrorsButonClick();
  void OkButtonClick();
  void CancelButtonClick();
  void HelpButtonClick();
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The memo control with the reply's lines kept as they came.
  class MemoLines : public CddbMemo {
   public:
    explicit MemoLines(QPlainTextEdit* edit) : edit_(edit) {}
    void clear() override;
    void addLine(const QString& line) override;
    void setLines(const QStringList& lines) override;
    QStringList lines() const override { return lines_; }

   private:
    QPlainTextEdit* edit_;
    QStringList lines_;
  };

  void testCommand(const QString& command);
  void showPasswordStars(qsizetype count);

  CddbStatusSink status_;
  SecretStore* store_;
  MemoLines memo_;
  bool passwordEdited_ = false;
  // The stored password could not be read: OK keeps it unless the user types a new one.
  bool passwordUnread_ = false;
};
