#pragma once

#include <QString>
#include <cmath>
#include <cstdint>

class QLocale;

// A stage's file bar: done / total as a percentage, rounded to nearest (ties to even);
// 0 when there is no total.
inline int percentDone(int64_t done, int64_t total) {
  return total > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(done) / total * 100)) : 0;
}

// A stage window's size label, "Размер: 5,00 Мб": bytes in mebibytes, at most seven
// significant digits, two decimals, the locale's separators. -1 bytes (a missing file) shows
// zero, never a negative zero.
QString sizeText(int64_t bytes, const QLocale& locale);

// A stage window's total bar, "2 из 5, осталось 01:30": files done of files in all and, once a
// file is done and while some remain, the time left at the pace of the elapsed milliseconds.
QString totalText(int done, int all, int64_t elapsedMs);
