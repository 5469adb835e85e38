#include "naming/ValidFileName.h"

#include "base/TrimControl.h"

QString CleanFileName(const QString& text) {
  static constexpr QStringView kForbidden = u"\"*/:<>?\\|";
  // Control and bidirectional characters from tags or a server would reach every listing
  // of the folder; they go the way of the nine forbidden characters.
  QString result = replaceUnsafeControls(text, QLatin1Char('_'));
  for (QChar& c : result)
    if (kForbidden.contains(c)) c = QLatin1Char('_');
  return result;
}
