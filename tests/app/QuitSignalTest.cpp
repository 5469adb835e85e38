#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "base/QuitSignals.h"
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
}  // namespace

// The real program, copied into a folder of its own so that the settings file beside it and
// the disc image in its discs/ folder are the test's; each signal ends it as closing its main
// window does, the settings written (the start counter went from 1 to 2).
TEST(QuitSignals, EachSignalClosesTheProgramWithItsSettingsWritten) {
  for (int sig : QuitSignals::kSignals) {
    SCOPED_TRACE(sig);
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("velkor"));
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/velkor"), exe));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("discs")));
    ASSERT_TRUE(writeDiscImage(dir.filePath(QStringLiteral("discs/test.cue")),
                               {{true, sinePcm(44100, 8000)}}));
    const QString ini = dir.filePath(QStringLiteral("velkor.ini"));
    ASSERT_TRUE(writeFileBytes(ini, "[VELKOR]\r\nRun=1\r\n"));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    p.setProcessEnvironment(env);
    p.start(exe, {});
    ASSERT_TRUE(p.waitForStarted());
    for (int i = 0; i < 600 && !catches(p.processId(), sig); ++i) QThread::msleep(50);
    ASSERT_TRUE(catches(p.processId(), sig));
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), sig), 0);
    const bool ended = p.waitForFinished(60000);
    if (!ended) p.kill();
    ASSERT_TRUE(ended);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(readFileBytes(ini).contains("Run=2")) << readFileBytes(ini).constData();
  }
}
