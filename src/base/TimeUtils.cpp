/*
 * Formats times, with byte counts reduced to seconds first so that both share one formatter.
 */
#include "base/TimeUtils.h"

namespace {
QString twoDigits(int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
}  // namespace

QString SecondsToTimeText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const int64_t hours = seconds / 3600;
  // 3725 seconds: 3725 / 60 = 62, and 62 % 60 = 2 minutes, giving "01:02:05".
  const int64_t minutes = seconds / 60 % 60;
  QString text = twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds % 60);
  return hours > 0 ? twoDigits(hours) + QLatin1Char(':') + text : text;
}

QString BytesToTimeText(int64_t bytes) { return SecondsToTimeText(bytes / kCdBytesPerSecond); }

double BytesToSeconds(int64_t bytes) { return static_cast<double>(bytes) / kCdBytesPerSecond; }
