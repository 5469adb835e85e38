#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "encode/OutputFormat.h"

// The worker threads that encode files of one output format, several at once, each with its
// own stream. Files may be handed to them ahead (encodeAhead) while the caller still does
// other work (a run still capturing); encodeAll then takes over that work and hands every
// file over in list order.
class EncoderPool {
 public:
  EncoderPool();
  ~EncoderPool();  // stops every worker after its chunk; work ahead not taken is dropped
  EncoderPool(const EncoderPool&) = delete;
  EncoderPool& operator=(const EncoderPool&) = delete;

  // The format and the number of workers for the files handed from now on. Work ahead made
  // with a format that encodes otherwise is dropped when the next file is handed.
  void configure(std::shared_ptr<const OutputFormat> format, int workers);
  const std::shared_ptr<const OutputFormat>& format() const { return format_; }

  // Work ahead: output's part file is encoded by the workers, files in the order handed.
  // prepare runs first on the worker and gives the input to encode (a run processes the WAVE
  // file there); it should give up when stopped() turns true. Nothing is done when the
  // format refuses its settings: encodeAll meets the refusal again and tells it.
  using Prepare = std::function<QString(const std::function<bool()>& stopped)>;
  void encodeAhead(const QString& output, Prepare prepare);
  enum class Ahead { None, Queued, Preparing, PrepareFailed, Prepared };
  // Where the work ahead for output stands: Prepared once prepare gave its input and the
  // encoder has it.
  Ahead aheadState(const QString& output) const;
  // When a worker began preparing and encoding output, in ms since the epoch; 0 for what no
  // worker has begun (or a file the workers do not have). A report line of the file carries
  // it: a file worked on ahead is handed over in its turn, later.
  struct Began {
    int64_t preparing = 0;
    int64_t encoding = 0;
  };
  Began began(const QString& output) const;
  // Forgets the work ahead for output if no worker has begun it; false otherwise.
  bool takeBack(const QString& output);
  // Forgets the work ahead for output whether begun or not (a begun one is stopped and its
  // part file removed).
  void forget(const QString& output);
  // The files whose part file the workers have made whole, handed ahead or by encodeAll, for
  // a progress display (nought again once encodeAll has ended).
  int aheadEnded() const;
  // Stops every worker after its chunk, forgets all work ahead and removes its part files;
  // with keepDone, except those of the files whose encoding had ended, whose outputs it
  // returns.
  QStringList dropAhead(bool keepDone = false);

  // What encodeAll tells, always on the calling thread, in list order. progress: after each
  // chunk of the file in its turn, its input bytes done of its sample data's length. cancelled
  // is asked after each chunk and at least every 20 ms while waiting: it lets pending messages
  // run, and true asks encodeAll to stop.
  struct Events : Progress {
    std::function<void(int index)> begin;         // the file's turn has come
    std::function<void(int index)> ended;         // the file is whole in its part file
    std::function<void(double share)> totalDone;  // of all input bytes, 0 to 1
  };
  // Encodes inputs[i] into the part file of outputs[i] for every i, taking over the work ahead
  // of each output it holds (unless that work failed: then the file is done afresh). The
  // others go to the workers longest first. False when stopped by a cancel; the file in its turn
  // then loses its part file, as does every file not yet ended. Raises what a file's encoding
  // raised (the files ended before keep their part files), and EncodeError when a file has no
  // output. The workers stop when it returns.
  bool encodeAll(const QStringList& inputs, const QStringList& outputs, const Events& events);

 private:
  struct Job;
  struct Workers;
  // Starts the workers' shared state for the format in force; raises when it is refused.
  void start();
  std::shared_ptr<Job> aheadJob(const QString& output) const;
  // encodeAll's three steps.
  std::vector<std::shared_ptr<Job>> claim(const QStringList& inputs, const QStringList& outputs,
                                          std::vector<int>& fresh, std::vector<int64_t>& sizes);
  void queue(const std::vector<std::shared_ptr<Job>>& files, const std::vector<int>& fresh,
             int count);
  bool reportInOrder(std::vector<std::shared_ptr<Job>>& files, const QStringList& inputs,
                     const QStringList& outputs, int64_t totalBytes, const Events& events,
                     int& reported);

  std::shared_ptr<const OutputFormat> format_;
  int workers_ = 1;
  std::unique_ptr<Workers> running_;  // while files are being encoded
};
