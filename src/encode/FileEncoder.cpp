/*
 * Adapts the worker pool's callbacks to the encoder's own events and moves finished part files to
 * their output names. Both ways in, work ahead and the full run, first pass the current format and
 * thread count to the pool. The run then hands over both file lists and stays in the pool's call
 * until it ends, is cancelled or raises.
 */
#include "encode/FileEncoder.h"

#include <QCoreApplication>
#include <QFile>
#include <thread>

#include "base/NewFile.h"
#include "base/ProcessMessages.h"

FileEncoder::FileEncoder(QObject* parent) : QObject(parent) {}

FileEncoder::~FileEncoder() = default;

EncoderPool& FileEncoder::configuredPool() {
  // hardware_concurrency() may return 0 when the count is unknown; max keeps at least one worker.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  pool_.configure(format(), threads_ > 0 ? threads_ : cores);
  return pool_;
}

void FileEncoder::EncodeAhead(const QString& output, Prepare prepare) {
  configuredPool().encodeAhead(output, std::move(prepare));
}

void FileEncoder::publishOrRemove(int index) {
  if (!keepParts_ && !publishPartFile(outputFiles_.at(index))) {
    QFile::remove(partFileFor(outputFiles_.at(index)));
    // Not an EncodeError, so it passes EncodeAll's handler and lastErrorCode_ stays 0; OnEndFile
    // is not fired for this file.
    throw std::runtime_error(
        QCoreApplication::translate("FileEncoder", "Cannot create file \"%1\".")
            .arg(outputFiles_.at(index))
            .toStdString());
  }
}

void FileEncoder::EncodeAll() {
  // Cleared before OnBeginProcess, so a Cancel() from that handler counts, while one made before
  // the run is forgotten.
  stopRequest_ = false;
  totalDone_ = 0;
  lastErrorCode_ = 0;
  if (OnBeginProcess) OnBeginProcess(this);
  EncoderPool::Events events;
  events.begin = [this](int i) {
    if (OnBeginFile) OnBeginFile(this, static_cast<uint16_t>(i), inputFiles_.at(i));
  };
  events.progress = [this](int64_t done, int64_t length) {
    // The cast truncates: 999 of 1000 bytes gives 99, so 100 comes only with the last byte.
    const int percent = static_cast<int>(double(done) / double(length) * 100.0);
    if (OnProgress) OnProgress(this, static_cast<uint16_t>(percent));
  };
  events.ended = [this](int i) {
    publishOrRemove(i);
    if (OnEndFile) OnEndFile(this, static_cast<uint16_t>(i), outputFiles_.at(i));
  };
  events.totalDone = [this](double share) { totalDone_ = share; };
  events.cancelled = [this] {
    // Messages run first, so a Cancel() they trigger is seen by this very check.
    ProcessMessages();
    return stopRequest_;
  };
  try {
    if (!configuredPool().encodeAll(inputFiles_, outputFiles_, events)) return;
  } catch (const EncodeError& e) {
    lastErrorCode_ = e.code();
    throw;
  }
  totalDone_ = 1;
  if (OnEndProcess) OnEndProcess(this);
}
