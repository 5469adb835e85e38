#include "rip/RipRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <numeric>
#include <optional>

#include "base/NewFile.h"
#include "base/ProcessMessages.h"
#include "base/Translations.h"
#include "cd/BASSCD.h"
#include "encode/FileEncoder.h"
#include "naming/NamingSchemes.h"
#include "rip/HiddenTrack.h"
#include "rip/RipAhead.h"
#include "rip/RunCueSheet.h"
#include "rip/RunLog.h"
#include "rip/RunResume.h"
#include "tags/ID3v1.h"
#include "tags/ID3v2.h"
#include "tags/TrackTags.h"
#include "wave/WaveFormat.h"

int64_t RipStages::freeSpace(const QString& folder) { return freeBytesAt(folder); }

QString wavePathFor(const QString& trackPath) {
  const QFileInfo f(trackPath);
  return QDir::toNativeSeparators(f.path() + QStringLiteral("/WAV/") + f.completeBaseName() +
                                  QStringLiteral(".wav"));
}

QString uniqueInRun(const QString& path, const QStringList& taken) {
  if (!taken.contains(path)) return path;
  const QFileInfo f(path);
  const QString ext = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
  for (int n = 2;; ++n) {
    // A name already cut to the length limit is cut further, so the suffix still fits.
    const QString suffix = QStringLiteral(" (%1)").arg(n) + ext;
    const QString base =
        fitToBytes(f.completeBaseName(), kMaxNameBytes - static_cast<int>(suffix.toUtf8().size()));
    const QString candidate = QDir::toNativeSeparators(f.path() + QLatin1Char('/') + base + suffix);
    if (!taken.contains(candidate)) return candidate;
  }
}

namespace {

// The extension the tracks' files are named with when the run writes no output format: their
// WAVE files are then all it leaves.
const QString kWaveExtension = QStringLiteral(".wav");

QString folderWithSeparator(const QString& path) {
  return QDir::toNativeSeparators(QFileInfo(path).path() + QLatin1Char('/'));
}

// How a phase ended: the run goes on, a stop (a stage's Cancel, a full disk) cut it short,
// or it failed and the run ends at once (its report line written, the main window back).
enum class PhaseEnd { Done, Stopped, Failed };

// A track of the disc in the drive that holds data, not sound (a disc not ready, or a track
// beyond its end, is no data track: the capture says what is wrong with those).
bool isDataTrack(int drive, int track) {
  return BASS_CD_IsReady(drive) && track < BASS_CD_GetTracks(drive) &&
         BASS_CD_GetTrackLength(drive, track) < 0;
}

void phaseTitle(FinalReport& report, const QString& title) {
  report.AddIndented(QString());
  report.AddLine(title);
}

// A track that lost audio (read short, read with damaged sectors, not read at all) is an
// error of the run, whatever a window showed meanwhile.
void reportCaptureFault(FinalReport& report, const CaptureOutcome& outcome, int track) {
  if (!isCaptureError(outcome.status)) return;
  const QString message = captureMessage(outcome, track, installedLocale());
  // A file that holds the track, short or not exact, says so itself; no file is told by number.
  if (outcome.status == CaptureStatus::ShortRead || outcome.status == CaptureStatus::Damaged)
    report.AddError(message);
  else
    report.AddError(QCoreApplication::translate("RipRun", "Дорожка %1 не захвачена: %2")
                        .arg(track + 1, 2, 10, QLatin1Char('0'))
                        .arg(message));
}

// A read that holds the whole track (exactly or not), which a second read can be compared with.
bool wholeRead(CaptureStatus status) {
  return status == CaptureStatus::Done || status == CaptureStatus::Damaged;
}

// Takes what a read of run index k's track measured into the lists.
void takeCapture(RipLists& l, int k, const CaptureOutcome& outcome) {
  l.LevelFactors[k] = outcome.result.LevelFactor;
  l.LeadSilenceEnds[k] = outcome.result.LeadSilenceEnd;
  l.TailSilenceStarts[k] = outcome.result.TailSilenceStart;
  l.Checksums[k] = outcome.result.Checksums;
  l.Captures[k] = outcome.status;
  l.CapturedBytes[k] = l.ProcessedBytes[k] = outcome.bytesRead;
}

// Whether the disc flags row's track as pre-emphasised (the hidden track is no track of its
// own).
bool preEmphasised(const DiscDetails& disc, int row) {
  return row >= 0 && static_cast<size_t>(row) < disc.tracks.size() &&
         disc.tracks[static_cast<size_t>(row)].preEmphasis;
}

// The processing settings of run index k's track: the run's, its de-emphasis for a track the
// disc flags as pre-emphasised only.
WaveProcessSettings trackProcessing(const RunSettings& s, const RipLists& l, int k) {
  WaveProcessSettings w = s.wave;
  w.deEmphasis = w.deEmphasis && preEmphasised(l.Disc, l.RunRows[k]);
  return w;
}

// Run index k's read quality, when below 100 %: a clean read is not worth a line.
void reportReadQuality(FinalReport& report, const RipLists& l, int k) {
  if (l.Quality[k].permille() >= 1000 || l.Quality[k].permille() < 0) return;
  report.AddLine(QCoreApplication::translate("RipRun", "Дорожка %1: качество чтения %2")
                     .arg(l.RunRows[k] + 1, 2, 10, QLatin1Char('0'))
                     .arg(readQualityText(l.Quality[k], installedLocale())));
}

// Reads run index k's track again into its WAVE file, whose read outcome tells; says how
// many reads agreed, or, when none did, where they differed (an error of the run). replacing
// is called before another read takes the file's name.
void secureTrack(int drive, const RipFrontEnd& ui, FinalReport& report, RipLists& l, int k,
                 CaptureOutcome& outcome, const std::function<void()>& replacing) {
  const SecureReads& s = l.Secure[k] = readAgain(
      ui.stages, [&] { return ui.view.stageCancelled(RipView::Capture); }, replacing, drive,
      l.RunRows[k], l.WavePaths[k], outcome, ui.settings.reading.security.maxRereads);
  l.Quality[k] += s.quality;
  const int track = l.RunRows[k] + 1;
  if (s.failed())
    report.AddError(
        QCoreApplication::translate(
            "RipRun", "Дорожка %1: ни одно из %2 чтений не совпало с другим, различаются байты %3")
            .arg(track, 2, 10, QLatin1Char('0'))
            .arg(s.reads)
            .arg(s.differing.join(QStringLiteral(", "))));
  else if (s.reads > 1)
    report.AddLine(QCoreApplication::translate("RipRun", "Дорожка %1: совпали чтения: %2 из %3")
                       .arg(track, 2, 10, QLatin1Char('0'))
                       .arg(s.agreed)
                       .arg(s.reads));
}

PhaseEnd capturePhase(const QString& folder, int drive, TrackTable& table, const RipFrontEnd& ui,
                      const std::vector<RunOutput>& outputs, FinalReport& report, RipLists& l,
                      RipAhead& ahead) {
  const int n = static_cast<int>(l.RunRows.size());
  phaseTitle(report, QCoreApplication::translate("RipRun", "ЗАХВАТ ДАННЫХ"));
  ui.view.hideMain();
  ui.view.showStage(RipView::Capture, QString(), n);
  // The names the tracks go by: their first output's files (their WAVE files' names follow).
  QStringList names;
  QSet<QString> cleaned;  // the folders whose stale part files are gone
  std::vector<int64_t> lengths(n);
  for (int k = 0; k < n; ++k)
    lengths[k] = std::max<int32_t>(0, BASS_CD_GetTrackLength(drive, l.RunRows[k]));
  // Bytes the capture has yet to write after the track in hand.
  int64_t still = std::accumulate(lengths.begin(), lengths.end(), int64_t{0});
  for (int k = 0; k < n; ++k) {
    still -= lengths[k];
    const int r = l.RunRows[k];
    const auto named = [&](const QString& extension, const QStringList& taken) {
      return uniqueInRun(trackOutputPath(ui.settings.scheme, folder, table, r, extension),
                         taken.mid(0, k));
    };
    for (size_t o = 0; o < outputs.size(); ++o) {
      l.OutputPaths[o][k] = named(outputs[o].format->extension(), l.OutputPaths[o]);
      // An album ripped into this folder before loses this file: the report says so.
      const QFileInfo earlier(l.OutputPaths[o][k]);
      if (earlier.exists() || earlier.isSymLink())
        report.AddLine(QCoreApplication::translate("RipRun", "Уже есть, будет заменён: %1")
                           .arg(l.OutputPaths[o][k]));
    }
    names << (outputs.empty() ? named(kWaveExtension, names) : l.OutputPaths[0][k]);
    l.WavePaths[k] = wavePathFor(names[k]);
    const QString waveFolder = folderWithSeparator(l.WavePaths[k]);
    // Part files of a run killed in these folders before are never whole: they go, once, as
    // the run first meets the folder (later, the part files are the run's own work ahead).
    QStringList folders;
    for (const QStringList& paths : l.OutputPaths) folders << QFileInfo(paths[k]).path();
    if (outputs.empty()) folders << QFileInfo(names[k]).path();
    folders << waveFolder;
    for (const QString& f : folders)
      if (!cleaned.contains(QDir::cleanPath(f))) {
        cleaned << QDir::cleanPath(f);
        removeStalePartFiles(f);
      }
    if (!QDir().mkpath(waveFolder)) {
      report.AddError(
          QCoreApplication::translate("RipRun", "Ошибка создания папки: %1").arg(waveFolder));
      ui.view.closeStage(RipView::Capture);
      ui.view.showMain();
      return PhaseEnd::Failed;
    }
    ui.view.processMessages();
    // A data track is refused by the capture with a message naming it; it gets no WAVE file.
    l.NotAudio[k] = isDataTrack(drive, r);
    if (!l.NotAudio[k]) report.AddLine(l.WavePaths[k]);
    const int64_t free = ui.stages.freeSpace(waveFolder);
    if (free < kRipSpareBytes) {
      report.AddError(QCoreApplication::translate("RipRun", "На диске осталось менее 100 Мб"));
      ui.view.cancelStage(RipView::Capture);
      break;
    }
    CaptureOutcome outcome;
    bool failed = false;
    try {
      BASS_CD_SetSpeed(drive, ui.settings.reading.speed);
      outcome = ui.stages.CaptureTrack(drive, r, l.WavePaths[k]);
    } catch (const std::exception& e) {
      // The file keeps what was written; the run goes on with the next track.
      report.AddError(QString::fromUtf8(e.what()));
      failed = true;
    }
    if (ui.view.stageCancelled(RipView::Capture)) break;
    if (l.NotAudio[k]) {
      report.AddError(
          QCoreApplication::translate("RipRun", "Дорожка %1 не аудио-дорожка, пропущена")
              .arg(r + 1, 2, 10, QLatin1Char('0')));
      ui.view.advanceStage(RipView::Capture);
      continue;
    }
    if (!failed) l.Quality[k] = readQualityOf(outcome);
    // Every track read twice: nothing has yet been done with its WAVE file.
    if (!failed && ui.settings.reading.security.mode == SecureMode::Always &&
        wholeRead(outcome.status))
      secureTrack(drive, ui, report, l, k, outcome, [] {});
    if (!failed) {
      reportCaptureFault(report, outcome, r);
      reportReadQuality(report, l, k);
    }
    takeCapture(l, k, outcome);
    if (failed) l.Captures[k] = CaptureStatus::StreamFailed;
    l.InputFiles << l.WavePaths[k];
    for (size_t o = 0; o < outputs.size(); ++o) l.OutputFiles[o] << l.OutputPaths[o][k];
    if (!failed && QFileInfo::exists(l.WavePaths[k]) && !outputs.empty())
      ahead.captured(l.WavePaths[k], l.OutputPaths[0][k], outcome.result.LeadSilenceEnd,
                     outcome.result.TailSilenceStart, outcome.result.LevelFactor,
                     trackProcessing(ui.settings, l, k), still);
    ui.view.advanceStage(RipView::Capture);
  }
  ui.view.closeStage(RipView::Capture);
  return ui.view.stageCancelled(RipView::Capture) ? PhaseEnd::Stopped : PhaseEnd::Done;
}

// The track's number among the disc's audio tracks, from 0, as AccurateRip counts.
int audioTrackIndex(int drive, int track) {
  int index = 0;
  for (int t = 0; t < track; ++t)
    if (BASS_CD_GetTrackLength(drive, t) >= 0) ++index;
  return index;
}

// The verdict of a whole read of row's track with sums; the hidden track is none of the
// database's tracks.
AccurateRipVerdict trackVerdict(const AccurateRipLookup& lookup, int drive, int row,
                                const TrackChecksums& sums) {
  if (row != kHiddenTrack) return matchAccurateRip(lookup, audioTrackIndex(drive, row), sums);
  AccurateRipVerdict v;
  v.reason = QCoreApplication::translate("RipRun", "дорожки 00 в базе AccurateRip нет");
  return v;
}

// Run index k's CRC and AccurateRip verdict; a mismatch is an error of the run.
void reportVerdict(FinalReport& report, const RipLists& l, int k) {
  const AccurateRipVerdict& v = l.Verdicts[k];
  const QString line = QCoreApplication::translate("RipRun", "Дорожка %1: CRC %2, AccurateRip: %3")
                           .arg(l.RunRows[k] + 1, 2, 10, QLatin1Char('0'))
                           .arg(checksumText(l.Checksums[k].crc), accurateRipVerdictText(v));
  if (v.kind == AccurateRipVerdict::Mismatch)
    report.AddError(line);
  else
    report.AddLine(line);
}

// Each captured track's CRC and its AccurateRip verdict; the database's answer.
AccurateRipLookup accurateRipPhase(int drive, const RipFrontEnd& ui, FinalReport& report,
                                   RipLists& l) {
  if (!ui.settings.accurateRip) return {};
  const int n = static_cast<int>(l.RunRows.size());
  phaseTitle(report, QCoreApplication::translate("RipRun", "ПРОВЕРКА AccurateRip"));
  ui.view.processMessages();
  const AccurateRipCheck& check = *ui.settings.accurateRip;
  AccurateRipLookup lookup;
  AccurateRipDiscId disc;
  if (!check.settings.enabled) {
    lookup.reason = QCoreApplication::translate("RipRun", "проверка выключена");
  } else if (!accurateRipDiscIdFromText(BASS_CD_GetID(drive, BASS_CDID_ACCURATERIP), disc)) {
    lookup.reason = QCoreApplication::translate("RipRun", "нет диска");
  } else {
    report.AddLine(QString::fromUtf8(accurateRipUrl(check.settings.server, disc)));
    // The exchange runs aside, so that the window keeps answering while the server does not.
    runAside(
        [&] {
          lookup = lookupAccurateRip(check.settings.server, disc, check.connection, check.limits);
        },
        [&] { ui.view.processMessages(); });
  }
  l.Verdicts.assign(n, {});
  for (int k = 0; k < n; ++k) {
    if (l.NotAudio[k]) continue;
    const CaptureStatus status = l.Captures[k];
    AccurateRipVerdict& v = l.Verdicts[k];
    if (status == CaptureStatus::Done || status == CaptureStatus::Damaged) {
      v = trackVerdict(lookup, drive, l.RunRows[k], l.Checksums[k]);
    } else {
      v.reason = QCoreApplication::translate("RipRun", "дорожка прочитана не полностью");
    }
    reportVerdict(report, l, k);
  }
  return lookup;
}

// Reads again each whole track AccurateRip did not confirm, while the workers go on with what
// the capture handed them. A track whose WAVE file takes another read loses its work ahead
// (the later phases do it again) and is checked against the database's answer again.
PhaseEnd securePhase(int drive, const RipFrontEnd& ui, FinalReport& report, RipLists& l,
                     RipAhead& ahead, const AccurateRipLookup& lookup) {
  std::vector<int> again;
  for (int k = 0; k < static_cast<int>(l.RunRows.size()); ++k)
    if (!l.NotAudio[k] && wholeRead(l.Captures[k]) &&
        (l.Verdicts.empty() || l.Verdicts[k].kind != AccurateRipVerdict::Accurate))
      again.push_back(k);
  if (ui.settings.reading.security.mode != SecureMode::Auto || again.empty()) return PhaseEnd::Done;
  phaseTitle(report, QCoreApplication::translate("RipRun", "ПОВТОРНОЕ ЧТЕНИЕ"));
  ui.view.showStage(RipView::Capture, QString(), static_cast<int>(again.size()));
  for (const int k : again) {
    CaptureOutcome outcome;
    outcome.status = l.Captures[k];
    outcome.result = {l.LevelFactors[k], l.LeadSilenceEnds[k], l.TailSilenceStarts[k],
                      l.Checksums[k]};
    outcome.bytesRead = l.CapturedBytes[k];
    BASS_CD_SetSpeed(drive, ui.settings.reading.speed);
    bool replaced = false;
    secureTrack(drive, ui, report, l, k, outcome, [&] {
      replaced = true;
      if (!l.OutputPaths.empty()) ahead.forget(l.OutputPaths[0][k]);
    });
    reportReadQuality(report, l, k);
    if (replaced) {
      takeCapture(l, k, outcome);
      if (!l.Verdicts.empty()) {
        l.Verdicts[k] = trackVerdict(lookup, drive, l.RunRows[k], l.Checksums[k]);
        reportVerdict(report, l, k);
      }
    }
    if (ui.view.stageCancelled(RipView::Capture)) break;
    ui.view.advanceStage(RipView::Capture);
  }
  ui.view.closeStage(RipView::Capture);
  return ui.view.stageCancelled(RipView::Capture) ? PhaseEnd::Stopped : PhaseEnd::Done;
}

PhaseEnd processingPhase(const RipFrontEnd& ui, FinalReport& report, RipLists& l, RipAhead& ahead) {
  const int n = static_cast<int>(l.RunRows.size());
  phaseTitle(report, QCoreApplication::translate("RipRun", "ОБРАБОТКА ЗВУКА"));
  ui.view.showStage(RipView::Processing, QString(), n);
  for (int k = 0; k < n && !l.WavePaths[k].isEmpty(); ++k) {
    ui.view.processMessages();
    if (l.NotAudio[k]) {
      ui.view.advanceStage(RipView::Processing);
      continue;
    }
    const QString& path = l.WavePaths[k];
    if (QFileInfo::exists(path)) {
      try {
        const bool ready = !l.OutputPaths.empty() && ahead.processedAhead(l.OutputPaths[0][k], [&] {
          ui.view.processMessages();
        });
        // A file processed ahead is told with the time its work began.
        report.AddLine(path, ready ? ahead.processingBegan(l.OutputPaths[0][k]) : 0);
        ui.stages.ProcessFile(path, l.LeadSilenceEnds[k], l.TailSilenceStarts[k], l.LevelFactors[k],
                              trackProcessing(ui.settings, l, k), ready);
        TWaveFileReader processed(path);
        if (processed.FindData()) l.ProcessedBytes[k] = processed.DataSize();
      } catch (const std::exception& e) {
        report.AddError(QString::fromUtf8(e.what()));
        if (!l.OutputPaths.empty()) ahead.forget(l.OutputPaths[0][k]);
      }
    } else {
      report.AddError(QCoreApplication::translate("RipRun", "Не найден файл %1").arg(path));
    }
    if (ui.view.stageCancelled(RipView::Processing)) break;
    ui.view.advanceStage(RipView::Processing);
  }
  ui.view.closeStage(RipView::Processing);
  return ui.view.stageCancelled(RipView::Processing) ? PhaseEnd::Stopped : PhaseEnd::Done;
}

}  // namespace

TrackTags discTrackTags(const TrackTable& table, const DiscDetails& disc, int row) {
  TrackTags tags = rowTags(table, row);
  if (row >= 0 && static_cast<size_t>(row) < disc.tracks.size())
    tags.isrc = disc.tracks[static_cast<size_t>(row)].isrc;
  return tags;
}

bool writeTrackTags(const TrackTags& tags, const QString& file, const QString& p, bool v1, bool v2,
                    FinalReport& report, const std::function<void()>& pump) {
  TID3v1 id3v1;
  TID3v2 id3v2;
  // The same tags as every other kind of file gets; ID3v1 carries the texts and the number,
  // ID3v2 the ISRC, the identifiers and the rip's proof too.
  // ID3v1 has no number 0: the hidden track goes without one there.
  const auto track = static_cast<quint8>(std::clamp(tags.track, 0, 255));
  bool all = true;
  // The table is read here; the file is written aside when a window waits on it. A write
  // that fails leaves why in errno, on the thread that wrote.
  int error = 0;
  auto write = [&](auto& tag) {
    bool written = false;
    const auto attempt = [&] {
      errno = 0;
      written = tag.WriteToFile(file);
      error = errno;
    };
    if (pump)
      runAside(attempt, pump);
    else
      attempt();
    all = all && written;
    return written;
  };
  // The tag's error line, with the cause when the system told one of writing.
  const auto failed = [&](const char* text, const char* withCause) {
    report.AddError(
        isWriteFailure(error)
            ? QCoreApplication::translate("RipRun", withCause).arg(p, writeErrorCause(error))
            : QCoreApplication::translate("RipRun", text).arg(p));
  };
  if (v1) {
    id3v1.SetTitle(tags.title);
    id3v1.SetArtist(tags.artist);
    id3v1.SetAlbum(tags.album);
    id3v1.SetYear(tags.date);
    id3v1.SetTrack(track);
    id3v1.SetGenre(static_cast<quint8>(genreIndex(tags.genre)));
    id3v1.SetComment(QStringLiteral("Velkor! v1.2"));
    if (!write(id3v1))
      failed(QT_TRANSLATE_NOOP("RipRun", "Ошибка: невозможна запись ID3v1 в \"%1\""),
             QT_TRANSLATE_NOOP("RipRun", "Ошибка: невозможна запись ID3v1 в \"%1\": %2"));
  }
  if (v2) {
    id3v2.SetTitle(tags.title);
    id3v2.SetArtist(tags.artist);
    id3v2.SetAlbumArtist(tags.albumArtist);
    id3v2.SetAlbum(tags.album);
    id3v2.SetYear(tags.date);
    id3v2.SetGenre(tags.genre);
    id3v2.SetComment(QStringLiteral("Velkor!"));
    id3v2.SetTrack(tags.track);
    id3v2.SetIsrc(tags.isrc);
    QList<std::pair<QString, QString>> texts;
    for (const NamedTag& n : namedTags(tags)) texts.push_back({n.id3, n.values.join(u'/')});
    id3v2.SetUserTexts(texts);
    id3v2.SetUniqueFileId(QLatin1String(kMusicBrainzOwner), tags.mbRecordingId.toLatin1());
    id3v2.SetFrontCover(tags.cover);
    if (!write(id3v2))
      failed(QT_TRANSLATE_NOOP("RipRun", "Ошибка: невозможна запись ID3v2 в \"%1\""),
             QT_TRANSLATE_NOOP("RipRun", "Ошибка: невозможна запись ID3v2 в \"%1\": %2"));
  }
  return all;
}

namespace {

// Renames the whole output files still in their part files over their names; tells of those
// that were removed. The renames run aside: on a slow disk they may take a while.
void publishPhase(const RipFrontEnd& ui, FinalReport& report, const RipLists& l,
                  OutputStatuses& encoded) {
  std::vector<std::vector<char>> refused;
  for (const auto& statuses : encoded) refused.emplace_back(statuses.size(), 0);
  runAside(
      [&] {
        for (size_t o = 0; o < encoded.size(); ++o)
          for (size_t j = 0; j < encoded[o].size(); ++j) {
            const QString& p = l.OutputFiles[o][static_cast<qsizetype>(j)];
            if (encoded[o][j] != EncodeStatus::Complete || !QFileInfo::exists(partFileFor(p)))
              continue;
            if (!publishPartFile(p)) {
              QFile::remove(partFileFor(p));
              refused[o][j] = 1;
            }
          }
      },
      [&] { ui.view.processMessages(); });
  for (size_t o = 0; o < encoded.size(); ++o)
    for (size_t j = 0; j < encoded[o].size(); ++j) {
      const QString& p = l.OutputFiles[o][static_cast<qsizetype>(j)];
      if (encoded[o][j] == EncodeStatus::Failed || encoded[o][j] == EncodeStatus::Cancelled)
        report.AddIndented(QCoreApplication::translate("RipRun", "Файл не сохранён: %1").arg(p));
      if (refused[o][j]) {
        report.AddError(
            QCoreApplication::translate("RipRun", "Невозможно сохранить файл %1").arg(p));
        encoded[o][j] = EncodeStatus::Failed;
      }
    }
}

// The album's cover as the run stores it: the user's own image, else the front image the Cover
// Art Archive holds for the release the names came from; none (a report line says why when
// one was refused or could not be had) when there is none.
std::optional<Cover> coverPhase(const RipFrontEnd& ui, FinalReport& report) {
  const RunSettings& s = ui.settings;
  if (s.cover.mode == CoverMode::Off || (s.coverImage.isEmpty() && s.release.release.isEmpty()))
    return std::nullopt;
  QByteArray image = s.coverImage;
  QString failure;
  if (image.isEmpty())
    runAside(
        [&] {
          image = fetchFrontCover(s.coverConnection, s.cover.server, s.release.release, failure);
        },
        [&] { ui.view.processMessages(); });
  std::optional<Cover> cover;
  if (!image.isEmpty()) cover = prepareCover(image, s.cover.maxSize, failure);
  if (!cover)
    report.AddLine(QCoreApplication::translate("RipRun", "Обложка не записана: %1").arg(failure));
  return cover;
}

// Writes the cover as "cover.jpg" beside the first track's file.
void writeCoverFile(const Cover& cover, const QString& firstPath, FinalReport& report) {
  const QString path = QFileInfo(firstPath).dir().filePath(QStringLiteral("cover.jpg"));
  if (const int error = writeWholeFile(path, cover.jpeg))
    report.AddError(QCoreApplication::translate("RipRun", "Невозможно записать обложку %1: %2")
                        .arg(path, writeErrorCause(error)));
}

// Gives tags the cover to embed, when the run embeds one.
void embedCover(const std::optional<Cover>& cover, const RunSettings& s, TrackTags& tags) {
  if (!cover || !s.cover.embed()) return;
  tags.cover = cover->jpeg;
  tags.coverWidth = cover->width;
  tags.coverHeight = cover->height;
}

// The tags of the table's row with what the disc tells of its track and the disc's identifiers.
TrackTags identifiedRowTags(const TrackTable& table, const DiscDetails& disc, int row,
                            const ReleaseIds& ids) {
  TrackTags tags = discTrackTags(table, disc, row);
  applyReleaseIds(ids, tags.track, tags);
  return tags;
}

// Takes what the encoders measured of each output's whole files, and of each output's files
// together (the album: every track this run encoded whole), from the output that measured the
// audio it was given.
void takeLoudness(const LoudnessBook& book, const std::vector<RunOutput>& outputs,
                  const OutputStatuses& encoded, RipLists& l) {
  l.TrackLoudness.assign(outputs.size(), std::vector<std::optional<Loudness>>(l.RunRows.size()));
  l.AlbumLoudness.assign(outputs.size(), std::nullopt);
  for (size_t m = 0; m < outputs.size(); ++m) {
    const size_t o = outputs[m].measuredBy(outputs);
    QStringList whole;
    for (size_t k = 0; k < l.RunRows.size(); ++k) {
      const QString& p = l.OutputPaths[o][static_cast<qsizetype>(k)];
      const qsizetype j = l.OutputFiles[o].indexOf(p);
      if (p.isEmpty() || j < 0 || encoded[o][static_cast<size_t>(j)] != EncodeStatus::Complete)
        continue;
      whole << partFileFor(p);
      l.TrackLoudness[m][k] = book.track(whole.back());
    }
    l.AlbumLoudness[m] = book.album(whole);
  }
}

// The loudness tags of output o's file of run index k: ReplayGain 2.0, or for a format with a
// header gain, that gain (the album's, else the track's) and the R128 gains relative to it.
void addLoudnessTags(const RunOutput& output, const RipLists& l, size_t o, int k, TrackTags& tags) {
  if (l.TrackLoudness.empty()) return;
  const std::optional<Loudness>& track = l.TrackLoudness[o][static_cast<size_t>(k)];
  const std::optional<Loudness>& album = l.AlbumLoudness[o];
  if (!track) return;
  if (output.format->writesHeaderGain()) {
    tags.outputGain = r128Gain(album ? *album : *track);
    tags.r128TrackGain = QString::number(r128Gain(*track) - tags.outputGain);
    if (album) tags.r128AlbumGain = QString::number(r128Gain(*album) - tags.outputGain);
    return;
  }
  tags.replayGainTrackGain = replayGainText(replayGain(*track));
  tags.replayGainTrackPeak = replayPeakText(track->truePeak);
  if (album) {
    tags.replayGainAlbumGain = replayGainText(replayGain(*album));
    tags.replayGainAlbumPeak = replayPeakText(album->truePeak);
  }
}

// The tags of run index k's track: its row, the disc's identifiers and the provenance of its
// rip.
TrackTags runTrackTags(const TrackTable& table, const RipLists& l, int k, const ReleaseIds& ids) {
  TrackTags tags = identifiedRowTags(table, l.Disc, l.RunRows[k], ids);
  tags.crc = checksumText(l.Checksums[k].crc);
  tags.rip = QStringLiteral("CRC ") + tags.crc;
  if (!l.Verdicts.empty()) {
    tags.accurateRip = accurateRipVerdictText(l.Verdicts[k]);
    tags.rip += QStringLiteral(", AccurateRip ") + accurateRipVerdictWords(l.Verdicts[k]);
  }
  return tags;
}

// Writes tags (the row's, the disc's identifiers, and the rip's provenance when known) in
// output's kind into file (the part file of path). False when one failed.
bool writeOutputTags(const RunOutput& output, const TrackTags& tags, const QString& file,
                     const QString& path, FinalReport& report, const std::function<void()>& pump) {
  switch (output.format->tagKind()) {
    case TagKind::Id3:
      return writeTrackTags(tags, file, path, output.id3v1, output.id3v2, report, pump);
    case TagKind::VorbisComments: {
      const QStringList comments = vorbisComments(tags);
      bool written = false;
      runAside([&] { written = output.format->writeComments(file, comments, tags.outputGain); },
               pump);
      if (!written)
        report.AddError(
            QCoreApplication::translate("RipRun", "Ошибка: невозможна запись тегов в «%1»")
                .arg(path));
      return written;
    }
  }
  return false;
}

// Names each captured track the disc marks as recorded with pre-emphasis: its files hold the
// audio as the disc has it, which sounds bright unless the player undoes the emphasis, or,
// with the run's de-emphasis, its processed files have it undone.
void tellPreEmphasis(FinalReport& report, const RunSettings& s, const RipLists& l) {
  for (size_t k = 0; k < l.RunRows.size(); ++k) {
    const int row = l.RunRows[k];
    if (l.NotAudio[k] || !preEmphasised(l.Disc, row)) continue;
    report.AddIndented(
        (s.useWav && s.wave.deEmphasis
             ? QCoreApplication::translate(
                   "RipRun",
                   "Дорожка %1 записана на диске с предыскажениями (pre-emphasis); в файлах "
                   "обработанного звука они сняты")
             : QCoreApplication::translate(
                   "RipRun",
                   "Дорожка %1 записана на диске с предыскажениями (pre-emphasis); звук в файлах "
                   "оставлен как на диске"))
            .arg(row + 1, 2, 10, QLatin1Char('0')));
  }
}

// Takes what a kept file holds of the rip's proof and loudness (an Opus file's header gain
// too, which its R128 gains are relative to).
void takeHeldProof(const OutputFormat& format, const QString& path, TrackTags& tags) {
  if (format.tagKind() == TagKind::Id3) {
    takeProof(TID3v2::ReadUserTexts(path), tags);
    return;
  }
  QStringList comments;
  if (!format.readComments(path, comments, tags.outputGain)) return;
  QList<std::pair<QString, QString>> held;
  for (const QString& comment : comments)
    if (const qsizetype equals = comment.indexOf(u'='); equals > 0)
      held.append({comment.left(equals), comment.mid(equals + 1)});
  takeProof(held, tags);
}

// Tags a kept track's files again, each through a copy in its part file that takes the name
// whole: the earlier run may have stopped before its tags, and the names given now are the
// ones wanted. A file whose tags cannot be written stays as it was.
void retagKept(const TrackTable& table, const DiscDetails& disc, const RipFrontEnd& ui,
               const std::vector<RunOutput>& outputs, const std::vector<KeptTrack>& kept,
               const std::optional<Cover>& cover, FinalReport& report) {
  for (const KeptTrack& t : kept)
    for (size_t o = 0; o < outputs.size(); ++o) {
      const QString& p = t.paths[static_cast<qsizetype>(o)];
      if (!outputs[o].tagged()) continue;
      // The names and identifiers are the ones given now; the rip's proof and loudness, which
      // this run cannot measure again, stay as the file holds them.
      TrackTags tags = identifiedRowTags(table, disc, t.row, ui.settings.release);
      takeHeldProof(*outputs[o].format, p, tags);
      embedCover(cover, ui.settings, tags);
      if (copyToPartFile(p) &&
          writeOutputTags(outputs[o], tags, partFileFor(p), p, report,
                          [&] { ui.view.processMessages(); }) &&
          publishPartFile(p))
        continue;
      QFile::remove(partFileFor(p));
      report.AddError(QCoreApplication::translate("RipRun", "Невозможно сохранить файл %1").arg(p));
    }
}

// Tags the whole output files in their part files, then gives them their names; a file whose
// tags could not be written is not published. A stop ends the tagging unless the run keeps
// its whole files on a stop.
PhaseEnd taggingPhase(TrackTable& table, const RipFrontEnd& ui,
                      const std::vector<RunOutput>& outputs, const std::optional<Cover>& cover,
                      FinalReport& report, const RipLists& l, OutputStatuses& encoded) {
  const int n = static_cast<int>(l.RunRows.size());
  phaseTitle(report, QCoreApplication::translate("RipRun", "ЗАПИСЬ ID3"));
  ui.view.showStage(RipView::Compression,
                    QCoreApplication::translate("RipRun", "Velkor! Запись ID3 (этап 3/3)"), n);
  // The window is drawn before the first tag is written, and kept answering between files.
  ui.view.processMessages();
  const auto stopped = [&] {
    return !ui.settings.stopKeepsWholeFiles && ui.view.stageCancelled(RipView::Compression);
  };
  for (int k = 0; k < n; ++k) {
    if (stopped()) break;
    ui.view.processMessages();
    const int r = l.RunRows[k];
    // A row gone with a disc swapped meanwhile counts as no longer ticked.
    if (r >= table.rowCount() || !table.isChecked(r) || l.NotAudio[k]) continue;
    for (size_t o = 0; o < outputs.size(); ++o) {
      if (!outputs[o].tagged()) continue;
      // A file that failed to compress was reported and removed already.
      const QString& p = l.OutputPaths[o][k];
      const qsizetype j = l.OutputFiles[o].indexOf(p);
      if (j < 0 || encoded[o][static_cast<size_t>(j)] != EncodeStatus::Complete) continue;
      report.AddLine(p);
      const QString part = partFileFor(p);
      if (!QFileInfo::exists(part)) {
        report.AddError(
            QCoreApplication::translate("RipRun", "Ошибка: не найден файл \"%1\"").arg(p));
        continue;
      }
      TrackTags tags = runTrackTags(table, l, k, ui.settings.release);
      addLoudnessTags(outputs[o], l, o, k, tags);
      embedCover(cover, ui.settings, tags);
      if (!writeOutputTags(outputs[o], tags, part, p, report, [&] { ui.view.processMessages(); })) {
        QFile::remove(part);
        encoded[o][static_cast<size_t>(j)] = EncodeStatus::Failed;
      }
    }
  }
  ui.view.closeStage(RipView::Compression);
  // Whatever a Cancel let the tagging reach, every whole file takes its name, as an untagged
  // file did before the part files.
  publishPhase(ui, report, l, encoded);
  return stopped() ? PhaseEnd::Stopped : PhaseEnd::Done;
}

void deletionPhase(const RipFrontEnd& ui, FinalReport& report, const RipLists& l,
                   const OutputStatuses& encoded) {
  phaseTitle(report, QCoreApplication::translate("RipRun", "УДАЛЕНИЕ ФАЙЛОВ"));
  // The removals run aside; their lines go to the report in the same order afterwards.
  QStringList lines;
  runAside(
      [&] {
        for (qsizetype j = 0; j < l.InputFiles.size(); ++j) {
          // A WAVE file whose outputs were not all completely written is the only copy of its
          // track.
          if (!std::all_of(encoded.begin(), encoded.end(), [j](const auto& statuses) {
                return statuses[static_cast<size_t>(j)] == EncodeStatus::Complete;
              })) {
            lines << QCoreApplication::translate(
                         "RipRun", "Оставлен файл %1: не все его сжатые файлы записаны")
                         .arg(l.InputFiles[j]);
            continue;
          }
          const QString& w = l.InputFiles[j];
          QFile::remove(w);
          lines << w;
          const QString folder = folderWithSeparator(w);
          if (QDir().rmdir(folder)) lines << folder;
        }
      },
      [&] { ui.view.processMessages(); });
  for (const QString& line : lines) report.AddLine(line);
}

// Compresses the captured files into each output of the list in turn, each whole file left
// in its part file.
PhaseEnd compressionPhase(const RipFrontEnd& ui, const std::vector<size_t>& list,
                          FinalReport& report, const RipLists& l, OutputStatuses& encoded) {
  if (list.empty()) return PhaseEnd::Done;
  phaseTitle(report, QCoreApplication::translate("RipRun", "СЖАТИЕ ДАННЫХ"));
  for (const size_t o : list) {
    // Data tracks have no file to compress: the bar counts the files handed over.
    ui.view.showStage(RipView::Compression,
                      QCoreApplication::translate("RipRun", "Velkor! Сжатие данных (этап 3/3)"),
                      static_cast<int>(l.InputFiles.size()));
    encoded[o] = ui.stages.EncodeAll(o, l.InputFiles, l.OutputFiles[o]);
    ui.view.closeStage(RipView::Compression);
    if (ui.view.stageCancelled(RipView::Compression)) return PhaseEnd::Stopped;
  }
  return PhaseEnd::Done;
}

// The files compressed ahead that are whole, after a stop in the capture or the processing:
// Complete, in their part files.
void takeWholeAhead(RipAhead& ahead, const RipLists& l, OutputStatuses& encoded) {
  const QStringList whole = ahead.drop(true);
  for (qsizetype j = 0; j < l.OutputFiles.front().size(); ++j)
    if (whole.contains(l.OutputFiles.front()[j]))
      encoded.front()[static_cast<size_t>(j)] = EncodeStatus::Complete;
}

// Tells each track's Written: every output file whole under its name, or with no output, its
// capture kept in its WAVE file.
void markWritten(const std::vector<RunOutput>& outputs, const OutputStatuses& encoded,
                 RipLists& l) {
  const int n = static_cast<int>(l.RunRows.size());
  l.Written.assign(n, false);
  for (int k = 0; k < n; ++k) {
    if (l.NotAudio[k]) continue;
    const CaptureStatus c = l.Captures[k];
    bool whole =
        c == CaptureStatus::Done || c == CaptureStatus::Damaged || c == CaptureStatus::ShortRead;
    if (outputs.empty()) whole = whole && QFileInfo::exists(l.WavePaths[k]);
    for (size_t o = 0; o < outputs.size() && whole; ++o) {
      const qsizetype j = l.OutputFiles[o].indexOf(l.OutputPaths[o][k]);
      whole = j >= 0 && static_cast<size_t>(j) < encoded[o].size() &&
              encoded[o][static_cast<size_t>(j)] == EncodeStatus::Complete &&
              QFileInfo::exists(l.OutputPaths[o][k]);
    }
    l.Written[k] = whole;
  }
}

}  // namespace

RipLists RunRip(const QString& folder, int drive, TrackTable& discTable, const RipFrontEnd& ui,
                FinalReport& report, const ResumePlan* resume) {
  RipLists l;
  report.reset();
  report.AddLine(QCoreApplication::translate("RipRun", "СТАРТ"));
  const std::vector<KeptTrack> noneKept;
  const std::vector<KeptTrack>& kept = resume ? resume->kept : noneKept;

  l.RunRows = runRows(drive, discTable, ui.settings, kept);
  // Every phase sees the hidden track as a row of the table.
  HiddenTrackTable table(discTable, !l.RunRows.empty() && l.RunRows.front() == kHiddenTrack);
  // A 64-bit total; a data track's negative length asks for no room.
  int64_t total = 0;
  for (const int r : l.RunRows) total += std::max<int32_t>(0, BASS_CD_GetTrackLength(drive, r));
  const int n = static_cast<int>(l.RunRows.size());
  if (n == 0 && kept.empty()) {
    report.AddError(QCoreApplication::translate("RipRun", "Дорожки не выбраны"));
    return l;
  }
  // A folder that cannot be made has no free space to tell of.
  if (!QDir().mkpath(folder)) {
    report.AddError(QCoreApplication::translate("RipRun", "Ошибка создания папки: %1").arg(folder));
    return l;
  }
  if (ui.stages.freeSpace(folder) < total + kRipSpareBytes) {
    report.AddError(
        QCoreApplication::translate("RipRun", "Недостаточно места на диске для выбранных дорожек"));
    return l;
  }
  report.AddLine(QCoreApplication::translate("RipRun", "Всего файлов: %1").arg(n));
  if (resume)
    for (const QString& line : resume->redone) report.AddLine(line);
  const RunSettings& settings = ui.settings;
  const std::vector<RunOutput> outputs = settings.outputs();
  l.OutputPaths.assign(outputs.size(), QStringList(n, QString()));
  l.OutputFiles.assign(outputs.size(), QStringList());
  l.WavePaths = QStringList(n, QString());
  l.LevelFactors.assign(n, 0.0);
  l.LeadSilenceEnds.assign(n, 0);
  l.TailSilenceStarts.assign(n, 0);
  l.NotAudio.assign(n, false);
  l.Checksums.assign(n, {});
  l.Captures.assign(n, CaptureStatus::NotAudio);
  l.CapturedBytes.assign(n, 0);
  l.ProcessedBytes.assign(n, 0);
  l.Secure.assign(n, {});
  l.Quality.assign(n, {});
  l.Disc = BASS_CD_GetDiscDetails(drive);
  // Part files a killed run left beside the files this run keeps (a retag's, the log's) go
  // before anything is written there: a run that rips no track never meets those folders in
  // the capture, which clears the folders of the tracks it rips.
  QSet<QString> keptFolders;
  for (const KeptTrack& k : kept)
    for (const QString& path : k.paths) keptFolders << QFileInfo(path).absolutePath();
  for (const QString& f : keptFolders) removeStalePartFiles(f);
  const std::optional<Cover> cover = outputs.empty() ? std::nullopt : coverPhase(ui, report);
  retagKept(table, l.Disc, ui, outputs, kept, cover, report);

  // The outputs that keep the audio as captured are made before the processing changes the
  // WAVE files; the others after it.
  std::vector<size_t> beforeProcessing, afterProcessing;
  for (size_t o = 0; o < outputs.size(); ++o)
    (settings.useWav && outputs[o].unprocessed ? beforeProcessing : afterProcessing).push_back(o);
  // While the capture runs, the encoder's workers process and compress what it has captured.
  RipAhead ahead(outputs.empty() ? nullptr : ui.stages.encoderAhead(),
                 settings.useWav && (outputs.empty() || !outputs.front().unprocessed));
  const bool keepWhole = settings.stopKeepsWholeFiles;
  PhaseEnd end = PhaseEnd::Done;
  OutputStatuses encoded(outputs.size());
  if (n > 0) {
    end = capturePhase(folder, drive, table, ui, outputs, report, l, ahead);
    if (end == PhaseEnd::Failed) return l;
    tellPreEmphasis(report, settings, l);
    for (auto& statuses : encoded) statuses.assign(l.InputFiles.size(), EncodeStatus::NotReached);
    if (end == PhaseEnd::Done)
      end = securePhase(drive, ui, report, l, ahead, accurateRipPhase(drive, ui, report, l));
    if (end == PhaseEnd::Done) end = compressionPhase(ui, beforeProcessing, report, l, encoded);
    if (end == PhaseEnd::Done && settings.useWav) end = processingPhase(ui, report, l, ahead);
  }
  if (n > 0 && !outputs.empty()) {
    if (end == PhaseEnd::Done) end = compressionPhase(ui, afterProcessing, report, l, encoded);
    if (end == PhaseEnd::Stopped && keepWhole) takeWholeAhead(ahead, l, encoded);
    if (settings.loudness) takeLoudness(*settings.loudness, outputs, encoded, l);
    if (end == PhaseEnd::Done || keepWhole) {
      PhaseEnd tagged = PhaseEnd::Done;
      if (std::any_of(outputs.begin(), outputs.end(),
                      [](const RunOutput& o) { return o.tagged(); }))
        tagged = taggingPhase(table, ui, outputs, cover, report, l, encoded);
      else
        publishPhase(ui, report, l, encoded);
      if (end == PhaseEnd::Done) end = tagged;
      if (cover && settings.cover.file() && n > 0)
        writeCoverFile(*cover, l.OutputPaths.front().front(), report);
      if (end == PhaseEnd::Done || keepWhole)
        if (settings.deleteWaves()) deletionPhase(ui, report, l, encoded);
    } else if (end == PhaseEnd::Stopped) {
      // As a Cancel leaves them: the files compressed whole take their names, untagged.
      publishPhase(ui, report, l, encoded);
    }
  }

  l.Stopped = end == PhaseEnd::Stopped;
  markWritten(outputs, encoded, l);
  if (end == PhaseEnd::Stopped) {
    report.AddLine(QCoreApplication::translate("RipRun", "ПРЕРВАНО"));
  } else {
    phaseTitle(report, QCoreApplication::translate("RipRun", "ФИНИШ"));
    report.AddIndented(
        QCoreApplication::translate("RipRun", "Ошибок: %1").arg(report.ErrorCount()));
  }
  // The log ends with the whole report; one that cannot be written is an error after it.
  if (settings.log) {
    // The sheet goes with the log, before it: a sheet that cannot be written is in its report.
    if (settings.log->writeLog && !outputs.empty() && (end == PhaseEnd::Done || keepWhole))
      writeRunCueSheet(drive, table, l, outputs, encoded, kept, report);
    writeRunLog(drive, table, l, encoded, kept, runLogContext(settings), end == PhaseEnd::Stopped,
                report);
  }
  ui.view.showMain();
  return l;
}

std::vector<EncodeStatus> encodeEach(FileEncoder& coder, FinalReport& report,
                                     const std::function<bool()>& cancelled,
                                     const std::function<void(qsizetype index)>& failed) {
  const QStringList inputs = coder.InputFiles();
  const QStringList outputs = coder.OutputFiles();
  const qsizetype n = std::min(inputs.size(), outputs.size());
  std::vector<EncodeStatus> status(n, EncodeStatus::NotReached);

  // The coder counts files from where each call starts; offset makes them run indexes.
  qsizetype offset = 0, current = -1;
  const TProcessFileEvent begin = coder.OnBeginFile, end = coder.OnEndFile;
  // The coder's own handlers look their paths up in its lists, which hold the files from
  // offset on during each call: they get the coder's own numbers.
  coder.OnBeginFile = [&](FileEncoder* s, uint16_t num, const QString& name) {
    current = offset + num;
    if (begin) begin(s, num, name);
  };
  coder.OnEndFile = [&](FileEncoder* s, uint16_t num, const QString& name) {
    status[offset + num] = EncodeStatus::Complete;
    current = -1;
    if (end) end(s, num, name);
  };
  // The run tags each file in its part file before it takes its name.
  coder.setKeepParts(true);
  while (offset < n && !cancelled()) {
    coder.InputFiles() = inputs.mid(offset, n - offset);
    coder.OutputFiles() = outputs.mid(offset, n - offset);
    current = -1;
    try {
      coder.EncodeAll();
      break;
    } catch (const std::exception& e) {
      // A write that failed (a full disk) is told in the report's words, naming the file.
      const auto* encoding = dynamic_cast<const EncodeError*>(&e);
      if (encoding && encoding->writeError() && current >= 0)
        report.AddError(QCoreApplication::translate("RipRun", "Невозможно записать файл %1: %2")
                            .arg(outputs[current], writeErrorCause(encoding->writeError())));
      else
        report.AddError(QString::fromUtf8(e.what()));
      if (current < 0) break;  // failed before any file began: nothing more can be done
      status[current] = EncodeStatus::Failed;
      if (failed) failed(current);
      offset = current + 1;
    }
  }
  // A file begun and not ended was stopped by a Cancel; the coder removed it.
  if (current >= 0 && status[current] == EncodeStatus::NotReached)
    status[current] = EncodeStatus::Cancelled;
  coder.setKeepParts(false);
  coder.OnBeginFile = begin;
  coder.OnEndFile = end;
  coder.InputFiles() = inputs;
  coder.OutputFiles() = outputs;
  return status;
}
