#include "cd/TrackCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "app/TimeUtils.h"
#include "base/NewFile.h"
#include "cd/BASSCD.h"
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

CaptureOutcome captureTrackToFile(int drive, int track, const QString& fileName,
                                  const CaptureHooks& hooks) {
  CaptureOutcome out;
  if (!BASS_CD_IsReady(drive)) {
    out.status = CaptureStatus::NotReady;
    return out;
  }
  if (track < 0 || track >= BASS_CD_GetTracks(drive)) {
    out.status = CaptureStatus::BadTrack;
    return out;
  }
  const int32_t length = BASS_CD_GetTrackLength(drive, track);
  if (length < 0) {
    out.status = CaptureStatus::NotAudio;
    return out;
  }
  const StreamHandle stream{BASS_CD_StreamCreate(drive, track, BASS_STREAM_DECODE)};
  if (stream.handle == 0) {
    out.status = CaptureStatus::StreamFailed;
    return out;
  }
  out.length = length;
  if (hooks.started) hooks.started(length);

  std::vector<uint8_t> buffer(kCaptureBlockBytes);
  // The capture appears under its name only once it ends (cut short only where the reading
  // or the user stopped it): a kill or a full disk leaves an earlier file of that name as it
  // was. The part file is removed on the way out unless it was renamed.
  const QString part = partFileFor(fileName);
  const PartFileGuard guard{part};
  const bool replacing = QFileInfo::exists(fileName);
  SoundMeter meter;
  const auto [firstTrack, lastTrack] = discEdges(drive, track);
  ChecksumMeter sums(length / 4, firstTrack, lastTrack);
  try {
    TWaveFileWriter writer(part, true, 44100, 16);
    for (;;) {
      const int32_t n = BASS_ChannelGetData(stream.handle, buffer.data(), kCaptureBlockBytes);
      if (n <= 0) break;  // the end of the track, or a read that failed
      meter.measure(buffer.data(), static_cast<size_t>(n));
      sums.measure(buffer.data(), static_cast<size_t>(n));
      writer.Write(buffer.data(), n);
      out.bytesRead += n;
      if (hooks.progress) hooks.progress(out.bytesRead, length);
      if (hooks.cancelled && hooks.cancelled()) {
        out.status = CaptureStatus::Cancelled;
        break;
      }
    }
    writer.Finish(replacing);
  } catch (const EFileError& e) {
    throw namedAs(e, part, fileName);
  }
  if (!publishPartFile(fileName))
    raiseFileError(QStringLiteral("Невозможно создать файл"), fileName);

  out.result.LevelFactor = meter.LevelFactor();
  out.result.LeadSilenceEnd = static_cast<int32_t>(meter.LeadSilenceEnd());
  out.result.TailSilenceStart = static_cast<int32_t>(meter.TailSilenceStart());
  out.result.Checksums = sums.checksums();
  out.damagedSectors = BASS_CD_StreamDamagedSectors(stream.handle);
  if (out.status == CaptureStatus::Done && out.bytesRead < length)
    out.status = CaptureStatus::ShortRead;
  else if (out.status == CaptureStatus::Done && out.damagedSectors > 0)
    out.status = CaptureStatus::Damaged;
  return out;
}

QString captureMessage(const CaptureOutcome& outcome, int track, const QLocale& locale) {
  switch (outcome.status) {
    case CaptureStatus::Done:
    case CaptureStatus::Cancelled:
      return {};
    case CaptureStatus::NotReady:
      return QStringLiteral("Диск не готов.");
    case CaptureStatus::BadTrack:
      return QStringLiteral("Неправильно указан номер дорожки.");
    case CaptureStatus::NotAudio:
      return QStringLiteral("Указана не аудио-дорожка.\nДорожка %1 пропущена.")
          .arg(track + 1, 2, 10, QLatin1Char('0'));
    case CaptureStatus::StreamFailed:
      return QStringLiteral("Ошибка захвата аудио-дорожки.");
    case CaptureStatus::ShortRead: {
      const int64_t missing = outcome.length - outcome.bytesRead;
      return QStringLiteral(
                 "Дорожка %1 прочитана не полностью: не хватает %2 байт из %3 (%4 сек.). "
                 "В файле сохранено то, что удалось прочитать.")
          .arg(QStringLiteral("%1").arg(track + 1, 2, 10, QLatin1Char('0')),
               locale.toString(static_cast<qlonglong>(missing)),
               locale.toString(static_cast<qlonglong>(outcome.length)),
               locale.toString(BytesToSeconds(missing), 'f', 2));
    }
    case CaptureStatus::Damaged:
      return QStringLiteral(
                 "Дорожка %1 прочитана с ошибками: %2 сект. (%3 сек.) не удалось прочитать "
                 "точно, возможно, диск поцарапан. Файл записан целиком, но в этих местах "
                 "возможны щелчки.")
          .arg(QStringLiteral("%1").arg(track + 1, 2, 10, QLatin1Char('0')),
               locale.toString(static_cast<qulonglong>(outcome.damagedSectors)),
               locale.toString(outcome.damagedSectors / 75.0, 'f', 2));
  }
  return {};
}
