#pragma once

#include <QObject>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "mp3/Lame_dll.h"

// Every failure of the encoder library or of reading and writing during encoding.
class ELameError : public std::runtime_error {
 public:
  explicit ELameError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Channel modes; the values are the library's channel-mode numbers.
enum class TLameMode : int32_t { STEREO = 0, JSTEREO = 1, DUALCHANNEL = 2, MONO = 3 };

// The library's version, asked for once when the object is made.
class TLameVersion {
 public:
  TLameVersion();

  uint8_t DLLMajorVersion() const { return version_.byDLLMajorVersion; }
  uint8_t DLLMinorVersion() const { return version_.byDLLMinorVersion; }
  uint8_t MajorVersion() const { return version_.byMajorVersion; }
  uint8_t MinorVersion() const { return version_.byMinorVersion; }

  // Copies the four version numbers.
  void Assign(const TLameVersion& source);

 private:
  BE_VERSION version_;
};

class TLameCoder;
using NotifyEvent = std::function<void(TLameCoder* Sender)>;
using TProgressEvent = std::function<void(TLameCoder* Sender, uint16_t PercentComplete)>;
// Num: the 0-based index of the file in the lists.
using TProcessFileEvent =
    std::function<void(TLameCoder* Sender, uint16_t Num, const QString& FileName)>;

// Compresses InputFiles[i] into OutputFiles[i] on worker threads, as many files at once as
// Threads says, each with its own encoder stream, longest first. The events fire on the
// calling thread in list order, OnProgress (the lowest-numbered file not yet ended) at least
// every 20 ms of work, and pending messages run after it, which is where a Cancel button can
// call Cancel(). Files may be handed to the workers ahead of EncodeAll (EncodeAhead), while
// the caller still does other work.
class TLameCoder : public QObject {
  Q_OBJECT
 public:
  explicit TLameCoder(QObject* parent = nullptr);
  ~TLameCoder() override;

  uint32_t SampleRate() const { return s_.sampleRate; }  // Hz
  void SetSampleRate(uint32_t value) { s_.sampleRate = value; }
  uint32_t Bitrate() const { return s_.bitrate; }  // kbit/s; the VBR minimum when VBR is on
  void SetBitrate(uint32_t value) { s_.bitrate = value; }
  uint32_t MaxBitrate() const { return s_.maxBitrate; }  // kbit/s, VBR only
  void SetMaxBitrate(uint32_t value) { s_.maxBitrate = value; }
  MPEG_QUALITY Quality() const { return s_.quality; }
  void SetQuality(MPEG_QUALITY value) { s_.quality = value; }
  bool Private() const { return s_.privateBit; }
  void SetPrivate(bool value) { s_.privateBit = value; }
  bool CRC() const { return s_.crc; }
  void SetCRC(bool value) { s_.crc = value; }
  TLameMode Mode() const { return static_cast<TLameMode>(s_.mode); }
  void SetMode(TLameMode value) { s_.mode = static_cast<int32_t>(value); }
  bool Copyright() const { return s_.copyright; }
  void SetCopyright(bool value) { s_.copyright = value; }
  bool Original() const { return s_.original; }
  void SetOriginal(bool value) { s_.original = value; }
  bool WriteVBRHeader() const { return s_.writeVBRHeader; }
  void SetWriteVBRHeader(bool value) { s_.writeVBRHeader = value; }
  bool EnableVBR() const { return s_.enableVBR; }
  // Sets WriteVBRHeader to the same value.
  void SetEnableVBR(bool value);
  int32_t VBRQuality() const { return s_.vbrQuality; }  // 0 (best) to 9
  void SetVBRQuality(int32_t value) { s_.vbrQuality = value; }
  // Files encoded at once; 0 = as many as the machine has cores.
  int Threads() const { return s_.threads; }
  void SetThreads(int value) { s_.threads = std::max(0, value); }

  // Entries are added one at a time through these references, or whole lists assigned.
  QStringList& InputFiles() { return inputFiles_; }
  const QStringList& InputFiles() const { return inputFiles_; }
  // Copies the list and derives OutputFiles: each path with its extension replaced by
  // DefaultExt (appended when it has none).
  void SetInputFiles(const QStringList& files);
  QStringList& OutputFiles() { return outputFiles_; }
  const QStringList& OutputFiles() const { return outputFiles_; }
  void SetOutputFiles(const QStringList& files) { outputFiles_ = files; }

  const TLameVersion& LameVersion() const { return version_; }
  const QString& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const QString& value) { defaultExt_ = value; }

  // Copies the encoding settings; not the lists, the version, DefaultExt or the events.
  void Assign(const TLameCoder& source);

  // Encodes every file in list order. Each output is written to its part file (partFileFor)
  // and replaces its name only when whole, so the name never holds a cut file. Raises
  // ELameError (or std::runtime_error when a file cannot be opened or created); the files
  // finished before stay, the one in progress is removed. After a Cancel it returns without
  // firing OnEndFile or OnEndProcess, the file in progress removed.
  void EncodeAll();
  // With keepParts, a finished output stays in its part file for the caller to tag and
  // publish (publishPartFile); OnEndFile still names the output.
  void setKeepParts(bool keepParts) { keepParts_ = keepParts; }
  // Asks EncodeAll to stop after the chunk in progress (of every worker).
  void Cancel() { stopRequest_ = true; }
  // During EncodeAll: the share of the input bytes of all files encoded so far, 0 to 1.
  double TotalDone() const;

  // Work ahead of EncodeAll: output's part file is encoded by the workers while the caller
  // goes on (a run still capturing), files in the order handed. prepare runs first on the
  // worker and gives the input to encode (a run processes the WAVE file there); it should
  // give up when stopped() turns true. EncodeAll takes over the work of each file its
  // OutputFiles hold, unless the work failed or the settings have changed since: that file
  // is done afresh from its InputFiles entry. Work EncodeAll does not take is dropped.
  using Prepare = std::function<QString(const std::function<bool()>& stopped)>;
  void EncodeAhead(const QString& output, Prepare prepare);
  enum class Ahead { None, Queued, Preparing, PrepareFailed, Prepared };
  // Where the work ahead for output stands: Prepared once prepare gave its input and the
  // encoder opened it.
  Ahead AheadState(const QString& output) const;
  // Forgets the work ahead for output if no worker has begun it; false otherwise.
  bool TakeBack(const QString& output);
  // Forgets the work ahead for output whether begun or not (a begun one is stopped and its
  // part file removed): its input has changed since it was handed ahead.
  void Forget(const QString& output);
  // Stops every worker after its chunk, forgets all work ahead and removes its part files.
  void DropAhead();

  // The result of the last library call EncodeAll made.
  BE_ERR lastResult() const { return lastResult_; }

  NotifyEvent OnBeginProcess;
  TProcessFileEvent OnBeginFile;  // with the input path
  TProcessFileEvent OnEndFile;    // with the output path
  NotifyEvent OnEndProcess;
  TProgressEvent OnProgress;

 private:
  struct Job;
  struct Pool;
  // Makes the pool for the settings in force (a pool for others is dropped first); raises
  // when the library refuses them.
  void startPool();
  std::shared_ptr<Job> aheadJob(const QString& output) const;
  // Encodes every file with the workers; false when stopped by Cancel.
  bool encodeWithWorkers();
  // Gives a whole part file its name unless the caller keeps part files.
  void publishOrRemove(int index);
  int workerCount() const;
  void fillConfig();

  // What Assign copies.
  struct Settings {
    uint32_t sampleRate = 44100;
    uint32_t bitrate = 128;
    uint32_t maxBitrate = 320;
    MPEG_QUALITY quality = NORMAL_QUALITY;
    bool privateBit = false;
    bool crc = true;
    int32_t mode = static_cast<int32_t>(TLameMode::STEREO);
    bool copyright = false;
    bool original = false;
    bool writeVBRHeader = false;
    bool enableVBR = false;
    int32_t vbrQuality = 4;
    int threads = 0;
    bool operator==(const Settings&) const = default;
  } s_;

  QStringList inputFiles_;
  QStringList outputFiles_;
  TLameVersion version_;
  QString defaultExt_ = QStringLiteral(".mp3");

  BE_CONFIG config_{};
  BE_ERR lastResult_ = BE_ERR_SUCCESSFUL;
  bool stopRequest_ = false;
  std::atomic<double> totalDone_{0};
  bool keepParts_ = false;
  std::unique_ptr<Pool> pool_;  // the workers, while files are being encoded
};
