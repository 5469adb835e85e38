#pragma once

#include <QObject>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <functional>

// The report of one ripping run: time-stamped lines and a count of error lines. The run,
// the compression stage and the command line write to it; the report window shows it.
class FinalReport : public QObject {
  Q_OBJECT
 public:
  // The local time of day as the platform's long time format writes it.
  using Clock = std::function<QString()>;

  explicit FinalReport(QObject* parent = nullptr);

  // Time, one blank, "Ошибка: " and text; counts the error.
  void AddError(const QString& text);
  // Time, one blank, text.
  void AddLine(const QString& text);
  // The same line of work that began earlier than it is reported (done ahead, by the workers),
  // at workBegan (ms since the epoch; 0 for now): the report holds it as AddLine does, and
  // workLineAdded carries it with the time of its work.
  void AddLine(const QString& text, int64_t workBegan);
  // Four blanks, text; no time.
  void AddIndented(const QString& text);
  // Empties the report and its error count (done at the start of each run).
  void reset();

  int ErrorCount() const { return errorCount_; }
  const QStringList& lines() const { return lines_; }
  // Whether line number index was added by AddError.
  bool isError(qsizetype index) const { return errorLines_.contains(index); }

  void setClock(Clock clock) { clock_ = std::move(clock); }
  // A time of day as the report writes it.
  static QString timeText(const QTime& time);
  // What an error line's text begins with after its time ("Ошибка: "), in the running
  // language.
  static QString errorPrefix();

 signals:
  void lineAdded(const QString& line);
  // Each line again in its parts, as where the time of the work matters more than the time of
  // reporting (the command line's output): time is the time of the work (of a line of work
  // begun earlier, that time), empty for an indented line; text is what follows the time and
  // its blank (all of an indented line); error tells a line of AddError.
  void workLineAdded(const QString& time, const QString& text, bool error);
  void cleared();

 private:
  void add(const QString& text, int64_t workBegan, bool error);
  void append(const QString& line, const QString& time, const QString& text, bool error);

  QStringList lines_;
  QList<qsizetype> errorLines_;
  int errorCount_ = 0;
  Clock clock_;
};
