#include "cli/CliOutput.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>

#include "base/TrimControl.h"

namespace {

bool outClosed = false;

// A line as a terminal may show it: text from a server, a tag or a file name gets no say over
// the terminal. Line breaks and the tabs between columns stay.
QByteArray terminalText(const QString& line) {
  QString text = line;
  for (QChar& c : text)
    if (isUnsafeControl(c) && c != u'\n' && c != u'\t') c = QLatin1Char('?');
  return text.toLocal8Bit();
}

}  // namespace

void printOut(const QString& line) {
  if (outClosed) return;
  std::fputs(terminalText(line).constData(), stdout);
  std::fputc('\n', stdout);
  if (std::fflush(stdout) != 0 && errno == EPIPE) {
    // The reader is gone ("| head"): drop what is buffered and write no more.
    outClosed = true;
    std::clearerr(stdout);
  }
}

void printErr(const QString& line) {
  std::fputs(terminalText("velkor-cli: " + line).constData(), stderr);
  std::fputc('\n', stderr);
}

int usageError(const QString& fault) {
  printErr(fault);
  printErr(QCoreApplication::translate("CliOutput", "подробнее: velkor-cli --help"));
  return kUsageError;
}
