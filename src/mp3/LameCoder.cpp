#include "mp3/LameCoder.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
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

}  // namespace

// One file of the coder's workers, shared by its worker and the calling thread.
struct TLameCoder::Job {
  enum State { Queued, Preparing, Opening, Encoding, Done, PrepareFailed, Failed, Stopped };
  QString input;  // empty until prepare gave it, for a file handed ahead
  QString output;
  std::function<QString(const std::function<bool()>& stopped)> prepare;
  std::atomic<int> state{Queued};
  std::atomic<bool> dropped{false};  // forgotten: the worker stops it after its chunk
  std::atomic<qint64> done{0};       // input bytes encoded
  std::atomic<qint64> length{1};     // input bytes in all, once known
  std::vector<uint16_t> percents;    // after each chunk not yet handed on; guarded by the lock
  std::exception_ptr error;          // set before state becomes PrepareFailed or Failed
  BE_ERR result = BE_ERR_SUCCESSFUL;
};

// The workers and the files they take, in the order queued. Made by the first file handed
// ahead or by EncodeAll, ended by EncodeAll's end or by DropAhead.
struct TLameCoder::Pool {
  Settings settings;  // what the files are encoded with
  BE_CONFIG config{};
  std::mutex lock;
  std::condition_variable wake;  // a job queued or changed, or the pool stopping
  std::deque<std::shared_ptr<Job>> queue;
  std::vector<std::shared_ptr<Job>> jobs;  // every job handed to the pool
  std::atomic<bool> stop{false};
  std::vector<std::thread> workers;

  void notify() {
    const std::lock_guard<std::mutex> guard(lock);
    wake.notify_all();
  }
  void run(const std::shared_ptr<Job>& job);
  void work() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> guard(lock);
        wake.wait(guard, [&] { return stop || !queue.empty(); });
        if (stop) return;
        job = queue.front();
        queue.pop_front();
        // Under the lock, so that whoever forgets the job knows a worker has it.
        job->state = job->prepare ? Job::Preparing : Job::Opening;
      }
      run(job);
      notify();
    }
  }
  void addWorkers(int wanted) {
    while (static_cast<int>(workers.size()) < wanted) workers.emplace_back([this] { work(); });
  }
  // Stops every worker after its chunk and waits for it.
  ~Pool() {
    stop = true;
    notify();
    for (std::thread& t : workers) t.join();
  }
};

void TLameCoder::Pool::run(const std::shared_ptr<Job>& job) {
  Job& f = *job;
  try {
    auto stopped = [&] { return stop || f.dropped; };
    if (f.prepare) {
      try {
        f.input = f.prepare(stopped);
      } catch (...) {
        f.error = std::current_exception();
        f.state = Job::PrepareFailed;
        return;
      }
      f.state = Job::Opening;
    }
    uint32_t samples = 0, bufferSize = 0;
    HBE_STREAM stream = openStream(config, samples, bufferSize, f.result);
    const bool whole = encodeToPart(
        stream, samples, bufferSize, settings.mode == static_cast<int32_t>(TLameMode::MONO),
        f.input, f.output,
        [&](qint64 done, qint64 length) {
          f.length = std::max<qint64>(1, length);
          f.done = done;
          const std::lock_guard<std::mutex> guard(lock);
          f.state = Job::Encoding;
          f.percents.push_back(static_cast<uint16_t>(double(done) / double(length) * 100.0));
          wake.notify_all();
          return !stopped();
        },
        f.result);
    f.state = whole ? Job::Done : Job::Stopped;
  } catch (...) {
    f.error = std::current_exception();
    f.state = Job::Failed;
  }
}

int TLameCoder::workerCount() const {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return s_.threads > 0 ? s_.threads : cores;
}

double TLameCoder::TotalDone() const { return totalDone_.load(); }

TLameCoder::~TLameCoder() { DropAhead(); }

void TLameCoder::startPool() {
  if (pool_ && !(pool_->settings == s_)) DropAhead();  // encoded with other settings: redone
  if (pool_) return;
  fillConfig();
  // The first stream is made here, before any worker: the library fills its shared tables
  // then, and a refusal is told before any file begins.
  uint32_t samples = 0, bufferSize = 0;
  beCloseStream(openStream(config_, samples, bufferSize, lastResult_));
  pool_ = std::make_unique<Pool>();
  pool_->settings = s_;
  pool_->config = config_;
}

void TLameCoder::EncodeAhead(const QString& output, Prepare prepare) {
  try {
    startPool();
  } catch (const std::exception&) {
    return;  // EncodeAll meets the refusal again and tells it in its place
  }
  auto job = std::make_shared<Job>();
  job->output = output;
  job->prepare = std::move(prepare);
  {
    const std::lock_guard<std::mutex> guard(pool_->lock);
    pool_->queue.push_back(job);
    pool_->jobs.push_back(job);
    pool_->wake.notify_all();
  }
  pool_->addWorkers(workerCount());
}

std::shared_ptr<TLameCoder::Job> TLameCoder::aheadJob(const QString& output) const {
  if (!pool_) return nullptr;
  const std::lock_guard<std::mutex> guard(pool_->lock);
  for (const auto& job : pool_->jobs)
    if (job->output == output) return job;
  return nullptr;
}

TLameCoder::Ahead TLameCoder::AheadState(const QString& output) const {
  const auto job = aheadJob(output);
  if (!job) return Ahead::None;
  switch (job->state.load()) {
    case Job::Queued:
      return Ahead::Queued;
    case Job::Preparing:
    case Job::Opening:
      return Ahead::Preparing;
    case Job::PrepareFailed:
      return Ahead::PrepareFailed;
    default:
      return Ahead::Prepared;
  }
}

bool TLameCoder::TakeBack(const QString& output) {
  if (!pool_) return false;
  const std::lock_guard<std::mutex> guard(pool_->lock);
  const auto queued = std::find_if(pool_->queue.begin(), pool_->queue.end(),
                                   [&](const auto& job) { return job->output == output; });
  if (queued == pool_->queue.end()) return false;
  pool_->jobs.erase(std::find(pool_->jobs.begin(), pool_->jobs.end(), *queued));
  pool_->queue.erase(queued);
  return true;
}

void TLameCoder::Forget(const QString& output) {
  if (!pool_) return;
  std::shared_ptr<Job> job;
  {
    const std::lock_guard<std::mutex> guard(pool_->lock);
    const auto at = std::find_if(pool_->jobs.begin(), pool_->jobs.end(),
                                 [&](const auto& j) { return j->output == output; });
    if (at == pool_->jobs.end()) return;
    job = *at;
    pool_->jobs.erase(at);
    const auto queued = std::find(pool_->queue.begin(), pool_->queue.end(), job);
    if (queued != pool_->queue.end()) pool_->queue.erase(queued);
    job->dropped = true;
  }
  // A worker that has it stops after its chunk (or block of preparation): a moment.
  for (;;) {
    const int state = job->state;
    if (state != Job::Preparing && state != Job::Opening && state != Job::Encoding) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  QFile::remove(partFileFor(output));
}

void TLameCoder::DropAhead() {
  if (!pool_) return;
  std::vector<std::shared_ptr<Job>> jobs = pool_->jobs;
  pool_.reset();  // the workers stop after their chunk
  for (const auto& job : jobs) QFile::remove(partFileFor(job->output));
}

void TLameCoder::EncodeAll() {
  stopRequest_ = false;
  totalDone_ = 0;
  if (OnBeginProcess) OnBeginProcess(this);
  if (!encodeWithWorkers()) return;
  totalDone_ = 1;
  if (OnEndProcess) OnEndProcess(this);
}

void TLameCoder::publishOrRemove(int index) {
  if (!keepParts_ && !publishPartFile(outputFiles_.at(index))) {
    QFile::remove(partFileFor(outputFiles_.at(index)));
    throw std::runtime_error(
        QStringLiteral("Cannot create file \"%1\".").arg(outputFiles_.at(index)).toStdString());
  }
}

bool TLameCoder::encodeWithWorkers() {
  const int n = static_cast<int>(inputFiles_.size());
  if (n == 0) {
    DropAhead();
    return true;
  }
  startPool();
  Pool& pool = *pool_;
  // However this thread leaves (a Cancel, an error, an exception of a handler): the workers
  // stop after their chunk, and no part file of a file not handed over stays behind.
  int reported = 0;
  std::vector<std::shared_ptr<Job>> files(n);
  struct Finish {
    TLameCoder& coder;
    std::vector<std::shared_ptr<Job>>& files;
    int& reported;
    ~Finish() {
      std::vector<std::shared_ptr<Job>> jobs = coder.pool_->jobs;
      coder.pool_.reset();
      // By output, not by job: a file done afresh after its work ahead failed shares its part
      // file with that work, and once handed over it is the caller's.
      QSet<QString> handedOver;
      for (int i = 0; i < reported; ++i) handedOver << files[i]->output;
      for (const auto& job : jobs)
        if (!handedOver.contains(job->output)) QFile::remove(partFileFor(job->output));
    }
  } finish{*this, files, reported};

  // The files handed ahead keep their work; a file whose work ahead failed is done afresh
  // from its input, as if nothing had gone before. The others go to the workers longest
  // first, so that no long file is left to run alone at the end.
  std::vector<int> fresh;
  std::vector<qint64> sizes(n);
  auto freshJob = [&](int i) {
    auto job = std::make_shared<Job>();
    job->input = inputFiles_.at(i);
    job->output = outputFiles_.at(i);
    job->length = sizes[i];
    return job;
  };
  const int outputs = static_cast<int>(std::min<qsizetype>(outputFiles_.size(), n));
  for (int i = 0; i < outputs; ++i) {
    sizes[i] = std::max<qint64>(1, QFileInfo(inputFiles_.at(i)).size());
    auto ahead = aheadJob(outputFiles_.at(i));
    if (ahead && ahead->state != Job::PrepareFailed && ahead->state != Job::Failed &&
        ahead->state != Job::Stopped) {
      files[i] = ahead;
      continue;
    }
    files[i] = freshJob(i);
    fresh.push_back(i);
  }
  std::stable_sort(fresh.begin(), fresh.end(), [&](int a, int b) { return sizes[a] > sizes[b]; });
  const qint64 totalBytes = std::accumulate(sizes.begin(), sizes.end(), qint64{0});
  {
    const std::lock_guard<std::mutex> guard(pool.lock);
    for (const int i : fresh) {
      pool.queue.push_back(files[i]);
      pool.jobs.push_back(files[i]);
    }
    pool.wake.notify_all();
  }
  pool.addWorkers(std::min(workerCount(), n));

  // This thread hands the files over in list order: the handlers, the report and the tagging
  // see them as one at a time would, while the workers run ahead.
  int begun = -1;
  std::vector<uint16_t> percents;
  while (reported < n) {
    if (begun < reported) {
      begun = reported;
      if (OnBeginFile) OnBeginFile(this, static_cast<uint16_t>(reported), inputFiles_.at(reported));
      // A list with fewer outputs than inputs: the first file without one ends the call.
      if (reported >= outputs)
        throw ELameError(QStringLiteral("No output file for \"%1\"").arg(inputFiles_.at(reported)));
    }
    Job& f = *files[reported];
    // The state first: a worker files every chunk of its file before it says it ended.
    const int state = f.state;
    {
      const std::lock_guard<std::mutex> guard(pool.lock);
      percents.swap(f.percents);
    }
    // Each chunk as one at a time reports it, each followed by the pending messages.
    for (const uint16_t percent : percents) {
      if (OnProgress) OnProgress(this, percent);
      ProcessMessages();
      if (stopRequest_) return false;
    }
    percents.clear();
    if (state == Job::Done) {
      lastResult_ = f.result;
      publishOrRemove(reported);
      ++reported;
      if (OnEndFile)
        OnEndFile(this, static_cast<uint16_t>(reported - 1), outputFiles_.at(reported - 1));
      continue;
    }
    if (state == Job::Failed) {
      lastResult_ = f.result;
      std::rethrow_exception(f.error);
    }
    if (state == Job::PrepareFailed || state == Job::Stopped) {
      // Work ahead taken over that failed to prepare or was stopped since: done afresh, next.
      files[reported] = freshJob(reported);
      const std::lock_guard<std::mutex> guard(pool.lock);
      pool.queue.push_front(files[reported]);
      pool.jobs.push_back(files[reported]);
      pool.wake.notify_all();
      continue;
    }
    qint64 all = 0;
    for (const auto& g : files)
      if (g) all += g->state == Job::Done ? g->length.load() : g->done.load();
    totalDone_ = double(all) / double(totalBytes);
    ProcessMessages();
    if (stopRequest_) return false;
    std::unique_lock<std::mutex> guard(pool.lock);
    pool.wake.wait_for(guard, std::chrono::milliseconds(20),
                       [&] { return !f.percents.empty() || f.state >= Job::Done; });
  }
  return true;
}
