#include "base/TrackTable.h"

QString trackCaption(int number) {
  return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}
