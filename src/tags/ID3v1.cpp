/*
 * Builds a 128-byte ID3v1 record and puts it at the end of an MP3 file. The setters trim, encode
 * and cut each text as it arrives, so the stored bytes already fit their fields and Record only
 * has to lay them out over zeros. WriteToFile looks at the file's last 128 bytes first, to choose
 * between overwriting an old record and appending a new one, and opens the file for writing only
 * after that. The genre table's order is the numbering of the genre byte, so its entries must not
 * be moved.
 */
#include "tags/ID3v1.h"

#include <QFile>
#include <cstring>

#include "base/NewFile.h"
#include "base/Text1251.h"
#include "base/TrimControl.h"
#include "tags/TagCommon.h"

// Names as the tag's readers have always shown them, misspellings included
// ("Psychadelic", "Progessive Rock"): a genre text matches only a name spelled the same.
const char* const GenreNames[kGenreCount] = {
    "Blues",                   // 0
    "Classic Rock",            // 1
    "Country",                 // 2
    "Dance",                   // 3
    "Disco",                   // 4
    "Funk",                    // 5
    "Grunge",                  // 6
    "Hip-Hop",                 // 7
    "Jazz",                    // 8
    "Metal",                   // 9
    "New Age",                 // 10
    "Oldies",                  // 11
    "Other",                   // 12
    "Pop",                     // 13
    "R&B",                     // 14
    "Rap",                     // 15
    "Reggae",                  // 16
    "Rock",                    // 17
    "Techno",                  // 18
    "Industrial",              // 19
    "Alternative",             // 20
    "Ska",                     // 21
    "Death Metal",             // 22
    "Pranks",                  // 23
    "Soundtrack",              // 24
    "Euro-Techno",             // 25
    "Ambient",                 // 26
    "Trip-Hop",                // 27
    "Vocal",                   // 28
    "Jazz+Funk",               // 29
    "Fusion",                  // 30
    "Trance",                  // 31
    "Classical",               // 32
    "Instrumental",            // 33
    "Acid",                    // 34
    "House",                   // 35
    "Game",                    // 36
    "Sound Clip",              // 37
    "Gospel",                  // 38
    "Noise",                   // 39
    "AlternRock",              // 40
    "Bass",                    // 41
    "Soul",                    // 42
    "Punk",                    // 43
    "Space",                   // 44
    "Meditative",              // 45
    "Instrumental Pop",        // 46
    "Instrumental Rock",       // 47
    "Ethnic",                  // 48
    "Gothic",                  // 49
    "Darkwave",                // 50
    "Techno-Industrial",       // 51
    "Electronic",              // 52
    "Pop-Folk",                // 53
    "Eurodance",               // 54
    "Dream",                   // 55
    "Southern Rock",           // 56
    "Comedy",                  // 57
    "Cult",                    // 58
    "Gangsta",                 // 59
    "Top 40",                  // 60
    "Christian Rap",           // 61
    "Pop/Funk",                // 62
    "Jungle",                  // 63
    "Native American",         // 64
    "Cabaret",                 // 65
    "New Wave",                // 66
    "Psychadelic",             // 67
    "Rave",                    // 68
    "Showtunes",               // 69
    "Trailer",                 // 70
    "Lo-Fi",                   // 71
    "Tribal",                  // 72
    "Acid Punk",               // 73
    "Acid Jazz",               // 74
    "Polka",                   // 75
    "Retro",                   // 76
    "Musical",                 // 77
    "Rock & Roll",             // 78
    "Hard Rock",               // 79
    "Folk",                    // 80
    "Folk-Rock",               // 81
    "National Folk",           // 82
    "Swing",                   // 83
    "Fast Fusion",             // 84
    "Bebob",                   // 85
    "Latin",                   // 86
    "Revival",                 // 87
    "Celtic",                  // 88
    "Bluegrass",               // 89
    "Avantgarde",              // 90
    "Gothic Rock",             // 91
    "Progessive Rock",         // 92
    "Psychedelic Rock",        // 93
    "Symphonic Rock",          // 94
    "Slow Rock",               // 95
    "Big Band",                // 96
    "Chorus",                  // 97
    "Easy Listening",          // 98
    "Acoustic",                // 99
    "Humour",                  // 100
    "Speech",                  // 101
    "Chanson",                 // 102
    "Opera",                   // 103
    "Chamber Music",           // 104
    "Sonata",                  // 105
    "Symphony",                // 106
    "Booty Bass",              // 107
    "Primus",                  // 108
    "Porn Groove",             // 109
    "Satire",                  // 110
    "Slow Jam",                // 111
    "Club",                    // 112
    "Tango",                   // 113
    "Samba",                   // 114
    "Folklore",                // 115
    "Ballad",                  // 116
    "Power Ballad",            // 117
    "Rhythmic Soul",           // 118
    "Freestyle",               // 119
    "Duet",                    // 120
    "Punk Rock",               // 121
    "Drum Solo",               // 122
    "A capella",               // 123
    "Euro-House",              // 124
    "Dance Hall",              // 125
    "Goa",                     // 126
    "Drum & Bass",             // 127
    "Club-House",              // 128
    "Hardcore",                // 129
    "Terror",                  // 130
    "Indie",                   // 131
    "BritPop",                 // 132
    "Negerpunk",               // 133
    "Polsk Punk",              // 134
    "Beat",                    // 135
    "Christian Gangsta Rap",   // 136
    "Heavy Metal",             // 137
    "Black Metal",             // 138
    "Crossover",               // 139
    "Contemporary Christian",  // 140
    "Christian Rock",          // 141
    "Merengue",                // 142
    "Salsa",                   // 143
    "Trash Metal",             // 144
    "Anime",                   // 145
    "JPop",                    // 146
    "Synthpop",                // 147
};

// Searches from the start and returns the first match: "hip-hop" gives 7, while an empty text or
// "Hip Hop" matches nothing and gives 12, the index of "Other".
int genreIndex(const QString& text) {
  for (int i = 0; i < kGenreCount; ++i)
    if (text.compare(QLatin1String(GenreNames[i]), Qt::CaseInsensitive) == 0) return i;
  return kOtherGenre;
}

namespace {
// Field offsets and sizes in the record.
constexpr int kTitleAt = 3, kArtistAt = 33, kAlbumAt = 63, kYearAt = 93, kCommentAt = 97;
// The fields adjoin without gaps: 3 + 30 = 33, 33 + 30 = 63, 63 + 30 = 93, 93 + 4 = 97, and 97 +
// 30 = 127, where the genre byte sits.
constexpr int kTextSize = 30, kYearSize = 4;
// The mark and the track number lie inside the comment field, as its 29th and 30th bytes.
constexpr int kTrackMarkAt = 125, kTrackAt = 126, kGenreAt = 127;

// Windows-1251 has one byte per character, so cutting the encoded bytes cannot split a character.
// Trimming comes before the cut, so a space that lands on the last kept position stays. A shorter
// text is not padded here; the zeros come from Record.
QByteArray fieldBytes(const QString& text, int size) {
  return toCp1251(trimControlEnd(text)).left(size);
}

// Needs at + bytes.size() to stay within the record and does not check it; the cuts made in the
// setters guarantee it. Just the text's bytes are copied, without a terminator, so a text that
// fills its field runs right up to the next one.
void put(QByteArray& record, int at, const QByteArray& bytes) {
  std::memcpy(record.data() + at, bytes.constData(), static_cast<size_t>(bytes.size()));
}
}  // namespace

// Leaves an object that is ready for another file. The genre becomes 255 and not 0, because 0 is a
// real genre, "Blues".
void TID3v1::Clear() {
  title_.clear();
  artist_.clear();
  album_.clear();
  year_.clear();
  comment_.clear();
  track_ = 0;
  genre_ = kNoGenre;
}

// The setters store bytes already cut to the field's size, so Record can copy them without looking
// at lengths. Setting a field again replaces its former value.
void TID3v1::SetTitle(const QString& text) { title_ = fieldBytes(text, kTextSize); }
void TID3v1::SetArtist(const QString& text) { artist_ = fieldBytes(text, kTextSize); }
void TID3v1::SetAlbum(const QString& text) { album_ = fieldBytes(text, kTextSize); }
// With four bytes to fill, "2004-05-01" is kept as "2004".
void TID3v1::SetYear(const QString& text) { year_ = fieldBytes(text, kYearSize); }
void TID3v1::SetComment(const QString& text) { comment_ = fieldBytes(text, kTextSize); }

// Starts from 128 zero bytes, so whatever a short or empty text does not cover stays zero, and so
// does the mark byte that comes before a track number.
QByteArray TID3v1::Record() const {
  QByteArray record(kRecordSize, '\0');
  put(record, 0, "TAG");
  put(record, kTitleAt, title_);
  put(record, kArtistAt, artist_);
  put(record, kAlbumAt, album_);
  put(record, kYearAt, year_);
  // With a track number the comment's last two bytes become the version 1.1 mark: a zero
  // byte, then the number.
  put(record, kCommentAt, track_ != 0 ? comment_.left(kTrackMarkAt - kCommentAt) : comment_);
  // With track 7 and a 30-byte comment, bytes 97 to 124 hold the comment's first 28 bytes, 125
  // stays zero and 126 becomes 7.
  if (track_ != 0) record[kTrackAt] = static_cast<char>(track_);
  // Written in every case: with no genre set the byte is 255, since a zero left here would read as
  // "Blues".
  record[kGenreAt] = static_cast<char>(genre_);
  return record;
}

// The file is opened twice: read-only to look at its end, then for writing. In a file of 5,000,000
// bytes an old tag is overwritten at 4,999,872 and the size stays the same; without one the record
// is appended at 5,000,000 and the file grows to 5,000,128.
bool TID3v1::WriteToFile(const QString& path) const {
  const QByteArray record = Record();

  // Only the regular file at the name: never one a symbolic link there points to.
  QFile file;
  if (!openRegularFile(file, path, QIODevice::ReadOnly)) return false;
  // This size decides where the last record would start, where a new one is appended, and the
  // length to which a failed append is cut back.
  const qint64 size = file.size();
  // A file of exactly 128 bytes passes, with the seek going to 0; for anything shorter the offset
  // would be negative.
  if (size < kRecordSize || !file.seek(size - kRecordSize)) return false;
  const QByteArray last = file.read(kRecordSize);
  file.close();
  // A short read could not tell whether a tag is there, and a wrong guess would add a second one
  // or overwrite audio.
  if (last.size() != kRecordSize) return false;

  // An old tag is overwritten where it stands, so the file is never without one; only the
  // last record is replaced, even when the file ends in two.
  const qint64 at = last.startsWith("TAG") ? size - kRecordSize : size;
  // Comes after the checks above, so a file they turn down keeps its attributes, and before the
  // second open, which needs write access.
  if (!clearAttributes(path)) return false;
  // ReadWrite matters: in Qt, WriteOnly by itself truncates the file, which would throw the audio
  // away. Unbuffered sends the record straight to the system, so a short write shows in the result
  // of write.
  if (!openRegularFile(file, path, QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;
  if (file.seek(at) && file.write(record) == kRecordSize && file.flush()) {
    file.close();
    // close returns nothing, so a failure while closing can be seen only in the error state, read
    // afterwards.
    return file.error() == QFileDevice::NoError;
  }
  // A short append (a full disk) must not leave half a record behind the audio.
  if (at == size) file.resize(size);
  // A failed overwrite gets here without a resize: it wrote inside the old record, so the file's
  // length has not changed.
  return false;
}
