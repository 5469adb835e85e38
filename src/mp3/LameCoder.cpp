#include "mp3/LameCoder.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "base/NewFile.h"
#include "base/ProcessMessages.h"

namespace {

constexpr qint64 kHeaderSize = 44;  // the canonical WAVE header our writer produces

BE_BOOL toBool32(bool value) { return value ? -1 : 0; }

// What one file holds while it is encoded. Released in this order: input buffer, input
// file, output file, output buffer, library stream. The output is closed, never deleted.
struct FileJob {
  HBE_STREAM stream = nullptr;
  QFile input;
  QFile output;
  std::vector<uint8_t> inBuf;
  std::vector<uint8_t> outBuf;
  bool finished = false;  // the part file is whole; otherwise it goes with the job

  ~FileJob() {
    release();
    if (!finished && !output.fileName().isEmpty()) QFile::remove(output.fileName());
  }
  void release() {
    inBuf = {};
    input.close();
    output.close();
    outBuf = {};
    if (stream) beCloseStream(stream);
    stream = nullptr;
  }
  bool write(const uint8_t* data, uint32_t size) {
    return size == 0 || output.write(reinterpret_cast<const char*>(data), size) == size;
  }
};

QString withExtension(const QString& path, const QString& ext) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return (dot > slash ? path.left(dot) : path) + ext;
}

}  // namespace

TLameVersion::TLameVersion() { beVersion(&version_); }

void TLameVersion::Assign(const TLameVersion& source) {
  std::memcpy(&version_, &source.version_, 4);
}

TLameCoder::TLameCoder(QObject* parent) : QObject(parent) {}

void TLameCoder::SetEnableVBR(bool value) {
  s_.enableVBR = value;
  s_.writeVBRHeader = value;
}

void TLameCoder::SetInputFiles(const QStringList& files) {
  inputFiles_ = files;
  outputFiles_.clear();
  for (const QString& f : files) outputFiles_ << withExtension(f, defaultExt_);
}

void TLameCoder::Assign(const TLameCoder& source) { s_ = source.s_; }

void TLameCoder::fillConfig() {
  config_ = BE_CONFIG{};
  config_.dwConfig = BE_CONFIG_LAME;
  config_.dwStructVersion = BE_CONFIG_VERSION;
  config_.dwStructSize = sizeof(BE_CONFIG);
  config_.dwSampleRate = s_.sampleRate;
  config_.dwReSampleRate = 0;
  config_.nMode = s_.mode;
  config_.dwBitrate = s_.bitrate;
  config_.dwMaxBitrate = s_.maxBitrate;
  config_.nQuality = s_.quality;
  config_.dwMpegVersion = MPEG1;
  config_.dwPsyModel = 0;
  config_.dwEmphasis = 0;
  config_.bPrivate = toBool32(s_.privateBit);
  config_.bCRC = toBool32(s_.crc);
  config_.bCopyright = toBool32(s_.copyright);
  config_.bOriginal = toBool32(s_.original);
  config_.bWriteVBRHeader = toBool32(s_.writeVBRHeader);
  config_.bEnableVBR = toBool32(s_.enableVBR);
  config_.nVBRQuality = s_.vbrQuality;
}

namespace {

// Opens a stream for config; ELameError when the library refuses.
HBE_STREAM openStream(const BE_CONFIG& config, uint32_t& samples, uint32_t& bufferSize,
                      BE_ERR& result) {
  HBE_STREAM stream = nullptr;
  result = beInitStream(&config, &samples, &bufferSize, &stream);
  // Nothing may be encoded with a stream the library refused.
  if (result != BE_ERR_SUCCESSFUL)
    throw ELameError(QStringLiteral("beInitStream failed %1").arg(result));
  return stream;
}

// Encodes inputPath into the part file of outputPath through stream, which it takes over.
// chunkDone(done, length) is called after every chunk, in input bytes; false stops the file.
// True when the part file is whole; false when stopped, the part file then removed. Raises
// ELameError or std::runtime_error, the part file removed. result: the last library call's.
// Touches nothing but its own files, so that several run at once on worker threads.
bool encodeToPart(HBE_STREAM stream, uint32_t samples, uint32_t bufferSize, bool mono,
                  const QString& inputPath, const QString& outputPath,
                  const std::function<bool(qint64, qint64)>& chunkDone, BE_ERR& result) {
  FileJob job;
  job.stream = stream;
  job.input.setFileName(inputPath);
  if (!job.input.open(QIODevice::ReadOnly))
    throw std::runtime_error(QStringLiteral("Cannot open file \"%1\". %2")
                                 .arg(inputPath, job.input.errorString())
                                 .toStdString());
  // A new file of its own (never written through a link planted at the name); unbuffered, so
  // that a full disk shows at the write that meets it.
  job.output.setFileName(partFileFor(outputPath));
  if (!openNewFile(job.output, QIODevice::Unbuffered))
    throw std::runtime_error(QStringLiteral("Cannot create file \"%1\". %2")
                                 .arg(outputPath, job.output.errorString())
                                 .toStdString());

  char header[kHeaderSize] = {};
  const qint64 headerBytes = job.input.read(header, kHeaderSize);
  const qint64 fileSize = job.input.size();
  // Chunk sizes are in bytes.
  qint64 chunk = 0;
  qint64 dataLength = 0;
  if (headerBytes >= 12 && std::memcmp(header + 8, "WAVE", 4) == 0) {
    if (headerBytes < kHeaderSize) throw ELameError(QStringLiteral("Read Error"));
    const auto blockAlign = static_cast<uint16_t>(static_cast<uint8_t>(header[32]) |
                                                  static_cast<uint8_t>(header[33]) << 8);
    chunk = qint64(samples) * blockAlign;
    dataLength = fileSize - kHeaderSize;
  } else {
    dataLength = fileSize;
    if (!job.input.seek(0)) throw ELameError(QStringLiteral("Read Error"));
  }
  // Headerless input, and a header whose block alignment is 0 (which would never advance).
  if (chunk == 0) chunk = mono ? samples : 2 * qint64(samples);

  job.inBuf.resize(chunk);
  // Large enough for the chunk actually passed, which can exceed the library's sample count.
  job.outBuf.resize(std::max(bufferSize, beOutputBufferSize(static_cast<uint32_t>(chunk / 2))));
  qint64 done = 0;
  while (done != dataLength) {
    const qint64 toRead = done + chunk < dataLength ? chunk : dataLength - done;
    if (job.input.read(reinterpret_cast<char*>(job.inBuf.data()), toRead) != toRead)
      throw ELameError(QStringLiteral("Read Error"));
    uint32_t produced = 0;
    result = beEncodeChunk(job.stream, static_cast<uint32_t>(toRead / 2),
                           reinterpret_cast<const int16_t*>(job.inBuf.data()), job.outBuf.data(),
                           &produced);
    if (result != BE_ERR_SUCCESSFUL)
      throw ELameError(QStringLiteral("beEncodeChunk failed %1").arg(result));
    if (!job.write(job.outBuf.data(), produced)) throw ELameError(QStringLiteral("Write Error"));
    done += toRead;
    if (!chunkDone(done, dataLength)) return false;
  }

  uint32_t produced = 0;
  result = beDeinitStream(job.stream, job.outBuf.data(), &produced);
  bool written = job.write(job.outBuf.data(), produced);
  // The stream's first frame is a placeholder for the VBR header; it is complete only now.
  uint32_t headerFrame = 0;
  if (written &&
      beGetVBRHeaderFrame(job.stream, job.outBuf.data(), static_cast<uint32_t>(job.outBuf.size()),
                          &headerFrame) == BE_ERR_SUCCESSFUL &&
      headerFrame > 0)
    written = job.output.seek(0) && job.write(job.outBuf.data(), headerFrame);
  job.release();
  if (!written) throw ELameError(QStringLiteral("Write error"));
  job.finished = true;
  return true;
}

// One file of a parallel EncodeAll, shared by its worker and the calling thread.
struct ParallelFile {
  enum State { Waiting, Encoding, Done, Failed, Stopped };
  std::atomic<int> state{Waiting};
  std::atomic<qint64> done{0};     // input bytes encoded
  std::atomic<qint64> length{1};   // input bytes in all, once known
  std::vector<uint16_t> percents;  // after each chunk not yet handed on; guarded by the lock
  std::exception_ptr error;        // set before state becomes Failed
  BE_ERR result = BE_ERR_SUCCESSFUL;
};

}  // namespace

int TLameCoder::workerCount() const {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int wanted = s_.threads > 0 ? s_.threads : cores;
  return static_cast<int>(std::min<qsizetype>(wanted, inputFiles_.size()));
}

double TLameCoder::TotalDone() const { return totalDone_.load(); }

void TLameCoder::EncodeAll() {
  stopRequest_ = false;
  totalDone_ = 0;
  if (OnBeginProcess) OnBeginProcess(this);
  if (workerCount() > 1) {
    if (!encodeInParallel()) return;
  } else {
    for (int i = 0; i < inputFiles_.size(); ++i) {
      if (!encodeFile(i)) return;
      if (OnEndFile) OnEndFile(this, static_cast<uint16_t>(i), outputFiles_.at(i));
    }
  }
  totalDone_ = 1;
  if (OnEndProcess) OnEndProcess(this);
}

bool TLameCoder::encodeFile(int index) {
  fillConfig();
  uint32_t samples = 0;
  uint32_t bufferSize = 0;
  HBE_STREAM stream = openStream(config_, samples, bufferSize, lastResult_);
  struct StreamOwner {
    HBE_STREAM stream;
    ~StreamOwner() {
      if (stream) beCloseStream(stream);
    }
  } owner{stream};

  const QString& inputPath = inputFiles_.at(index);
  if (OnBeginFile) OnBeginFile(this, static_cast<uint16_t>(index), inputPath);
  if (index >= outputFiles_.size())
    throw ELameError(QStringLiteral("No output file for \"%1\"").arg(inputPath));
  const qsizetype count = inputFiles_.size();
  auto chunkDone = [&](qint64 done, qint64 length) {
    totalDone_ = (index + double(done) / double(length)) / double(count);
    if (OnProgress) OnProgress(this, static_cast<uint16_t>(double(done) / double(length) * 100.0));
    ProcessMessages();
    return !stopRequest_;
  };
  owner.stream = nullptr;  // encodeToPart owns it from here
  if (!encodeToPart(stream, samples, bufferSize, Mode() == TLameMode::MONO, inputPath,
                    outputFiles_.at(index), chunkDone, lastResult_))
    return false;
  publishOrRemove(index);
  return true;
}

void TLameCoder::publishOrRemove(int index) {
  if (!keepParts_ && !publishPartFile(outputFiles_.at(index))) {
    QFile::remove(partFileFor(outputFiles_.at(index)));
    throw std::runtime_error(
        QStringLiteral("Cannot create file \"%1\".").arg(outputFiles_.at(index)).toStdString());
  }
}

bool TLameCoder::encodeInParallel() {
  const int n = static_cast<int>(inputFiles_.size());
  if (outputFiles_.size() < n) {
    // As one at a time: the files that have an output, then the error for the first without.
    for (int i = 0; i < n; ++i) {
      if (!encodeFile(i)) return false;
      if (OnEndFile) OnEndFile(this, static_cast<uint16_t>(i), outputFiles_.at(i));
    }
    return true;
  }
  fillConfig();
  // The first stream is made here, before any worker: the library fills its shared tables
  // then, and a refusal ends the call before any file begins, as one at a time.
  {
    uint32_t samples = 0, bufferSize = 0;
    beCloseStream(openStream(config_, samples, bufferSize, lastResult_));
  }

  // The longest files first, so that no long file is left to run alone at the end.
  std::vector<int> order(n);
  std::vector<qint64> sizes(n);
  for (int i = 0; i < n; ++i) {
    order[i] = i;
    sizes[i] = std::max<qint64>(1, QFileInfo(inputFiles_.at(i)).size());
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sizes[a] > sizes[b]; });
  const qint64 totalBytes = std::accumulate(sizes.begin(), sizes.end(), qint64{0});

  // The workers read their own copies of the lists, never the members a handler may touch.
  const QStringList inputs = inputFiles_, outputs = outputFiles_;
  std::vector<ParallelFile> files(n);
  for (int i = 0; i < n; ++i) files[i].length = sizes[i];
  std::atomic<int> nextJob{0};
  std::atomic<bool> stop{false};
  std::mutex changed;
  std::condition_variable wake;
  const BE_CONFIG config = config_;
  const bool mono = Mode() == TLameMode::MONO;
  auto notify = [&] {
    const std::lock_guard<std::mutex> lock(changed);
    wake.notify_all();
  };
  auto worker = [&] {
    for (int k; !stop && (k = nextJob++) < n;) {
      const int i = order[k];
      ParallelFile& f = files[i];
      f.state = ParallelFile::Encoding;
      try {
        uint32_t samples = 0, bufferSize = 0;
        HBE_STREAM stream = openStream(config, samples, bufferSize, f.result);
        const bool whole = encodeToPart(
            stream, samples, bufferSize, mono, inputs.at(i), outputs.at(i),
            [&](qint64 done, qint64 length) {
              f.length = std::max<qint64>(1, length);
              f.done = done;
              const std::lock_guard<std::mutex> lock(changed);
              f.percents.push_back(static_cast<uint16_t>(double(done) / double(length) * 100.0));
              wake.notify_all();
              return !stop;
            },
            f.result);
        f.state = whole ? ParallelFile::Done : ParallelFile::Stopped;
      } catch (...) {
        f.error = std::current_exception();
        f.state = ParallelFile::Failed;
      }
      notify();
    }
  };
  std::vector<std::thread> workers;
  for (int w = workerCount(); w > 0; --w) workers.emplace_back(worker);
  // However this thread leaves (a Cancel, an error, an exception of a handler): the workers
  // stop after their chunk, and no part file of a file not handed over stays behind.
  int reported = 0;
  struct Finish {
    std::atomic<bool>& stop;
    std::vector<std::thread>& workers;
    std::function<void()> notify;
    std::function<void()> cleanUp;
    ~Finish() {
      stop = true;
      notify();
      for (std::thread& t : workers) t.join();
      cleanUp();
    }
  } finish{stop, workers, notify, [&] {
             for (int i = reported; i < n; ++i) QFile::remove(partFileFor(outputs.at(i)));
           }};

  // This thread hands the files over in list order: the handlers, the report and the tagging
  // see them as one at a time would, while the workers run ahead.
  int begun = -1;
  std::vector<uint16_t> percents;
  while (reported < n) {
    ParallelFile& f = files[reported];
    if (begun < reported) {
      begun = reported;
      if (OnBeginFile) OnBeginFile(this, static_cast<uint16_t>(reported), inputFiles_.at(reported));
    }
    // The state first: a worker files every chunk of its file before it says it ended.
    const int state = f.state;
    {
      const std::lock_guard<std::mutex> lock(changed);
      percents.swap(f.percents);
    }
    // Each chunk as one at a time reports it, each followed by the pending messages.
    for (const uint16_t percent : percents) {
      if (OnProgress) OnProgress(this, percent);
      ProcessMessages();
      if (stopRequest_) return false;
    }
    percents.clear();
    if (state == ParallelFile::Done) {
      lastResult_ = f.result;
      publishOrRemove(reported);
      ++reported;
      if (OnEndFile)
        OnEndFile(this, static_cast<uint16_t>(reported - 1), outputFiles_.at(reported - 1));
      continue;
    }
    if (state == ParallelFile::Failed) {
      lastResult_ = f.result;
      std::rethrow_exception(f.error);
    }
    qint64 all = 0;
    for (const ParallelFile& g : files)
      all += g.state == ParallelFile::Done ? g.length.load() : g.done.load();
    totalDone_ = double(all) / double(totalBytes);
    ProcessMessages();
    if (stopRequest_) return false;
    std::unique_lock<std::mutex> lock(changed);
    wake.wait_for(lock, std::chrono::milliseconds(20), [&] {
      return !f.percents.empty() || f.state == ParallelFile::Done ||
             f.state == ParallelFile::Failed;
    });
  }
  return true;
}
