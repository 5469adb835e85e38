#pragma once

#include <QObject>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "encode/EncoderPool.h"
#include "encode/OutputFormat.h"

class FileEncoder;
using NotifyEvent = std::function<void(FileEncoder* Sender)>;
using TProgressEvent = std::function<void(FileEncoder* Sender, uint16_t PercentComplete)>;
// Num: the 0-based index of the file in the lists.
using TProcessFileEvent =
    std::function<void(FileEncoder* Sender, uint16_t Num, const QString& FileName)>;

// Encodes InputFiles[i] into OutputFiles[i] in one output format on worker threads, as many
// files at once as Threads says, longest first. The events fire on the calling thread in list
// order, OnProgress (the lowest-numbered file not yet ended) at least every 20 ms of work, and
// pending messages run after it, which is where a Cancel button can call Cancel(). Files may
// be handed to the workers ahead of EncodeAll (EncodeAhead), while the caller still does other
// work.
class FileEncoder : public QObject {
  Q_OBJECT
 public:
  explicit FileEncoder(QObject* parent = nullptr);
  ~FileEncoder() override;

  // The format the files are encoded with, as the settings in force make it.
  virtual std::shared_ptr<const OutputFormat> format() const { return format_; }
  void setFormat(std::shared_ptr<const OutputFormat> format) { format_ = std::move(format); }
  // Files encoded at once; 0 = as many as the machine has cores.
  int Threads() const { return threads_; }
  void SetThreads(int value) { threads_ = std::max(0, value); }

  // Entries are added one at a time through these references, or whole lists assigned.
  QStringList& InputFiles() { return inputFiles_; }
  const QStringList& InputFiles() const { return inputFiles_; }
  QStringList& OutputFiles() { return outputFiles_; }
  const QStringList& OutputFiles() const { return outputFiles_; }
  void SetOutputFiles(const QStringList& files) { outputFiles_ = files; }

  // Encodes every file in list order. Each output is written to its part file (partFileFor)
  // and replaces its name only when whole, so the name never holds a cut file. Raises
  // EncodeError (or std::runtime_error when a file cannot be opened or created); the files
  // finished before stay, the one in progress is removed. After a Cancel it returns without
  // firing OnEndFile or OnEndProcess, the file in progress removed.
  void EncodeAll();
  // With keepParts, a finished output stays in its part file for the caller to tag and
  // publish (publishPartFile); OnEndFile still names the output.
  void setKeepParts(bool keepParts) { keepParts_ = keepParts; }
  // Asks EncodeAll to stop after the chunk in progress (of every worker).
  void Cancel() { stopRequest_ = true; }
  // During EncodeAll: the share of the input bytes of all files encoded so far, 0 to 1.
  double TotalDone() const { return totalDone_.load(); }
  // The encoder library's result number of the last failure EncodeAll raised (0: none).
  uint32_t lastErrorCode() const { return lastErrorCode_; }

  // Work ahead of EncodeAll (see EncoderPool::encodeAhead): EncodeAll takes over the work of
  // each file its OutputFiles hold, unless the work failed or the format or Threads have
  // changed since: that file is done afresh from its InputFiles entry.
  using Prepare = EncoderPool::Prepare;
  using Ahead = EncoderPool::Ahead;
  void EncodeAhead(const QString& output, Prepare prepare);
  Ahead AheadState(const QString& output) const { return pool_.aheadState(output); }
  EncoderPool::Began WorkBegan(const QString& output) const { return pool_.began(output); }
  bool TakeBack(const QString& output) { return pool_.takeBack(output); }
  void Forget(const QString& output) { pool_.forget(output); }
  QStringList DropAhead(bool keepDone = false) { return pool_.dropAhead(keepDone); }
  int AheadEnded() const { return pool_.aheadEnded(); }

  NotifyEvent OnBeginProcess;
  TProcessFileEvent OnBeginFile;  // with the input path
  TProcessFileEvent OnEndFile;    // with the output path
  NotifyEvent OnEndProcess;
  TProgressEvent OnProgress;

 private:
  // The pool set up for the format and Threads in force.
  EncoderPool& configuredPool();
  // Gives a whole part file its name unless the caller keeps part files.
  void publishOrRemove(int index);

  std::shared_ptr<const OutputFormat> format_;
  int threads_ = 0;
  QStringList inputFiles_;
  QStringList outputFiles_;
  bool stopRequest_ = false;
  std::atomic<double> totalDone_{0};
  bool keepParts_ = false;
  uint32_t lastErrorCode_ = 0;
  EncoderPool pool_;
};
