/*
 * Collects what is known about a track in one TrackTags record and turns that record into tag
 * data. rowTags starts a fresh record from the table; applyReleaseIds and takeProof write into an
 * existing one, so they must run after it. The remaining functions only read the record: namedTags
 * lists the tags that have a value, coverPictureBlock packs the image, and vorbisComments joins
 * both with the plain text fields. Nothing is kept between calls.
 */
#include "tags/TrackTags.h"

#include "base/TrackTable.h"
#include "base/TrimControl.h"

TrackTags rowTags(const TrackTable& table, int row) {
  TrackTags t;
  t.title = table.cell(row, TrackTable::Title);
  t.artist = table.cell(row, TrackTable::Artist);
  t.album = table.cell(row, TrackTable::Album);
  t.date = table.cell(row, TrackTable::Year);
  t.genre = table.cell(row, TrackTable::Genre);
  t.track = row + 1;
  t.trackTotal = table.rowCount();
  t.albumArtist = albumArtistOf(table, row);
  return t;
}

// The album's identifiers are set first, so track 0 or a number past the list still gets them; the
// track's own fields then stay as they were.
void applyReleaseIds(const ReleaseIds& ids, int track, TrackTags& t) {
  t.mbAlbumId = ids.release;
  t.mbReleaseGroupId = ids.releaseGroup;
  t.mbAlbumArtistIds = ids.albumArtists;
  t.mbDiscId = ids.discId;
  t.cddbDiscId = ids.cddbDiscId;
  if (track < 1 || track > ids.tracks.size()) return;
  const TrackIds& own = ids.tracks[track - 1];
  t.mbRecordingId = own.recording;
  t.mbReleaseTrackId = own.releaseTrack;
  t.mbArtistIds = own.artists.isEmpty() ? ids.albumArtists : own.artists;
}

QList<NamedTag> namedTags(const TrackTags& t) {
  // Turns an empty text into an empty list, so the filter at the end can treat single and multiple
  // values alike.
  const auto one = [](const QString& value) {
    return value.isEmpty() ? QStringList() : QStringList{value};
  };
  const QList<NamedTag> all = {
      {QStringLiteral("MUSICBRAINZ_ALBUMID"), QStringLiteral("MusicBrainz Album Id"),
       one(t.mbAlbumId)},
      {QStringLiteral("MUSICBRAINZ_RELEASEGROUPID"), QStringLiteral("MusicBrainz Release Group Id"),
       one(t.mbReleaseGroupId)},
      {QStringLiteral("MUSICBRAINZ_ARTISTID"), QStringLiteral("MusicBrainz Artist Id"),
       t.mbArtistIds},
      {QStringLiteral("MUSICBRAINZ_ALBUMARTISTID"), QStringLiteral("MusicBrainz Album Artist Id"),
       t.mbAlbumArtistIds},
      {QStringLiteral("MUSICBRAINZ_RELEASETRACKID"), QStringLiteral("MusicBrainz Release Track Id"),
       one(t.mbReleaseTrackId)},
      {QStringLiteral("MUSICBRAINZ_DISCID"), QStringLiteral("MusicBrainz Disc Id"),
       one(t.mbDiscId)},
      {QStringLiteral("CDDB_DISCID"), QStringLiteral("CDDB DiscID"), one(t.cddbDiscId)},
      {QStringLiteral("VELKOR_RIP"), QStringLiteral("VELKOR_RIP"), one(t.rip)},
      {QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("REPLAYGAIN_TRACK_GAIN"),
       one(t.replayGainTrackGain)},
      {QStringLiteral("REPLAYGAIN_TRACK_PEAK"), QStringLiteral("REPLAYGAIN_TRACK_PEAK"),
       one(t.replayGainTrackPeak)},
      {QStringLiteral("REPLAYGAIN_ALBUM_GAIN"), QStringLiteral("REPLAYGAIN_ALBUM_GAIN"),
       one(t.replayGainAlbumGain)},
      {QStringLiteral("REPLAYGAIN_ALBUM_PEAK"), QStringLiteral("REPLAYGAIN_ALBUM_PEAK"),
       one(t.replayGainAlbumPeak)},
      {QStringLiteral("R128_TRACK_GAIN"), QStringLiteral("R128_TRACK_GAIN"), one(t.r128TrackGain)},
      {QStringLiteral("R128_ALBUM_GAIN"), QStringLiteral("R128_ALBUM_GAIN"), one(t.r128AlbumGain)},
  };
  QList<NamedTag> present;
  for (const NamedTag& n : all)
    if (!n.values.isEmpty()) present << n;
  return present;
}

// A later entry of the same name overwrites an earlier one, and a match replaces whatever t
// already held, even with an empty text. Other names are ignored.
void takeProof(const QList<std::pair<QString, QString>>& held, TrackTags& t) {
  const std::pair<const char*, QString TrackTags::*> kept[] = {
      {"VELKOR_RIP", &TrackTags::rip},
      {"CRC32", &TrackTags::crc},
      {"ACCURATERIP", &TrackTags::accurateRip},
      {"R128_TRACK_GAIN", &TrackTags::r128TrackGain},
      {"R128_ALBUM_GAIN", &TrackTags::r128AlbumGain},
      {"REPLAYGAIN_TRACK_GAIN", &TrackTags::replayGainTrackGain},
      {"REPLAYGAIN_TRACK_PEAK", &TrackTags::replayGainTrackPeak},
      {"REPLAYGAIN_ALBUM_GAIN", &TrackTags::replayGainAlbumGain},
      {"REPLAYGAIN_ALBUM_PEAK", &TrackTags::replayGainAlbumPeak},
  };
  for (const auto& [name, value] : held)
    for (const auto& [keptName, member] : kept)
      if (name.compare(QLatin1String(keptName), Qt::CaseInsensitive) == 0) t.*member = value;
}

QByteArray coverPictureBlock(const TrackTags& t) {
  QByteArray block;
  // Appends n as four bytes, highest first: 10, the length of the MIME type, becomes 00 00 00 0A.
  const auto put = [&block](quint32 n) {
    for (int shift = 24; shift >= 0; shift -= 8) block.append(static_cast<char>(n >> shift));
  };
  const QByteArray mime("image/jpeg");
  put(3);  // front cover
  put(static_cast<quint32>(mime.size()));
  block.append(mime);
  put(0);  // no description
  put(static_cast<quint32>(t.coverWidth));
  put(static_cast<quint32>(t.coverHeight));
  put(24);  // bits per pixel
  put(0);   // not indexed
  put(static_cast<quint32>(t.cover.size()));
  // The fields before the image take 42 bytes: eight numbers of 4 and the 10 characters of the
  // MIME type.
  return block + t.cover;
}

QStringList vorbisComments(const TrackTags& t) {
  // Track 0 is written as TRACKNUMBER=0, while -1 gives an empty text and so no comment; a total
  // of 0 is left out the same way.
  const std::pair<const char*, QString> fields[] = {
      {"TITLE", t.title},
      {"ARTIST", t.artist},
      {"ALBUM", t.album},
      {"ALBUMARTIST", t.albumArtist},
      {"DATE", t.date},
      {"GENRE", t.genre},
      {"TRACKNUMBER", t.track >= 0 ? QString::number(t.track) : QString()},
      {"TRACKTOTAL", t.trackTotal > 0 ? QString::number(t.trackTotal) : QString()},
      {"ISRC", t.isrc},
      {"CRC32", t.crc},
      {"ACCURATERIP", t.accurateRip},
  };
  QStringList comments;
  for (const auto& [name, value] : fields) {
    // Spaces and control characters at the ends are no part of a value.
    const QString text = trimControl(value);
    if (!text.isEmpty()) comments << QString::fromLatin1(name) + u'=' + text;
  }
  // This name carries the recording's identifier, not the release track's, which namedTags
  // supplies under its own name.
  if (!t.mbRecordingId.isEmpty())
    comments << QStringLiteral("MUSICBRAINZ_TRACKID=") + t.mbRecordingId;
  // Each value becomes a comment of its own: two artist ids give two MUSICBRAINZ_ARTISTID
  // comments.
  for (const NamedTag& n : namedTags(t))
    for (const QString& value : n.values) comments << n.vorbis + u'=' + value;
  // Base64 is needed because a comment is text and the block holds raw binary.
  if (!t.cover.isEmpty())
    comments << QLatin1String(kPictureComment) + u'=' +
                    QString::fromLatin1(coverPictureBlock(t).toBase64());
  return comments;
}
