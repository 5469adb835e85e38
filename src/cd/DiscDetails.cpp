/*
 * Checks disc codes and formats values as CUE sheets spell them; the functions are independent and
 * keep no state beyond their compiled patterns.
 */
#include "cd/DiscDetails.h"

#include <QRegularExpression>
#include <QStringList>

bool validCatalog(const QString& code) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{13}$"));
  // A drive reports "0000000000000" for a disc without one.
  return digits.match(code).hasMatch() && code != QString(13, u'0');
}

bool validIsrc(const QString& code) {
  static const QRegularExpression isrc(QStringLiteral("^[A-Z0-9]{5}[0-9]{7}$"));
  return isrc.match(code).hasMatch();
}

// 10000 sectors are 133 whole seconds and 25 frames, giving "02:13:25". Minutes are not wrapped
// into hours.
QString msfText(int64_t sectors) {
  return QStringLiteral("%1:%2:%3")
      .arg(sectors / 75 / 60, 2, 10, QLatin1Char('0'))
      .arg(sectors / 75 % 60, 2, 10, QLatin1Char('0'))
      .arg(sectors % 75, 2, 10, QLatin1Char('0'));
}

QString cueFlags(bool preEmphasis, bool copyPermitted) {
  QStringList flags;
  if (preEmphasis) flags << QStringLiteral("PRE");
  if (copyPermitted) flags << QStringLiteral("DCP");
  return flags.join(u' ');
}
