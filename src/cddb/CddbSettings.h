#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "cddb/CddbExchange.h"

class IniFile;
class SecretStore;

// The server list: host, one blank, location. Position 0 is the server that answers today.
QStringList cddbServerList();
// The proxy authentication schemes by position.
QStringList cddbAuthSchemes();

// Section "CDDB" of the settings file, with its defaults.
struct CddbSettings {
  int serverNo = 0;  // -1: no list entry
  QString server;    // the server text as shown
  bool useProxy = false;
  bool needLogin = false;
  QString proxyServer;
  QString proxyPort = QStringLiteral("80");  // as typed
  QString proxyUserName;
  int authScheme = 0;  // 0 "Basic", 1 "Digest", -1 none
  QByteArray scrambledPassword;
  // The password is kept in the credential store, which did not answer when the section was
  // read (locked, or no answer in time): scrambledPassword is empty for that reason only,
  // and a write leaves the stored password as it is.
  bool passwordUnread = false;
  QString email;  // the user's e-mail for the greeting

  // What an exchange reads: the plain password, the scheme's item text.
  CddbConnection connection() const;
};

// Reads the section; the password from the file when one is there, else from the store, whose
// entry is named by an id kept in the file (or, before there was one, by the file's path).
CddbSettings readCddbSection(const IniFile& ini, SecretStore& store);
// Writes the section. The password goes to the store when it takes it, the file keeping an
// empty value; otherwise it goes to the file, which is then made readable by its owner only.
// An entry found under its old name moves to the id; an unread password is left alone.
// Throws EIniFileError when the file cannot be written.
void writeCddbSection(IniFile& ini, const CddbSettings& settings, SecretStore& store);
