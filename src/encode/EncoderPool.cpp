#include "encode/EncoderPool.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

#include "base/NewFile.h"

// One file of the workers, shared by its worker and the calling thread.
struct EncoderPool::Job {
  enum State { Queued, Preparing, Opening, Encoding, Done, PrepareFailed, Failed, Stopped };
  QString input;  // empty until prepare gave it, for a file handed ahead
  QString output;
  Prepare prepare;
  std::atomic<int> state{Queued};
  std::atomic<bool> dropped{false};  // forgotten: the worker stops it after its chunk
  std::atomic<int64_t> done{0};      // input bytes encoded
  std::atomic<int64_t> length{1};    // input bytes in all, once known
  // When a worker began preparing and encoding it, in ms since the epoch; 0 until then.
  std::atomic<int64_t> prepareBegan{0};
  std::atomic<int64_t> encodeBegan{0};
  // (done, length) after each chunk not yet handed on; guarded by the lock.
  std::vector<std::pair<int64_t, int64_t>> chunks;
  std::exception_ptr error;  // set before state becomes PrepareFailed or Failed
};

// The threads and the files they take, in the order queued. Made by the first file handed
// ahead or by encodeAll, ended by encodeAll's end or by dropAhead.
struct EncoderPool::Workers {
  std::shared_ptr<const OutputFormat> format;  // what the files are encoded with
  int wanted = 1;
  std::mutex lock;
  std::condition_variable wake;  // a job queued or changed, or the workers stopping
  std::deque<std::shared_ptr<Job>> queue;
  std::vector<std::shared_ptr<Job>> jobs;  // every job handed over
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;

  void notify() {
    const std::lock_guard<std::mutex> guard(lock);
    wake.notify_all();
  }
  void push(const std::shared_ptr<Job>& job, bool first = false) {
    const std::lock_guard<std::mutex> guard(lock);
    if (first)
      queue.push_front(job);
    else
      queue.push_back(job);
    jobs.push_back(job);
    wake.notify_all();
  }
  void run(Job& job);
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
        (job->prepare ? job->prepareBegan : job->encodeBegan) = QDateTime::currentMSecsSinceEpoch();
      }
      run(*job);
      notify();
    }
  }
  void addThreads(int count) {
    while (static_cast<int>(threads.size()) < count) threads.emplace_back([this] { work(); });
  }
  // Stops every worker after its chunk and waits for it.
  ~Workers() {
    stop = true;
    notify();
    for (std::thread& t : threads) t.join();
  }
};

void EncoderPool::Workers::run(Job& f) {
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
      f.encodeBegan = QDateTime::currentMSecsSinceEpoch();
      f.state = Job::Opening;
    }
    Progress hooks;
    hooks.progress = [&](int64_t done, int64_t length) {
      f.length = std::max<int64_t>(1, length);
      f.done = done;
      const std::lock_guard<std::mutex> guard(lock);
      f.state = Job::Encoding;
      f.chunks.emplace_back(done, length);
      wake.notify_all();
    };
    hooks.cancelled = stopped;
    const bool whole = encodeToPart(*format, f.input, f.output, hooks);
    f.state = whole ? Job::Done : Job::Stopped;
  } catch (...) {
    f.error = std::current_exception();
    f.state = Job::Failed;
  }
}

EncoderPool::EncoderPool() = default;

EncoderPool::~EncoderPool() { dropAhead(); }

void EncoderPool::configure(std::shared_ptr<const OutputFormat> format, int workers) {
  format_ = std::move(format);
  workers_ = std::max(1, workers);
}

void EncoderPool::start() {
  // Encoded otherwise than now asked: redone.
  if (running_ && (!running_->format->sameAs(*format_) || running_->wanted != workers_))
    dropAhead();
  if (running_) return;
  // The first stream is made here, before any worker: the encoder fills its shared tables
  // then, and a refusal is told before any file begins.
  format_->open(PcmFormat{});
  running_ = std::make_unique<Workers>();
  running_->format = format_;
  running_->wanted = workers_;
}

void EncoderPool::encodeAhead(const QString& output, Prepare prepare) {
  try {
    start();
  } catch (const std::exception&) {
    return;
  }
  auto job = std::make_shared<Job>();
  job->output = output;
  job->prepare = std::move(prepare);
  running_->push(job);
  running_->addThreads(workers_);
}

std::shared_ptr<EncoderPool::Job> EncoderPool::aheadJob(const QString& output) const {
  if (!running_) return nullptr;
  const std::lock_guard<std::mutex> guard(running_->lock);
  for (const auto& job : running_->jobs)
    if (job->output == output) return job;
  return nullptr;
}

int EncoderPool::aheadEnded() const {
  if (!running_) return 0;
  const std::lock_guard<std::mutex> guard(running_->lock);
  return static_cast<int>(std::count_if(running_->jobs.begin(), running_->jobs.end(),
                                        [](const auto& job) { return job->state == Job::Done; }));
}

EncoderPool::Began EncoderPool::began(const QString& output) const {
  if (!running_) return {};
  const std::lock_guard<std::mutex> guard(running_->lock);
  // The newest job of the output: a file done afresh after its work ahead failed is a new one.
  for (auto job = running_->jobs.rbegin(); job != running_->jobs.rend(); ++job)
    if ((*job)->output == output) return {(*job)->prepareBegan, (*job)->encodeBegan};
  return {};
}

EncoderPool::Ahead EncoderPool::aheadState(const QString& output) const {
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

bool EncoderPool::takeBack(const QString& output) {
  if (!running_) return false;
  Workers& w = *running_;
  const std::lock_guard<std::mutex> guard(w.lock);
  const auto queued = std::find_if(w.queue.begin(), w.queue.end(),
                                   [&](const auto& job) { return job->output == output; });
  if (queued == w.queue.end()) return false;
  w.jobs.erase(std::find(w.jobs.begin(), w.jobs.end(), *queued));
  w.queue.erase(queued);
  return true;
}

void EncoderPool::forget(const QString& output) {
  if (!running_) return;
  Workers& w = *running_;
  std::shared_ptr<Job> job;
  {
    const std::lock_guard<std::mutex> guard(w.lock);
    const auto at = std::find_if(w.jobs.begin(), w.jobs.end(),
                                 [&](const auto& j) { return j->output == output; });
    if (at == w.jobs.end()) return;
    job = *at;
    w.jobs.erase(at);
    const auto queued = std::find(w.queue.begin(), w.queue.end(), job);
    if (queued != w.queue.end()) w.queue.erase(queued);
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

QStringList EncoderPool::dropAhead(bool keepDone) {
  if (!running_) return {};
  const std::vector<std::shared_ptr<Job>> jobs = running_->jobs;
  running_.reset();  // the workers stop after their chunk
  QStringList done;
  for (const auto& job : jobs)
    if (keepDone && job->state == Job::Done)
      done << job->output;
    else
      QFile::remove(partFileFor(job->output));
  return done;
}

std::vector<std::shared_ptr<EncoderPool::Job>> EncoderPool::claim(const QStringList& inputs,
                                                                  const QStringList& outputs,
                                                                  std::vector<int>& fresh,
                                                                  std::vector<int64_t>& sizes) {
  // The files handed ahead keep their work; a file whose work ahead failed is done afresh
  // from its input, as if nothing had gone before.
  const int n = static_cast<int>(inputs.size());
  std::vector<std::shared_ptr<Job>> files(n);
  const int withOutput = static_cast<int>(std::min<qsizetype>(outputs.size(), n));
  for (int i = 0; i < withOutput; ++i) {
    sizes[i] = std::max<int64_t>(1, QFileInfo(inputs.at(i)).size());
    auto ahead = aheadJob(outputs.at(i));
    if (ahead && ahead->state != Job::PrepareFailed && ahead->state != Job::Failed &&
        ahead->state != Job::Stopped) {
      files[i] = ahead;
      continue;
    }
    files[i] = std::make_shared<Job>();
    files[i]->input = inputs.at(i);
    files[i]->output = outputs.at(i);
    files[i]->length = sizes[i];
    fresh.push_back(i);
  }
  // The fresh files go longest first, so that no long file is left to run alone at the end.
  std::stable_sort(fresh.begin(), fresh.end(), [&](int a, int b) { return sizes[a] > sizes[b]; });
  return files;
}

void EncoderPool::queue(const std::vector<std::shared_ptr<Job>>& files,
                        const std::vector<int>& fresh, int count) {
  Workers& w = *running_;
  {
    const std::lock_guard<std::mutex> guard(w.lock);
    for (const int i : fresh) {
      w.queue.push_back(files[i]);
      w.jobs.push_back(files[i]);
    }
    w.wake.notify_all();
  }
  w.addThreads(std::min(workers_, count));
}

bool EncoderPool::reportInOrder(std::vector<std::shared_ptr<Job>>& files, const QStringList& inputs,
                                const QStringList& outputs, int64_t totalBytes,
                                const Events& events, int& reported) {
  Workers& w = *running_;
  const int n = static_cast<int>(files.size());
  // This thread hands the files over in list order: the handlers, the report and the tagging
  // see them as one at a time would, while the workers run ahead.
  int begun = -1;
  std::vector<std::pair<int64_t, int64_t>> chunks;
  while (reported < n) {
    if (begun < reported) {
      begun = reported;
      if (events.begin) events.begin(reported);
      // A list with fewer outputs than inputs: the first file without one ends the call.
      if (reported >= outputs.size())
        throw EncodeError(QCoreApplication::translate("EncoderPool", "No output file for \"%1\"")
                              .arg(inputs.at(reported)));
    }
    Job& f = *files[reported];
    // The state first: a worker files every chunk of its file before it says it ended.
    const int state = f.state;
    {
      const std::lock_guard<std::mutex> guard(w.lock);
      chunks.swap(f.chunks);
    }
    // Each chunk as one at a time reports it, each followed by the pending messages.
    for (const auto& [done, length] : chunks)
      if (events.cancelledAfter(done, length)) return false;
    chunks.clear();
    if (state == Job::Done) {
      ++reported;
      if (events.ended) events.ended(reported - 1);
      continue;
    }
    if (state == Job::Failed) std::rethrow_exception(f.error);
    if (state == Job::PrepareFailed || state == Job::Stopped) {
      // Work ahead taken over that failed to prepare or was stopped since: done afresh, next.
      auto again = std::make_shared<Job>();
      again->input = inputs.at(reported);
      again->output = outputs.at(reported);
      again->length = std::max<int64_t>(1, QFileInfo(inputs.at(reported)).size());
      files[reported] = again;
      w.push(again, true);
      continue;
    }
    int64_t all = 0;
    for (const auto& g : files)
      if (g) all += g->state == Job::Done ? g->length.load() : g->done.load();
    if (events.totalDone) events.totalDone(double(all) / double(totalBytes));
    if (events.cancelled && events.cancelled()) return false;
    std::unique_lock<std::mutex> guard(w.lock);
    w.wake.wait_for(guard, std::chrono::milliseconds(20),
                    [&] { return !f.chunks.empty() || f.state >= Job::Done; });
  }
  return true;
}

bool EncoderPool::encodeAll(const QStringList& inputs, const QStringList& outputs,
                            const Events& events) {
  const int n = static_cast<int>(inputs.size());
  if (n == 0) {
    dropAhead();
    return true;
  }
  start();
  std::vector<int> fresh;
  std::vector<int64_t> sizes(n, 0);
  std::vector<std::shared_ptr<Job>> files = claim(inputs, outputs, fresh, sizes);
  // However this thread leaves (a stop, an error, an exception of a handler): the workers
  // stop after their chunk, and no part file of a file not handed over stays behind.
  int reported = 0;
  struct Finish {
    EncoderPool& pool;
    const std::vector<std::shared_ptr<Job>>& files;
    const int& reported;
    ~Finish() {
      const std::vector<std::shared_ptr<Job>> jobs = pool.running_->jobs;
      pool.running_.reset();
      // By output, not by job: a file done afresh after its work ahead failed shares its part
      // file with that work, and once handed over it is the caller's.
      QSet<QString> handedOver;
      for (int i = 0; i < reported; ++i) handedOver << files[i]->output;
      for (const auto& job : jobs)
        if (!handedOver.contains(job->output)) QFile::remove(partFileFor(job->output));
    }
  } finish{*this, files, reported};
  queue(files, fresh, n);
  const int64_t totalBytes = std::accumulate(sizes.begin(), sizes.end(), int64_t{0});
  return reportInOrder(files, inputs, outputs, totalBytes, events, reported);
}
