#include "base/Text1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToCp1251(const QString& text) {
  QStringEncoder enc("windows-1251");
  return enc.encode(text);
}

QString FromCp1251(const QByteArray& bytes) {
  QStringDecoder dec("windows-1251");
  return dec.decode(bytes);
}

bool FitsCp1251(const QString& text) { return FromCp1251(ToCp1251(text)) == text; }
