#include "cddb/CddbSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "base/IniTable.h"
#include "base/Text1251.h"
#include "cddb/Crypt32.h"
#include "cddb/SecretStore.h"

namespace {

const QString kSection = QStringLiteral("CDDB");

// The section's keys but the proxy password's, in the order of the file. Email comes after
// the password's keys.
const IniTable<CddbSettings> kServerKeys = {
    iniInt(QStringLiteral("ServerNo"), &CddbSettings::serverNo),
    iniText(QStringLiteral("Server"), &CddbSettings::server,
            [](const CddbSettings& s) { return cddbServerList().value(s.serverNo); }),
    iniBool(QStringLiteral("UseProxy"), &CddbSettings::useProxy),
    iniBool(QStringLiteral("NeedProxyLogin"), &CddbSettings::needLogin),
    iniText(QStringLiteral("ProxyServer"), &CddbSettings::proxyServer),
    iniText(QStringLiteral("ProxyPort"), &CddbSettings::proxyPort),
    iniText(QStringLiteral("ProxyUsername"), &CddbSettings::proxyUserName),
    iniInt(QStringLiteral("AuthenticationScheme"), &CddbSettings::authScheme),
};
const IniTable<CddbSettings> kEmailKey = {iniText(QStringLiteral("Email"), &CddbSettings::email)};

// The proxy password as the file holds it: Windows-1251 text, or empty when it is kept in the
// hexadecimal key or the credential store.
const QString kPasswordKey = QStringLiteral("ProxyPassword");
// Holds a scrambled password the file cannot hold as its plain bytes, in hexadecimal.
const QString kHexKey = QStringLiteral("ProxyPasswordHex");
// Set while the proxy password is kept in the credential store.
const QString kInStoreKey = QStringLiteral("ProxyPasswordInStore");

// Names the credential store's entry of this settings file, so that moving the folder
// (a portable copy) keeps the entry found.
const QString kStoreIdKey = QStringLiteral("ProxyPasswordId");

QString storeKeyOf(const QString& id) { return QStringLiteral("CDDB proxy password ") + id; }

// Before the id, the entry was named by the settings file's absolute path.
QString legacyStoreKey(const IniFile& ini) {
  return storeKeyOf(QFileInfo(ini.fileName()).absoluteFilePath());
}

// The entry the password stands under now: by the id, or by the old name without one.
QString storeKey(const IniFile& ini) {
  const QString id = ini.readString(kSection, kStoreIdKey, QString());
  return id.isEmpty() ? legacyStoreKey(ini) : storeKeyOf(id);
}

// True when the settings file gives these bytes back unchanged as a value: no NUL, CR or LF,
// no blank at either end, no quotes around, every byte a Windows-1251 character.
bool fileHolds(const QByteArray& bytes) {
  if (bytes.contains('\0') || bytes.contains('\r') || bytes.contains('\n')) return false;
  if (bytes.size() > IniFile::kMaxTextLength) return false;
  if (!bytes.isEmpty()) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (blank(bytes.front()) || blank(bytes.back())) return false;
    if (bytes.size() >= 2 && bytes.front() == '"' && bytes.back() == '"') return false;
  }
  return toCp1251(fromCp1251(bytes)) == bytes;
}

}  // namespace

QStringList cddbServerList() {
  return {
      QStringLiteral("gnudb.gnudb.org (Random freedb server)"),
      QStringLiteral("freedb.freedb.de (Dortmund, Germany) "),
      QStringLiteral("at.freedb.org (Vienna, Austria)"),
      QStringLiteral("au.freedb.org (Sydney, Australia)"),
      QStringLiteral("bg.freedb.org (Sofia, Bulgaria)"),
      QStringLiteral("ca.freedb.org (Winnipeg, Manitoba, Canada)"),
      QStringLiteral("de.freedb.org (Berlin, Germany)"),
      QStringLiteral("es.freedb.org (Madrid, Spain)"),
      QStringLiteral("lu.freedb.org (Betzdorf, Luxemburg)"),
      QStringLiteral("uk.freedb.org (London, UK)"),
      QStringLiteral("us.freedb.org (San Jose, California, USA)"),
  };
}

QStringList cddbAuthSchemes() { return {QStringLiteral("Basic"), QStringLiteral("Digest")}; }

CddbConnection CddbSettings::connection() const {
  CddbConnection c;
  c.server = server;
  c.useProxy = useProxy;
  c.proxyServer = proxyServer;
  c.proxyPort = proxyPort;
  c.needLogin = needLogin;
  c.userName = proxyUserName;
  c.password = fromCp1251(Unscramble(scrambledPassword));
  c.schemeIndex = authScheme;
  c.schemeText = cddbAuthSchemes().value(authScheme);
  c.email = email;
  return c;
}

CddbSettings readCddbSection(const IniFile& ini, SecretStore& store) {
  CddbSettings s = kServerKeys.read(ini, kSection);
  s.email = kEmailKey.read(ini, kSection).email;

  QByteArray hex = ini.readString(kSection, kHexKey, QString()).toLatin1();
  s.scrambledPassword = hex.isEmpty() ? toCp1251(ini.readString(kSection, kPasswordKey, {}))
                                      : QByteArray::fromHex(hex);
  // The credential store is asked only when a password was put there: a desktop wallet
  // would otherwise ask to be unlocked by users who never set a proxy.
  if (s.scrambledPassword.isEmpty() && ini.readBool(kSection, kInStoreKey, false))
    s.passwordUnread = !store.read(storeKey(ini), s.scrambledPassword);
  return s;
}

void writeCddbSection(IniFile& ini, const CddbSettings& s, SecretStore& store) {
  kServerKeys.write(ini, kSection, s);

  // A password the store could not give stays where it is, untouched, until the user types
  // another one.
  if (s.passwordUnread) {
    kEmailKey.write(ini, kSection, s);
    return;
  }
  const QByteArray& secret = s.scrambledPassword;
  const bool wasInStore = ini.readBool(kSection, kInStoreKey, false);
  const QString oldKey = storeKey(ini);
  bool inStore = false;
  if (!secret.isEmpty()) {
    QString id = ini.readString(kSection, kStoreIdKey, QString());
    const bool newId = id.isEmpty();
    if (newId) id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    inStore = store.write(storeKeyOf(id), secret);
    if (inStore && newId) ini.writeString(kSection, kStoreIdKey, id);
    // An entry under the old name has moved to the id.
    if (inStore && wasInStore && oldKey != storeKeyOf(id)) store.remove(oldKey);
  } else if (wasInStore) {
    store.remove(oldKey);
  }
  if (inStore != wasInStore) ini.writeBool(kSection, kInStoreKey, inStore);
  const bool plain = inStore || fileHolds(secret);
  if (!inStore && !secret.isEmpty()) {
    // The secret is about to reach the file: only its owner may read it from now on.
    QFile::setPermissions(ini.fileName(), QFile::ReadOwner | QFile::WriteOwner);
  }
  ini.writeString(kSection, kPasswordKey, inStore || !plain ? QString() : fromCp1251(secret));
  // The hexadecimal form is written only when needed, and cleared when it was there before.
  if (!plain || !ini.readString(kSection, kHexKey, QString()).isEmpty())
    ini.writeString(kSection, kHexKey, plain ? QString() : QString::fromLatin1(secret.toHex()));
  kEmailKey.write(ini, kSection, s);
}
