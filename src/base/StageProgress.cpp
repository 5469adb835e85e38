/*
 * Makes the texts of a stage window: a file's size and the run's count with the time left.
 */
#include "base/StageProgress.h"

#include <QCoreApplication>
#include <QLocale>

#include "base/TimeUtils.h"

QString sizeText(int64_t bytes, const QLocale& locale) {
  double mb = QString::number(static_cast<double>(bytes) / 1048576.0, 'g', 7).toDouble();
  // For -1 bytes mb is about -0.00000095, which would print with a minus sign.
  if (std::round(mb * 100) == 0) mb = 0;
  return QCoreApplication::translate("StageProgress", "Размер: %1 Мб")
      .arg(locale.toString(mb, 'f', 2));
}

QString totalText(int done, int all, int64_t elapsedMs) {
  if (done <= 0 || done >= all)
    return QCoreApplication::translate("StageProgress", "%1 из %2").arg(done).arg(all);
  // Time per finished file times files left, rounded to the nearest second: 2 of 5 done in 60000
  // ms gives 90000 ms, so 90 seconds.
  const int64_t leftSeconds = (elapsedMs * (all - done) / done + 500) / 1000;
  return QCoreApplication::translate("StageProgress", "%1 из %2, осталось %3")
      .arg(done)
      .arg(all)
      .arg(SecondsToTimeText(leftSeconds));
}
