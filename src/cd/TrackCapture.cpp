#include "cd/TrackCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "base/NewFile.h"
#include "base/TimeUtils.h"
#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "cd/SoundMeter.h"
#include "wave/RiffObject.h"
#include "wave/WaveFormat.h"

namespace {

// Frees the stream however the capture ends.
struct StreamHandle {
  HSTREAM handle;
  ~StreamHandle() { BASS_StreamFree(handle); }
};

// Whether track is the first and the last audio track of the disc in drive: AccurateRip's
// checksums leave out the disc's edges.
std::pair<bool, bool> discEdges(int drive, int track) {
  int first = -1, last = -1;
  for (int t = 0; t < BASS_CD_GetTracks(drive); ++t) {
    if (BASS_CD_GetTrackLength(drive, t) < 0) continue;
    if (first < 0) first = t;
    last = t;
  }
  return {track == first, track == last};
}

struct PartFileGuard {
  QString path;
  ~PartFileGuard() { QFile::remove(path); }
};

// An error of the part file named as the file the user asked for.
EFileError namedAs(const EFileError& e, const QString& part, const QString& fileName) {
  return EFileError(QString::fromUtf8(e.what())
                        .replace(QDir::toNativeSeparators(part), QDir::toNativeSeparators(fileName))
                        .toStdString());
}

}  // namespace

namespace {

// One read of a track: the checks before it, the stream, and the pass over its blocks that
// measures them and hands them on.
class TrackRead {
 public:
  // margin: samples read on each side of the track besides (no checksums are taken then).
  TrackRead(int drive, int track, const CaptureHooks& hooks, int readOffset, int margin = 0)
      : hooks_(hooks) {
    if (!BASS_CD_IsReady(drive)) {
      out_.status = CaptureStatus::NotReady;
      return;
    }
    if ((track < 0 && track != kHiddenTrack) || track >= BASS_CD_GetTracks(drive)) {
      out_.status = CaptureStatus::BadTrack;
      return;
    }
    const int32_t length = BASS_CD_GetTrackLength(drive, track);
    if (length < 0) {
      // The hidden track of a disc without one is no track at all.
      out_.status = track == kHiddenTrack ? CaptureStatus::BadTrack : CaptureStatus::NotAudio;
      return;
    }
    stream_.handle = BASS_CD_StreamCreateOffset(drive, track, BASS_STREAM_DECODE,
                                                readOffset - margin, 2 * margin);
    if (stream_.handle == 0) {
      out_.status = CaptureStatus::StreamFailed;
      return;
    }
    out_.length = length + int64_t{8} * margin;
    const auto [first, last] = discEdges(drive, track);
    if (margin == 0) sums_ = std::make_unique<ChecksumMeter>(length / 4, first, last);
    if (hooks.started) hooks.started(out_.length);
  }
  // The track can be read: no refusal.
  bool opened() const { return stream_.handle != 0; }
  int64_t length() const { return out_.length; }

  // Reads every block (until the end, a failed read or a cancel), measuring each and handing
  // it to take.
  void run(const std::function<void(const uint8_t*, int32_t)>& take) {
    std::vector<uint8_t> buffer(kCaptureBlockBytes);
    for (;;) {
      const int32_t n = BASS_ChannelGetData(stream_.handle, buffer.data(), kCaptureBlockBytes);
      if (n <= 0) break;  // the end of the track, or a read that failed
      meter_.measure(buffer.data(), static_cast<size_t>(n));
      if (sums_) sums_->measure(buffer.data(), static_cast<size_t>(n));
      if (take) take(buffer.data(), n);
      out_.bytesRead += n;
      if (hooks_.cancelledAfter(out_.bytesRead, out_.length)) {
        out_.status = CaptureStatus::Cancelled;
        break;
      }
    }
  }

  // What was read and measured; a refusal's status when the track was not opened.
  CaptureOutcome outcome() {
    if (!opened()) return out_;
    out_.result.LevelFactor = meter_.LevelFactor();
    out_.result.LeadSilenceEnd = static_cast<int32_t>(meter_.LeadSilenceEnd());
    out_.result.TailSilenceStart = static_cast<int32_t>(meter_.TailSilenceStart());
    if (sums_) out_.result.Checksums = sums_->checksums();
    out_.damagedSectors = BASS_CD_StreamDamagedSectors(stream_.handle);
    if (out_.status == CaptureStatus::Done && out_.bytesRead < out_.length)
      out_.status = CaptureStatus::ShortRead;
    else if (out_.status == CaptureStatus::Done && out_.damagedSectors > 0)
      out_.status = CaptureStatus::Damaged;
    return out_;
  }

 private:
  const CaptureHooks& hooks_;
  CaptureOutcome out_;
  StreamHandle stream_{0};
  SoundMeter meter_;
  std::unique_ptr<ChecksumMeter> sums_;
};

}  // namespace

CaptureOutcome captureTrackToFile(int drive, int track, const QString& fileName,
                                  const CaptureHooks& hooks, int readOffset) {
  TrackRead read(drive, track, hooks, readOffset);
  if (!read.opened()) return read.outcome();
  // The capture appears under its name only once it ends (cut short only where the reading
  // or the user stopped it): a kill or a full disk leaves an earlier file of that name as it
  // was. The part file is removed on the way out unless it was renamed.
  const QString part = partFileFor(fileName);
  const PartFileGuard guard{part};
  const bool replacing = QFileInfo::exists(fileName);
  try {
    TWaveFileWriter writer(part, true, 44100, 16);
    read.run([&writer](const uint8_t* block, int32_t n) { writer.Write(block, n); });
    writer.Finish(replacing);
  } catch (const EFileError& e) {
    throw namedAs(e, part, fileName);
  }
  if (!publishPartFile(fileName))
    raiseFileError(QCoreApplication::translate("TrackCapture", "Невозможно создать файл"),
                   fileName);
  return read.outcome();
}

CaptureOutcome readTrack(int drive, int track, const CaptureHooks& hooks, int readOffset) {
  TrackRead read(drive, track, hooks, readOffset);
  if (read.opened()) read.run({});
  return read.outcome();
}

CaptureOutcome readTrackWithMargin(int drive, int track, int margin, std::vector<uint32_t>& samples,
                                   const CaptureHooks& hooks) {
  TrackRead read(drive, track, hooks, 0, margin);
  samples.clear();
  if (read.opened()) {
    samples.reserve(static_cast<size_t>(read.length() / 4));
    read.run([&samples](const uint8_t* block, int32_t n) {
      const size_t at = samples.size();
      samples.resize(at + static_cast<size_t>(n) / 4);
      std::memcpy(samples.data() + at, block, static_cast<size_t>(n) / 4 * 4);
    });
  }
  return read.outcome();
}

int ReadQuality::permille() const {
  if (sectorReads <= 0) return -1;
  return static_cast<int>(std::max<int64_t>(0, exactReads) * 1000 / sectorReads);
}

ReadQuality readQualityOf(const CaptureOutcome& outcome) {
  const int64_t sectors = (outcome.length + kCdSectorBytes - 1) / kCdSectorBytes;
  const int64_t reached = outcome.bytesRead / kCdSectorBytes;
  return {sectors, std::max<int64_t>(0, reached - outcome.damagedSectors)};
}

QString readQualityText(const ReadQuality& quality, const QLocale& locale) {
  const int permille = quality.permille();
  if (permille < 0) return QStringLiteral("—");
  return locale.toString(permille / 10.0, 'f', 1) + QStringLiteral("\u00a0%");
}

bool isCaptureError(CaptureStatus status) {
  switch (status) {
    case CaptureStatus::Done:
    case CaptureStatus::Cancelled:
    case CaptureStatus::NotAudio:
      return false;
    case CaptureStatus::NotReady:
    case CaptureStatus::BadTrack:
    case CaptureStatus::StreamFailed:
    case CaptureStatus::ShortRead:
    case CaptureStatus::Damaged:
      return true;
  }
  return true;
}

QString captureMessage(const CaptureOutcome& outcome, int track, const QLocale& locale) {
  switch (outcome.status) {
    case CaptureStatus::Done:
    case CaptureStatus::Cancelled:
      return {};
    case CaptureStatus::NotReady:
      return QCoreApplication::translate("TrackCapture", "Диск не готов.");
    case CaptureStatus::BadTrack:
      return QCoreApplication::translate("TrackCapture", "Неправильно указан номер дорожки.");
    case CaptureStatus::NotAudio:
      return QCoreApplication::translate("TrackCapture",
                                         "Указана не аудио-дорожка.\nДорожка %1 пропущена.")
          .arg(track + 1, 2, 10, QLatin1Char('0'));
    case CaptureStatus::StreamFailed:
      return QCoreApplication::translate("TrackCapture", "Ошибка захвата аудио-дорожки.");
    case CaptureStatus::ShortRead: {
      const int64_t missing = outcome.length - outcome.bytesRead;
      return QCoreApplication::translate(
                 "TrackCapture",
                 "Дорожка %1 прочитана не полностью: не хватает %2\u00a0байт из %3 (%4\u00a0сек.). "
                 "В файле сохранено то, что удалось прочитать.")
          .arg(QStringLiteral("%1").arg(track + 1, 2, 10, QLatin1Char('0')),
               locale.toString(static_cast<qlonglong>(missing)),
               locale.toString(static_cast<qlonglong>(outcome.length)),
               locale.toString(BytesToSeconds(missing), 'f', 2));
    }
    case CaptureStatus::Damaged:
      return QCoreApplication::translate(
                 "TrackCapture",
                 "Дорожка %1 прочитана с ошибками: %2\u00a0сект. (%3\u00a0сек.) не удалось "
                 "прочитать "
                 "точно, возможно, диск поцарапан. Файл записан целиком, но в этих местах "
                 "возможны щелчки.")
          .arg(QStringLiteral("%1").arg(track + 1, 2, 10, QLatin1Char('0')),
               locale.toString(static_cast<qulonglong>(outcome.damagedSectors)),
               locale.toString(outcome.damagedSectors / 75.0, 'f', 2));
  }
  return {};
}
