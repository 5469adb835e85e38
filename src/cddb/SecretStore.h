#pragma once

#include <QByteArray>
#include <QString>

// The system's credential store, where secrets are kept out of the settings file.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // False when no store is available; a missing entry reads as an empty value.
  virtual bool read(const QString& key, QByteArray& value) = 0;
  // False when no store is available or it refused.
  virtual bool write(const QString& key, const QByteArray& value) = 0;
  virtual void remove(const QString& key) = 0;
};

// The desktop's Secret Service through QtKeychain. After the first answer of "no backend" it
// stops asking for the rest of the process.
SecretStore& systemSecretStore();
