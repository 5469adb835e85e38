/*
 * Checks a lock that lets one run at a time write to a folder: who gets it, what a refused caller
 * is told, how a waiting one takes over and which failures are told apart. The lock is a file in
 * the folder itself, so two FolderLock objects in one process compete as two runs would.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <thread>

#include "base/FolderLock.h"

namespace {

TEST(FolderLock, OneRunAtATimeAndTheNextOneNamesTheFirst) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("new/album"));
  FolderLock first;
  ASSERT_EQ(first.lock(folder, QStringLiteral("velkor 1.2")), FolderLock::Outcome::Locked);
  EXPECT_TRUE(QFileInfo(folder).isDir()) << "made with its parents";

  // Another open of the lock file is another run, even in this process.
  FolderLock second;
  ASSERT_EQ(second.lock(folder, QStringLiteral("velkor-cli 1.2")), FolderLock::Outcome::Busy);
  const QString fault = second.fault(FolderLock::Outcome::Busy);
  EXPECT_TRUE(fault.startsWith(
      QStringLiteral("В папку %1 уже пишет другой прогон: velkor 1.2 (pid ").arg(folder)))
      << fault.toStdString();

  // A run that waits gets the folder once the first ends, and the lock file goes with the last.
  QString told;
  // The delay lets the waiting lock() below meet a folder still held, so that its callback has a
  // holder to report.
  std::thread end([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    first.unlock();
  });
  EXPECT_EQ(second.lock(folder, QStringLiteral("velkor-cli 1.2"), true,
                        [&](const QString& holder) { told = holder; }),
            FolderLock::Outcome::Locked);
  end.join();
  EXPECT_TRUE(told.startsWith(QStringLiteral("velkor 1.2"))) << told.toStdString();
  second.unlock();
  // The Hidden filter matters: the lock file's name starts with a dot and would otherwise escape
  // the check.
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
}

TEST(FolderLock, AFolderThatCannotBeMadeOrALinkAtTheLockFileIsSaid) {
  QTemporaryDir dir;
  FolderLock lock;
  EXPECT_EQ(lock.lock(QStringLiteral("/proc/nope"), QStringLiteral("velkor")),
            FolderLock::Outcome::NoFolder);
  EXPECT_EQ(lock.fault(FolderLock::Outcome::NoFolder),
            QStringLiteral("Невозможно создать папку /proc/nope"));
  // The link's target does not exist, so an open that followed the link would create it.
  const QString outside = dir.filePath(QStringLiteral("outside"));
  ASSERT_TRUE(QFile::link(outside, dir.filePath(QStringLiteral(".velkor.lock"))));
  EXPECT_EQ(lock.lock(dir.path(), QStringLiteral("velkor")), FolderLock::Outcome::NoLockFile);
  EXPECT_FALSE(QFileInfo::exists(outside)) << "nothing made through the link";
}

}  // namespace
