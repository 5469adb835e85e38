#include "tags/ID3v2.h"

#include <QFile>
#include <QSaveFile>

#include "base/NewFile.h"
#include "tags/TagCommon.h"

namespace {
constexpr int kHeaderSize = 10;
// Four 7-bit bytes hold a size below 2^28.
constexpr qint64 kMaxSyncsafe = (qint64(1) << 28) - 1;
// The copy is streamed in blocks of this many bytes, so memory stays flat on long tracks.
constexpr qint64 kCopyBlock = 1 << 20;

enum TextEncoding : char { Latin1 = 0, Utf16 = 1 };

bool fitsLatin1(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0xFF) return false;
  return true;
}

// A text in the given encoding, without terminator; UTF-16 begins with its byte order mark.
QByteArray encodeText(const QString& text, TextEncoding encoding) {
  if (encoding == Latin1) return text.toLatin1();
  QByteArray bytes("\xFF\xFE", 2);
  for (QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  return bytes;
}

void appendBigEndian(QByteArray& out, quint32 value, bool syncsafe) {
  const int shift = syncsafe ? 7 : 8;
  const quint32 mask = syncsafe ? 0x7F : 0xFF;
  for (int i = 3; i >= 0; --i) out.append(static_cast<char>((value >> (shift * i)) & mask));
}

void appendFrame(QByteArray& out, const char* id, const QByteArray& content) {
  out.append(id, 4);
  appendBigEndian(out, static_cast<quint32>(content.size()), false);
  out.append(2, '\0');  // flags
  out.append(content);
}

void appendTextFrame(QByteArray& out, const char* id, const QString& text) {
  if (text.isEmpty()) return;
  const TextEncoding encoding = fitsLatin1(text) ? Latin1 : Utf16;
  appendFrame(out, id, encoding + encodeText(text, encoding));
}

// The comment: language "eng", an empty description with its terminator, then the text.
void appendCommentFrame(QByteArray& out, const QString& text) {
  if (text.isEmpty()) return;
  const TextEncoding encoding = fitsLatin1(text) ? Latin1 : Utf16;
  const QByteArray emptyDescription =
      encodeText(QString(), encoding) + QByteArray(encoding == Latin1 ? 1 : 2, '\0');
  appendFrame(out, "COMM",
              encoding + QByteArray("eng") + emptyDescription + encodeText(text, encoding));
}

// The start and size of the file being tagged.
struct TagInfo {
  QByteArray header;
  qint64 fileSize = 0;

  // Where the audio begins: after the old version 2 tag, or 0 when the file has none.
  qint64 audioStart() const {
    if (!header.startsWith("ID3")) return 0;
    qint64 tagSize = 0;
    for (int i = 6; i < kHeaderSize; ++i) {
      const auto b = static_cast<quint8>(header[i]);
      if (b & 0x80) return 0;  // not a syncsafe size: not a tag, keep every byte
      tagSize = (tagSize << 7) | b;
    }
    qint64 skip = kHeaderSize + tagSize;
    // A version 2.4 tag may end in a 10-byte footer (flag bit 4).
    if (header[3] == 4 && (static_cast<quint8>(header[5]) & 0x10)) skip += kHeaderSize;
    return skip > fileSize ? 0 : skip;
  }
};
}  // namespace

void TID3v2::Clear() {
  title_.clear();
  artist_.clear();
  albumArtist_.clear();
  album_.clear();
  year_.clear();
  genre_.clear();
  isrc_.clear();
  comment_.clear();
  track_ = 0;
}

QByteArray TID3v2::Tag() const {
  QByteArray frames;
  appendTextFrame(frames, "TIT2", title_);
  appendTextFrame(frames, "TPE1", artist_);
  // A player takes the track's artist for the album's where TPE2 is missing.
  appendTextFrame(frames, "TPE2", albumArtist_ == artist_ ? QString() : albumArtist_);
  appendTextFrame(frames, "TALB", album_);
  appendTextFrame(frames, "TRCK", track_ != 0 ? QString::number(track_) : QString());
  appendTextFrame(frames, "TYER", year_);
  appendTextFrame(frames, "TCON", genre_);
  appendTextFrame(frames, "TSRC", isrc_);
  appendCommentFrame(frames, comment_);

  QByteArray tag("ID3\x03\x00\x00", 6);
  appendBigEndian(tag, static_cast<quint32>(frames.size()), true);
  return tag + frames;
}

bool TID3v2::WriteToFile(const QString& path) const {
  const QByteArray tag = Tag();
  if (tag.size() - kHeaderSize > kMaxSyncsafe) return false;

  // Only the regular file at the name: never one a symbolic link there points to.
  QFile source;
  if (!openRegularFile(source, path, QIODevice::ReadOnly)) return false;
  TagInfo old;
  old.header = source.read(kHeaderSize);
  old.fileSize = source.size();
  if (old.header.size() != kHeaderSize) return false;
  const qint64 audioStart = old.audioStart();
  // The copy takes the file's permissions: a read-only file becomes writable by its owner.
  if (!clearAttributes(path)) return false;

  // QSaveFile writes a temporary in the file's folder with the file's permissions and
  // renames it over the file on commit; a failure before that discards the temporary.
  QSaveFile copy(path);
  bool ok =
      copy.open(QIODevice::WriteOnly) && copy.write(tag) == tag.size() && source.seek(audioStart);
  for (qint64 left = old.fileSize - audioStart; ok && left > 0;) {
    const QByteArray block = source.read(qMin(left, kCopyBlock));
    ok = !block.isEmpty() && copy.write(block) == block.size();
    left -= block.size();
  }
  source.close();
  if (!ok) {
    copy.cancelWriting();
    return false;
  }
  return copy.commit();
}
