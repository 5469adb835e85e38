#include "cd/BASSCD.h"

#include <algorithm>
#include <vector>

#include "base/TimeUtils.h"
#include "cd/CdDrive.h"
#include "cd/DiscIds.h"
#include "cd/ReadOffset.h"
#include "cd/Streams.h"

// Every call holds the drive lock: the player's reader thread reads the same drives, and a
// real drive's handle may be reopened by a readiness query.

namespace {
// The TOC of a drive that is ready; false for no drive, no disc or a damaged one.
bool tocOf(int drive, CdToc& toc) {
  auto d = CdDrives::at(drive);
  return d && d->isReady() && d->readToc(toc);
}
}  // namespace

QString BASS_CD_GetDriveDescription(int drive) {
  const auto lock = CdDrives::lock();
  auto d = CdDrives::at(drive);
  return d ? d->description() : QString();
}

QString driveShownName(int drive) {
  const auto lock = CdDrives::lock();
  auto d = CdDrives::at(drive);
  return d ? d->shownName() : QString();
}

DWORD BASS_CD_IsReady(int drive) {
  const auto lock = CdDrives::lock();
  auto d = CdDrives::at(drive);
  return d && d->isReady() ? 1 : 0;
}

DWORD BASS_CD_DoorIsOpen(int drive) {
  const auto lock = CdDrives::lock();
  auto d = CdDrives::at(drive);
  return d && d->doorIsOpen() ? 1 : 0;
}

int BASS_CD_GetTracks(int drive) {
  const auto lock = CdDrives::lock();
  CdToc toc;
  return tocOf(drive, toc) ? static_cast<int>(toc.tracks.size()) : -1;
}

int32_t BASS_CD_GetTrackLength(int drive, int track) {
  if (track == kHiddenTrack) {
    const int32_t hidden = BASS_CD_GetHiddenTrackLength(drive);
    return hidden > 0 ? hidden : -1;
  }
  const auto lock = CdDrives::lock();
  CdToc toc;
  if (!tocOf(drive, toc) || track < 0 || track >= static_cast<int>(toc.tracks.size()) ||
      !toc.tracks[track].audio)
    return -1;
  return toc.trackSectors(track) * kCdSectorBytes;
}

QString BASS_CD_GetID(int drive, DWORD id) {
  const auto lock = CdDrives::lock();
  CdToc toc;
  if (!tocOf(drive, toc)) return {};
  switch (id) {
    case BASS_CDID_CDDB:
      return toc.cddbQuery();
    case BASS_CDID_ACCURATERIP:
      return accurateRipDiscId(toc).text();
    case BASS_CDID_MUSICBRAINZ:
      return musicBrainzDiscId(toc);
    case BASS_CDID_MUSICBRAINZ_TOC:
      return musicBrainzToc(toc);
    default:
      return {};
  }
}

CdText BASS_CD_GetCDText(int drive) {
  const auto lock = CdDrives::lock();
  auto d = CdDrives::at(drive);
  return d ? d->cdText() : CdText{};
}

DiscDetails BASS_CD_GetDiscDetails(int drive) {
  const auto lock = CdDrives::lock();
  auto d = CdDrives::at(drive);
  return d && d->isReady() ? d->discDetails() : DiscDetails{};
}

int32_t BASS_CD_GetHiddenTrackLength(int drive) {
  // Two seconds of pregap are the norm before track 1; only a longer one may hide a track.
  constexpr int32_t kNormalPregapSectors = 150;
  constexpr uint32_t kChunkSectors = 75;
  const auto lock = CdDrives::lock();
  CdToc toc;
  if (!tocOf(drive, toc) || toc.tracks.empty() || !toc.tracks[0].audio) return 0;
  const int32_t sectors = toc.tracks[0].lsn;
  if (sectors <= kNormalPregapSectors) return 0;
  auto d = CdDrives::at(drive);
  std::vector<uint8_t> chunk(size_t{kChunkSectors} * kCdSectorBytes);
  for (int32_t lsn = 0; lsn < sectors; lsn += kChunkSectors) {
    const auto count = static_cast<uint32_t>(std::min<int32_t>(kChunkSectors, sectors - lsn));
    if (!d->readAudio(lsn, count, chunk.data())) return 0;
    const auto end = chunk.begin() + int64_t{count} * kCdSectorBytes;
    if (std::any_of(chunk.begin(), end, [](uint8_t b) { return b != 0; }))
      return sectors * kCdSectorBytes;
  }
  return 0;
}

bool BASS_CD_GetInfo(int drive, BASS_CD_INFO* info) {
  const auto lock = CdDrives::lock();
  auto d = CdDrives::at(drive);
  if (!d || !info || info->size < sizeof(BASS_CD_INFO)) return false;
  *info = d->info();
  return true;
}

bool BASS_CD_SetSpeed(int drive, int speed) {
  const auto lock = CdDrives::lock();
  auto d = CdDrives::at(drive);
  return d && speed >= 0 && speed <= kMaxReadSpeed && d->setSpeed(speed);
}

DWORD BASS_CD_StreamDamagedSectors(HSTREAM handle) {
  const auto lock = CdDrives::lock();
  auto s = Streams::find(handle);
  return s ? s->damagedSectors : 0;
}

HSTREAM BASS_CD_StreamCreate(int drive, int track, DWORD flags) {
  return BASS_CD_StreamCreateOffset(drive, track, flags, 0);
}

HSTREAM BASS_CD_StreamCreateOffset(int drive, int track, DWORD flags, int readOffset,
                                   uint32_t extraSamples) {
  // The hidden track is only ripped, never played.
  const bool hidden = track == kHiddenTrack && (flags & BASS_STREAM_DECODE) != 0;
  const int32_t hiddenBytes = hidden ? BASS_CD_GetHiddenTrackLength(drive) : 0;
  const auto lock = CdDrives::lock();
  CdToc toc;
  if (!tocOf(drive, toc) || (hidden && hiddenBytes <= 0)) return 0;
  if (!hidden &&
      (track < 0 || track >= static_cast<int>(toc.tracks.size()) || !toc.tracks[track].audio))
    return 0;
  auto s = std::make_shared<Stream>();
  s->drive = CdDrives::at(drive);
  // The hidden track lies from the disc's first sector up to track 1.
  s->firstLsn = hidden ? 0 : toc.tracks[track].lsn;
  s->sectors =
      hidden ? static_cast<uint32_t>(hiddenBytes / kCdSectorBytes) : toc.trackSectors(track);
  s->decode = (flags & BASS_STREAM_DECODE) != 0;
  s->shiftBytes = int64_t{readOffset} * 4;
  s->extraBytes = extraSamples * 4;
  // A playing stream keeps the sound card's pace; only decode reads are held to the drive's.
  if (s->decode) s->paceBytesPerSecond = int64_t{s->drive->pacedSpeed()} * kCdBytesPerSecond;
  // The disc's audio ends with its last audio track (on an enhanced CD, well before the data).
  for (int t = static_cast<int>(toc.tracks.size()) - 1; t >= 0; --t) {
    if (!toc.tracks[t].audio) continue;
    s->audioEndLsn = toc.tracks[t].lsn + toc.trackSectors(t);
    break;
  }
  return Streams::add(std::move(s));
}
