/*
 * Starts programs for the tests and collects their output. runCli waits for the program built
 * beside the tests and hands back its output at once, while Spawned forks a child that a test can
 * read from and signal as it runs. Spawned's reading methods go through readSome, which appends to
 * out and err and sets a descriptor to -1 at the end of its stream; their loops stop on that. The
 * remaining functions build arguments and a pattern for the tests.
 */
#include "cli/CliRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <utility>
#include <vector>

#include "support/ShownText.h"

QString cliPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/velkor-cli"); }

CliResult runCli(const QStringList& args, int timeoutMs, const QString& workingDir) {
  QProcess p;
  if (!workingDir.isEmpty()) p.setWorkingDirectory(workingDir);
  p.start(cliPath(), args);
  p.waitForFinished(timeoutMs);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAllStandardOutput()),
          QString::fromLocal8Bit(p.readAllStandardError())};
}

Spawned::Spawned(const QString& program, const QStringList& args, bool stderrOnTerminal) {
  std::vector<QByteArray> argBytes{QFile::encodeName(program)};
  for (const QString& a : args) argBytes.push_back(a.toLocal8Bit());
  // The pointers lead into argBytes, which therefore has to live until execv; execv also needs the
  // null pointer at the end.
  std::vector<char*> argv;
  for (QByteArray& a : argBytes) argv.push_back(a.data());
  argv.push_back(nullptr);

  int outPipe[2], errPipe[2] = {-1, -1};
  int master = -1, slave = -1;
  if (pipe(outPipe) != 0) return;
  if (stderrOnTerminal ? openpty(&master, &slave, nullptr, nullptr, nullptr) != 0
                       : pipe(errPipe) != 0)
    return;
  pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(stderrOnTerminal ? slave : errPipe[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    // Reached if execv fails. _exit skips the exit handlers and buffers copied from the test
    // process; 127 is a shell's code for a command not found.
    _exit(127);
  }
  if (pid > 0) setpgid(pid, pid);  // no race with the first signal the test sends
  // With a writing end still open in the parent, the reader would not see the end of the output.
  // The slave below is closed for the same reason.
  close(outPipe[1]);
  outFd_ = outPipe[0];
  if (stderrOnTerminal) {
    close(slave);
    errFd_ = master;
  } else {
    close(errPipe[1]);
    errFd_ = errPipe[0];
  }
}

Spawned::~Spawned() {
  // status_ stays -1 until wait() has reaped the child. The negative pid kills the whole group,
  // and waitpid leaves no zombie.
  if (pid > 0 && status_ == -1) {
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  if (outFd_ >= 0) close(outFd_);
  if (errFd_ >= 0) close(errFd_);
}

bool Spawned::readSome(int timeoutMs) {
  pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
  // The timeout covers one wait for output, so a caller's loop starts it anew after each piece.
  // poll skips a negative descriptor, which lets a closed stream stay in the array.
  if (poll(fds, 2, timeoutMs) <= 0) return false;
  bool any = false;
  char buffer[65536];
  for (pollfd& f : fds) {
    // A hang-up without data is read too: the zero or the error from read is what closes the
    // stream.
    if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP | POLLERR))) continue;
    const ssize_t n = read(f.fd, buffer, sizeof buffer);
    if (n > 0) {
      (f.fd == outFd_ ? out : err).append(buffer, n);
      any = true;
    } else {
      // The end of the output (a terminal says EIO once its last user is gone).
      close(f.fd);
      (f.fd == outFd_ ? outFd_ : errFd_) = -1;
    }
  }
  // One stream ending while the other is open still counts as progress. False here means that the
  // last one has closed.
  return any || outFd_ >= 0 || errFd_ >= 0;
}

bool Spawned::readUntil(const QByteArray& marker, int timeoutMs) {
  while (!out.contains(marker))
    if ((outFd_ < 0 && errFd_ < 0) || !readSome(timeoutMs)) return false;
  return true;
}

bool Spawned::readLines(int count, int timeoutMs) {
  while (out.count('\n') < count)
    if ((outFd_ < 0 && errFd_ < 0) || !readSome(timeoutMs)) return false;
  return true;
}

int Spawned::wait() {
  // Drained before waitpid, since a child blocked on a full pipe would not exit.
  while (outFd_ >= 0 || errFd_ >= 0)
    if (!readSome(120000)) break;
  // The kept status lets a second call return the same value and keeps the destructor from
  // signalling a reaped pid.
  if (status_ == -1 && pid > 0) waitpid(pid, &status_, 0);
  return status_;
}

// Tests cut this list by position: the image takes 1 and 2, the output 3 and 4, the artist 5 and
// 6, the album 7 and 8.
QStringList ripArgs(const QString& cue, const QString& out, const QStringList& more) {
  return QStringList{QStringLiteral("rip"),
                     QStringLiteral("--image"),
                     cue,
                     QStringLiteral("--out"),
                     out,
                     QStringLiteral("--artist"),
                     QStringLiteral("A"),
                     QStringLiteral("--album"),
                     QStringLiteral("B")} +
         more;
}

QRegularExpression progressLine() {
  const QString stages = QStringList{tx("CliProgress", "Захват"), tx("CliProgress", "Обработка"),
                                     tx("CliProgress", "Сжатие")}
                             .join(u'|');
  // Placeholders of letters only, which escaping leaves as they are, then their patterns.
  QString line = QRegularExpression::escape(
      tx("%1: дорожка %2 (%3 из %4), файл %5%, всего %6%, %7, осталось %8")
          .arg(QStringLiteral("STAGE"), QStringLiteral("TRACK"), QStringLiteral("NUMBER"),
               QStringLiteral("OF"), QStringLiteral("FILE"), QStringLiteral("RUN"),
               QStringLiteral("SPEED"), QStringLiteral("LEFT")));
  const std::pair<const char*, QString> parts[] = {
      {"STAGE", QStringLiteral("(?<stage>%1)").arg(stages)},
      {"TRACK", QStringLiteral("(?<track>\\d\\d)")},
      {"NUMBER", QStringLiteral("(?<number>\\d+)")},
      {"OF", QStringLiteral("(?<of>\\d+)")},
      {"FILE", QStringLiteral("(?<file>\\d+)")},
      {"RUN", QStringLiteral("(?<run>\\d+)")},
      {"SPEED", QStringLiteral("(?<speed>--|[0-9.]+)x")},
      {"LEFT", QStringLiteral("(?<left>[-0-9:]+)")}};
  // The replacement is case-sensitive and the group names are lower case, so a later placeholder
  // does not match inside an earlier group's name. Without anchors the pattern also finds a
  // progress line within longer output.
  for (const auto& [name, pattern] : parts) line.replace(QLatin1String(name), pattern);
  return QRegularExpression(line);
}
