#include "naming/ValidFileName.h"

QString CleanFileName(const QString& text) {
  static constexpr QStringView kForbidden = u"\"*/:<>?\\|";
  QString result = text;
  for (QChar& c : result)
    if (kForbidden.contains(c)) c = QLatin1Char('_');
  return result;
}
