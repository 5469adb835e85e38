#pragma once

#include <QString>
#include <QStringList>
#include <utility>

class TrackTable;

// A track's identifiers in the MusicBrainz database (UUIDs, lower case).
struct TrackIds {
  QString recording;
  QString releaseTrack;
  QStringList artists;  // the track's own artist credit; empty where the album's holds
  bool operator==(const TrackIds&) const = default;
};

// Where the names of a disc came from, kept from the lookup to the tags so that a tagger or
// scrobbler need not look the album up again: the MusicBrainz release's identifiers, or the
// CDDB entry's disc id. Empty when the names were typed.
struct ReleaseIds {
  QString release;
  QString releaseGroup;
  QStringList albumArtists;
  QString discId;          // the disc's MusicBrainz id, 28 characters
  QList<TrackIds> tracks;  // in disc order
  QString cddbDiscId;      // 8 hex digits
  bool operator==(const ReleaseIds&) const = default;
};

// What a track's file is tagged with, whatever the kind of tag: the track table's row and the
// disc's data, and for the archive the provenance of its rip. Empty texts (and 0 numbers) are
// left out of every tag.
struct TrackTags {
  QString title;
  QString artist;
  QString album;
  QString albumArtist;
  QString date;
  QString genre;
  int track = -1;      // from 1; 0 the hidden track before track 1; -1 none
  int trackTotal = 0;  // tracks on the disc
  QString isrc;
  QString crc;          // the capture's CRC32, 8 hex digits
  QString accurateRip;  // the AccurateRip verdict, as the log tells it
  // The rip's proof in fixed English words, so the file carries it wherever it goes:
  // "CRC 265FAEAE, AccurateRip accurate (confidence 12)".
  QString rip;
  // The disc's identifiers, and this track's among them.
  QString mbAlbumId, mbReleaseGroupId, mbDiscId, mbRecordingId, mbReleaseTrackId;
  QStringList mbArtistIds, mbAlbumArtistIds;
  QString cddbDiscId;
  // Loudness: ReplayGain 2.0 ("-7.03 dB", "0.988547"), or for Opus the R128 gains (Q7.8,
  // relative to outputGain) with the header's output gain (Q7.8 dB).
  QString replayGainTrackGain, replayGainTrackPeak, replayGainAlbumGain, replayGainAlbumPeak;
  QString r128TrackGain, r128AlbumGain;
  int outputGain = 0;
  // The album's front cover, JPEG, and its size in pixels; empty when none is embedded.
  QByteArray cover;
  int coverWidth = 0, coverHeight = 0;
};

// A tag of free name that both kinds of tag carry: a Vorbis comment's name, and the
// description of an ID3v2 TXXX frame. Several values are several comments, and in ID3v2.3
// one frame with the values joined by "/".
struct NamedTag {
  QString vorbis;
  QString id3;
  QStringList values;
};

// The table's row: its texts, its track number, the table's track count, and as album artist
// the artist every row shares (none when they differ).
TrackTags rowTags(const TrackTable& table, int row);

// Copies the release's identifiers, and those of the track (1-based) when it has them.
void applyReleaseIds(const ReleaseIds& ids, int track, TrackTags& tags);

// The identifiers and the rip's proof, in the names the common taggers read (the recording's
// id goes to ID3v2 as a UFID frame instead, see kMusicBrainzOwner); only those with a value.
QList<NamedTag> namedTags(const TrackTags& tags);
// Takes from tags a file already holds (name or description, value; names in any case, as
// Vorbis comments allow) what a later run cannot measure again: the rip's proof (VELKOR_RIP,
// and the archive's CRC32 and ACCURATERIP) and the ReplayGain and R128 values.
void takeProof(const QList<std::pair<QString, QString>>& held, TrackTags& tags);
// The cover as a FLAC picture block's body (front cover, image/jpeg, 24 bits), which a FLAC
// file holds as a block of its own and an Ogg file in base64 as METADATA_BLOCK_PICTURE.
QByteArray coverPictureBlock(const TrackTags& tags);
inline constexpr const char* kPictureComment = "METADATA_BLOCK_PICTURE";
// The owner of the ID3v2 UFID frame that holds the MusicBrainz recording id.
inline constexpr const char* kMusicBrainzOwner = "http://musicbrainz.org";

// The tags as Vorbis comments, "NAME=value" in a fixed order, with the names the common
// taggers read (TITLE, ARTIST, ALBUM, ALBUMARTIST, DATE, GENRE, TRACKNUMBER, TRACKTOTAL, ISRC)
// and CRC32 and ACCURATERIP for the provenance, then namedTags with MUSICBRAINZ_TRACKID, then
// the cover as METADATA_BLOCK_PICTURE (see coverPictureBlock).
QStringList vorbisComments(const TrackTags& tags);
