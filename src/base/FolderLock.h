#pragma once

#include <QString>
#include <functional>

// Keeps two runs from writing into one output folder at once (the window program and the
// command line, or two command lines): a lock (flock) on the file ".velkor.lock" in the
// folder, held while the object lives. The kernel releases it when the process ends however it
// ends, so a killed run never leaves a stale lock; a lock file it leaves is taken over by the
// next run.
class FolderLock {
 public:
  enum class Outcome {
    Locked,      // the folder is ours until the object goes
    Busy,        // another run holds it (holder() says who)
    NoFolder,    // the folder cannot be created
    NoLockFile,  // the lock file cannot be made or is no regular file (a link planted there)
  };

  FolderLock() = default;
  ~FolderLock() { unlock(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Creates folder with its parents and locks it for holder (the program: "velkor-cli 1.21").
  // When another run holds it: Busy at once, or, with wait, waiting tells who holds it and the
  // lock is waited for.
  Outcome lock(const QString& folder, const QString& holder, bool wait = false,
               const std::function<void(const QString& holder)>& waiting = {});
  // Who holds the folder, as that run wrote it ("velkor-cli 1.21 (pid 4242)"), after Busy.
  const QString& holder() const { return holder_; }
  // The message for an outcome other than Locked, naming the folder (and the holder).
  QString fault(Outcome outcome) const;
  // Releases the lock, if held, and removes the lock file.
  void unlock();

 private:
  QString folder_;
  QString path_;  // of the lock file
  QString holder_;
  int fd_ = -1;
};
