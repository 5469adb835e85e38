#include "base/FinalReport.h"

#include <QLocale>
#include <QTime>

FinalReport::FinalReport(QObject* parent)
    : QObject(parent), clock_([] {
        // The locale's long time format (hours, minutes, seconds) without its time zone.
        const QLocale locale = QLocale::system();
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(QLatin1Char('t'));
        return locale.toString(QTime::currentTime(), format.trimmed());
      }) {}

void FinalReport::AddError(const QString& text) {
  ++errorCount_;
  errorLines_ << lines_.size();
  AddLine(tr("Ошибка: %1").arg(text));
}

void FinalReport::AddLine(const QString& text) { append(clock_() + QLatin1Char(' ') + text); }

void FinalReport::AddIndented(const QString& text) { append(QStringLiteral("    ") + text); }

void FinalReport::reset() {
  lines_.clear();
  errorLines_.clear();
  errorCount_ = 0;
  emit cleared();
}

void FinalReport::append(const QString& line) {
  lines_ << line;
  emit lineAdded(line);
}
