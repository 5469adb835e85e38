#include "base/TrackTable.h"

QString TrackCaption(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }
