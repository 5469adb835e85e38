#include "base/Text1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray toCp1251(const QString& text) {
  QStringEncoder enc("windows-1251");
  return enc.encode(text);
}

QString fromCp1251(const QByteArray& bytes) {
  QStringDecoder dec("windows-1251");
  return dec.decode(bytes);
}

bool fitsCp1251(const QString& text) { return fromCp1251(toCp1251(text)) == text; }
