#include "base/FinalReport.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>

FinalReport::FinalReport(QObject* parent)
    : QObject(parent), clock_([] { return timeText(QTime::currentTime()); }) {}

QString FinalReport::timeText(const QTime& time) {
  // The locale's long time format (hours, minutes, seconds) without its time zone.
  const QLocale locale = QLocale::system();
  QString format = locale.timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));
  return locale.toString(time, format.trimmed());
}

void FinalReport::AddError(const QString& text) {
  ++errorCount_;
  errorLines_ << lines_.size();
  AddLine(tr("Ошибка: %1").arg(text));
}

void FinalReport::AddLine(const QString& text) { AddLine(text, 0); }

void FinalReport::AddLine(const QString& text, int64_t workBegan) {
  const QString line = clock_() + QLatin1Char(' ') + text;
  append(line, workBegan > 0 ? timeText(QDateTime::fromMSecsSinceEpoch(workBegan).time()) +
                                   QLatin1Char(' ') + text
                             : line);
}

void FinalReport::AddIndented(const QString& text) {
  const QString line = QStringLiteral("    ") + text;
  append(line, line);
}

void FinalReport::reset() {
  lines_.clear();
  errorLines_.clear();
  errorCount_ = 0;
  emit cleared();
}

void FinalReport::append(const QString& line, const QString& workLine) {
  lines_ << line;
  emit lineAdded(line);
  emit workLineAdded(workLine);
}
