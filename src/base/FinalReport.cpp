/*
 * Builds report lines, stores them and announces them by signals. Timed lines pass through add(),
 * which stamps them from clock_; these and indented ones end in append(), the one place where
 * lines_ grows.
 */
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
  // A format such as "HH:mm:ss t" loses its "t" here and the blank left behind in trimmed().
  format.remove(QLatin1Char('t'));
  return locale.toString(time, format.trimmed());
}

QString FinalReport::errorPrefix() { return tr("Ошибка: %1").section(QLatin1String("%1"), 0, 0); }

void FinalReport::AddError(const QString& text) {
  ++errorCount_;
  // Taken before add() stores the line, so the size is the index that line will get.
  errorLines_ << lines_.size();
  add(tr("Ошибка: %1").arg(text), 0, true);
}

void FinalReport::AddLine(const QString& text) { add(text, 0, false); }

void FinalReport::AddLine(const QString& text, int64_t workBegan) { add(text, workBegan, false); }

void FinalReport::add(const QString& text, int64_t workBegan, bool error) {
  const QString time = clock_();
  append(time + QLatin1Char(' ') + text,
         workBegan > 0 ? timeText(QDateTime::fromMSecsSinceEpoch(workBegan).time()) : time, text,
         error);
}

void FinalReport::AddIndented(const QString& text) {
  const QString line = QStringLiteral("    ") + text;
  append(line, QString(), line, false);
}

void FinalReport::reset() {
  lines_.clear();
  errorLines_.clear();
  errorCount_ = 0;
  emit cleared();
}

void FinalReport::append(const QString& line, const QString& time, const QString& text,
                         bool error) {
  // Stored before the signals go out, so a directly connected slot already finds it in lines().
  lines_ << line;
  emit lineAdded(line);
  emit workLineAdded(time, text, error);
}
