#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

// Runs the velkor-cli built beside the test executable.
struct CliResult {
  int exitCode = -1;
  QString out;
  QString err;
};
// In workingDir when given (relative paths in args are taken from there).
CliResult runCli(const QStringList& args, int timeoutMs = 120000, const QString& workingDir = {});
QString cliPath();
// "rip --image cue --out out --artist A --album B", then more.
QStringList ripArgs(const QString& cue, const QString& out, const QStringList& more = {});
// velkor-cli's progress line as the test's language words it, with its parts in named groups:
// stage, track, number (the track's place), of, file and run (percentages), speed, left.
QRegularExpression progressLine();

// A program started in its own process group (as a shell's job), its stdout on a pipe and
// its stderr on a pipe or on a pseudo-terminal, so that signals and terminals can be tried.
class Spawned {
 public:
  Spawned(const QString& program, const QStringList& args, bool stderrOnTerminal = false);
  ~Spawned();
  Spawned(const Spawned&) = delete;
  Spawned& operator=(const Spawned&) = delete;

  // Reads stdout until it holds marker; false on timeout or end of output.
  bool readUntil(const QByteArray& marker, int timeoutMs = 60000);
  // Reads stdout until it holds count whole lines; false on timeout or end of output.
  bool readLines(int count, int timeoutMs = 60000);
  // Reads both outputs to their end and returns the wait status (as waitpid gives it).
  int wait();

  pid_t pid = -1;
  QByteArray out;  // stdout so far
  QByteArray err;  // stderr (or what the terminal showed) so far

 private:
  bool readSome(int timeoutMs);
  int outFd_ = -1;
  int errFd_ = -1;
  int status_ = -1;
};
