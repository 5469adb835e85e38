#include "base/StageProgress.h"

#include <QCoreApplication>
#include <QLocale>

QString sizeText(int64_t bytes, const QLocale& locale) {
  double mb = QString::number(static_cast<double>(bytes) / 1048576.0, 'g', 7).toDouble();
  if (std::round(mb * 100) == 0) mb = 0;
  return QCoreApplication::translate("StageProgress", "Размер: %1 Мб")
      .arg(locale.toString(mb, 'f', 2));
}
