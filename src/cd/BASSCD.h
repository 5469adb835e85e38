#pragma once

// The CD part of the audio library: drives, their state and discs, the CDDB identification
// and CD audio streams. Drives are numbered from 0: real drives first, then disc images.
// Drive -1 or one past the last answers "none" (false, 0, an empty text, -1 lengths).

#include <QString>

#include "cd/Bass.h"
#include "cd/CdText.h"
#include "cd/DiscDetails.h"

inline constexpr DWORD BASS_CDID_CDDB = 2;  // BASS_CD_GetID: the CDDB query text
// Our own BASS_CD_GetID kinds: the AccurateRip id, the MusicBrainz disc id and TOC text.
inline constexpr DWORD BASS_CDID_ACCURATERIP = 0x10001;
inline constexpr DWORD BASS_CDID_MUSICBRAINZ = 0x10002;
inline constexpr DWORD BASS_CDID_MUSICBRAINZ_TOC = 0x10003;
inline constexpr DWORD BASS_STREAM_DECODE = 0x200000;  // BASS_CD_StreamCreate: decode only
inline constexpr DWORD BASS_STREAM_PLAY = 0x10000;     // BASS_CD_StreamCreate: for playing

struct BASS_CD_INFO {
  DWORD size = sizeof(BASS_CD_INFO);  // 24
  DWORD rwflags = 0;                  // capability bits
  DWORD canopen = 0;                  // the door can be opened
  DWORD canlock = 0;                  // the door can be locked
  DWORD maxspeed = 0;                 // top read speed, kB/s
  DWORD cache = 0;                    // cache size, kB
};
static_assert(sizeof(BASS_CD_INFO) == 24);

// Capability bits of BASS_CD_INFO::rwflags.
inline constexpr DWORD BASS_CD_RWFLAG_READCDR = 1u << 0;
inline constexpr DWORD BASS_CD_RWFLAG_READCDRW = 1u << 1;
inline constexpr DWORD BASS_CD_RWFLAG_READCDRW2 = 1u << 2;
inline constexpr DWORD BASS_CD_RWFLAG_READDVD = 1u << 3;
inline constexpr DWORD BASS_CD_RWFLAG_READDVDR = 1u << 4;
inline constexpr DWORD BASS_CD_RWFLAG_READDVDRAM = 1u << 5;
inline constexpr DWORD BASS_CD_RWFLAG_READM2F1 = 1u << 20;
inline constexpr DWORD BASS_CD_RWFLAG_READM2F2 = 1u << 21;
inline constexpr DWORD BASS_CD_RWFLAG_READMULTI = 1u << 22;
inline constexpr DWORD BASS_CD_RWFLAG_READCDDA = 1u << 24;
inline constexpr DWORD BASS_CD_RWFLAG_READCDDASIA = 1u << 25;
inline constexpr DWORD BASS_CD_RWFLAG_READUPC = 1u << 30;

// The drive's description, which names its settings section; a null text past the last drive.
QString BASS_CD_GetDriveDescription(int drive);
// The drive's name as the user sees it, in the running language; null past the last drive.
QString driveShownName(int drive);
DWORD BASS_CD_IsReady(int drive);
DWORD BASS_CD_DoorIsOpen(int drive);
// Number of tracks; -1 when there is no usable disc.
int BASS_CD_GetTracks(int drive);
// Our own track index of the hidden track, the audio before track 1 (see
// BASS_CD_GetHiddenTrackLength), for the length and decode stream calls: "track 00".
inline constexpr int kHiddenTrack = -1;
// Track length in bytes of CD audio; -1 for a data track, a missing track or no disc. Of
// kHiddenTrack, the hidden track's length; -1 when the disc has none.
int32_t BASS_CD_GetTrackLength(int drive, int track);
// With BASS_CDID_CDDB: "discid count offset... seconds"; with the others the texts of
// cd/DiscIds.h. Empty when there is no disc (or no audio track).
QString BASS_CD_GetID(int drive, DWORD id);
bool BASS_CD_GetInfo(int drive, BASS_CD_INFO* info);
// Our own call: the CD-Text of the disc in the drive; empty for none, or no disc.
CdText BASS_CD_GetCDText(int drive);
// Our own call: the catalogue number, ISRCs, flags and pregaps of the disc in the drive;
// empty for none, or no disc.
DiscDetails BASS_CD_GetDiscDetails(int drive);
// Our own call: the length in bytes of the hidden track, the audio before track 1 (its pregap,
// from LSN 0 to its start) when it lasts longer than 2 seconds and is not all digital silence;
// 0 for none, no disc, or a pregap that cannot be read.
int32_t BASS_CD_GetHiddenTrackLength(int drive);
// Our own: the drive's read speed in x (1x = 176 400 bytes of audio a second), 0 for its top
// speed. A real drive is told at once; a disc image holds the reads of the decode streams
// made of it afterwards to that speed on average, by waiting. False for no drive, a speed
// outside 0..kMaxReadSpeed, or a drive that was not told.
bool BASS_CD_SetSpeed(int drive, int speed);
HSTREAM BASS_CD_StreamCreate(int drive, int track, DWORD flags);
// Our own: a stream of the track as a drive with this read offset (in samples) delivers it
// corrected: its sample j is the drive's sample j + readOffset, read across track
// boundaries, with silence beyond the disc's audio; extraSamples more after the track's end.
// kHiddenTrack streams the hidden track (decode only) when the disc has one.
HSTREAM BASS_CD_StreamCreateOffset(int drive, int track, DWORD flags, int readOffset,
                                   uint32_t extraSamples = 0);
// Of a decode stream: the sectors read so far that the drive could not read exactly (a
// scratched disc), filled as well as could be. 0 for no stream.
DWORD BASS_CD_StreamDamagedSectors(HSTREAM handle);
