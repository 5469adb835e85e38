#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>

#include "base/AppPaths.h"
#include "base/QuitSignals.h"
#include "cd/CdDrive.h"
#include "cd/DiscImage.h"
#include "support/TestFiles.h"

namespace {
// True once the process has a handler of its own for sig (its start-up has got that far).
bool catches(qint64 pid, int sig) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("SigCgt:")) {
      bool ok = false;
      const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
      return ok && (mask >> (sig - 1) & 1u);
    }
  return false;
}

// True once the process's main thread has waited in its event loop for half a second on end:
// a box's loop, which start-up reaches only with a box open (the splash's wait sleeps
// between short turns of the loop).
// Whether a copy of the program in a folder of its own finds a disc all the same: a real drive,
// or the demo disc an install put into the data folder.
bool machineHasADisc() {
  if (!cdioDeviceNames().isEmpty()) return true;
  for (const QString& dir : AppPaths::dataDirs())
    if (dir != AppPaths::exeDir() &&
        !QDir(dir + QStringLiteral("/discs")).entryList({QStringLiteral("*.cue")}).isEmpty())
      return true;
  return false;
}

bool waitsInItsLoop(qint64 pid) {
  int calm = 0;
  for (int i = 0; i < 1200 && calm < 50; ++i) {
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!syscall.open(QIODevice::ReadOnly)) return false;
    const long number = syscall.readAll().split(' ').first().toLong();
    const bool polling = number == SYS_ppoll
#ifdef SYS_poll
                         || number == SYS_poll
#endif
        ;
    calm = polling ? calm + 1 : 0;
    QThread::msleep(10);
  }
  return calm >= 50;
}
}  // namespace

// The real program, copied into a folder of its own so that the settings file beside it and
// the disc image in its discs/ folder are the test's; each signal ends it as closing its main
// window does, the settings written (the start counter went up), at any moment of start-up:
// a box open then (the first-start greeting, "Не найдено совместимых CD-приводов") is
// dismissed, whether the signal came before it opened or while it was up. Without a drive
// the program ends as after that box's OK, its settings (never read) as they were.
TEST(QuitSignals, EachSignalClosesTheProgramWithItsSettingsWritten) {
  const QByteArray laterStart = "[VELKOR]\r\nRun=1\r\n";
  const struct {
    const char* name;
    int sig;
    bool disc;
    QByteArray ini;
    bool boxOpen;  // the signal waits for the box
    int exitCode;
    QByteArray iniAfter;  // contained in the settings file afterwards
  } cases[] = {
      {"signal at once", SIGTERM, true, laterStart, false, 0, "Run=2"},
      {"signal at once", SIGINT, true, laterStart, false, 0, "Run=2"},
      {"signal at once", SIGHUP, true, laterStart, false, 0, "Run=2"},
      {"greeting up", SIGTERM, true, "", true, 0, "Run=1\r\nDrive=0"},
      {"greeting, signal at once", SIGINT, true, "", false, 0, "Run=1\r\nDrive=0"},
      {"no drive, box up", SIGHUP, false, laterStart, true, 1, laterStart},
      {"no drive, signal at once", SIGTERM, false, laterStart, false, 1, laterStart},
  };
  const bool hasDisc = machineHasADisc();
  // Whether the program's waits can be read (not where the system hides them from us).
  const bool waitsReadable = QFile(QStringLiteral("/proc/self/syscall")).open(QIODevice::ReadOnly);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", signal " + std::to_string(c.sig));
    if ((!c.disc && hasDisc) || (c.boxOpen && !waitsReadable)) {
      std::printf("skipped here: %s, signal %d\n", c.name, c.sig);
      continue;
    }
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("velkor"));
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/velkor"), exe));
    if (c.disc) {
      ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("discs")));
      ASSERT_TRUE(writeDiscImage(dir.filePath(QStringLiteral("discs/test.cue")),
                                 {{true, sinePcm(44100, 8000)}}));
    }
    const QString ini = dir.filePath(QStringLiteral("velkor.ini"));
    if (!c.ini.isEmpty()) {
      ASSERT_TRUE(writeFileBytes(ini, c.ini));
    }

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    p.setProcessEnvironment(env);
    p.start(exe, {});
    ASSERT_TRUE(p.waitForStarted());
    for (int i = 0; i < 600 && !catches(p.processId(), c.sig); ++i) QThread::msleep(50);
    ASSERT_TRUE(catches(p.processId(), c.sig));
    if (c.boxOpen) {
      ASSERT_TRUE(waitsInItsLoop(p.processId()));
    }
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), c.sig), 0);
    const bool ended = p.waitForFinished(60000);
    if (!ended) p.kill();
    ASSERT_TRUE(ended);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), c.exitCode);
    EXPECT_TRUE(readFileBytes(ini).contains(c.iniAfter)) << readFileBytes(ini).constData();
  }
}
