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

// A description with its terminator, in the encoding of the frame's text.
QByteArray describedAs(const QString& description, TextEncoding encoding) {
  return encodeText(description, encoding) + QByteArray(encoding == Latin1 ? 1 : 2, '\0');
}

// The comment: language "eng", an empty description, then the text.
void appendCommentFrame(QByteArray& out, const QString& text) {
  if (text.isEmpty()) return;
  const TextEncoding encoding = fitsLatin1(text) ? Latin1 : Utf16;
  appendFrame(
      out, "COMM",
      encoding + QByteArray("eng") + describedAs(QString(), encoding) + encodeText(text, encoding));
}

// A user text: its description, then the text.
void appendUserTextFrame(QByteArray& out, const QString& description, const QString& text) {
  if (text.isEmpty()) return;
  const TextEncoding encoding = fitsLatin1(description + text) ? Latin1 : Utf16;
  appendFrame(out, "TXXX",
              encoding + describedAs(description, encoding) + encodeText(text, encoding));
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

namespace {

// A text of a frame in its encoding: 0 ISO-8859-1, 1 UTF-16 with a byte order mark, 2 UTF-16
// big-endian, 3 UTF-8.
QString decodeText(const QByteArray& bytes, char encoding) {
  switch (encoding) {
    case 0:
      return QString::fromLatin1(bytes);
    case 3:
      return QString::fromUtf8(bytes);
    default:
      break;
  }
  const bool bom =
      bytes.size() >= 2 && (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"));
  const bool little = bom ? bytes.startsWith("\xFF\xFE") : false;
  QString text;
  for (qsizetype i = bom ? 2 : 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<quint8>(bytes[i]), b = static_cast<quint8>(bytes[i + 1]);
    text += QChar(little ? char16_t(a | b << 8) : char16_t(a << 8 | b));
  }
  return text;
}

// Where a text in the encoding ends (its terminator) from `from`, or the size when it has none.
qsizetype textEnd(const QByteArray& bytes, qsizetype from, char encoding) {
  if (encoding == 0 || encoding == 3) {
    const qsizetype zero = bytes.indexOf('\0', from);
    return zero < 0 ? bytes.size() : zero;
  }
  for (qsizetype i = from; i + 1 < bytes.size(); i += 2)
    if (bytes[i] == 0 && bytes[i + 1] == 0) return i;
  return bytes.size();
}

}  // namespace

QList<std::pair<QString, QString>> TID3v2::ReadUserTexts(const QString& path) {
  QList<std::pair<QString, QString>> texts;
  QFile file;
  if (!openRegularFile(file, path, QIODevice::ReadOnly)) return texts;
  TagInfo info;
  info.header = file.read(kHeaderSize);
  info.fileSize = file.size();
  const qint64 end = info.audioStart();
  // Tags with an extended header or unsynchronisation are none of ours: nothing is read.
  if (end <= kHeaderSize || (static_cast<quint8>(info.header[5]) & 0xC0)) return texts;
  const bool syncsafeSizes = info.header[3] == 4;
  const QByteArray frames = file.read(end - kHeaderSize);
  for (qsizetype at = 0; at + kHeaderSize <= frames.size();) {
    const QByteArray id = frames.mid(at, 4);
    if (id[0] == 0) break;  // padding
    quint32 size = 0;
    for (int i = 4; i < 8; ++i)
      size = syncsafeSizes ? (size << 7) | (static_cast<quint8>(frames[at + i]) & 0x7F)
                           : (size << 8) | static_cast<quint8>(frames[at + i]);
    const qsizetype body = at + kHeaderSize;
    if (body + qsizetype(size) > frames.size()) break;
    if (id == "TXXX" && size > 1) {
      const QByteArray content = frames.mid(body, size);
      const char encoding = content[0];
      const qsizetype descriptionEnd = textEnd(content, 1, encoding);
      const qsizetype terminator = encoding == 0 || encoding == 3 ? 1 : 2;
      texts.push_back({decodeText(content.mid(1, descriptionEnd - 1), encoding),
                       decodeText(content.mid(descriptionEnd + terminator), encoding)});
    }
    at = body + size;
  }
  return texts;
}

void TID3v2::Clear() {
  title_.clear();
  artist_.clear();
  albumArtist_.clear();
  album_.clear();
  year_.clear();
  genre_.clear();
  isrc_.clear();
  comment_.clear();
  track_ = -1;
  userTexts_.clear();
  ufidOwner_.clear();
  ufid_.clear();
  cover_.clear();
}

QByteArray TID3v2::Tag() const {
  QByteArray frames;
  appendTextFrame(frames, "TIT2", title_);
  appendTextFrame(frames, "TPE1", artist_);
  // A player takes the track's artist for the album's where TPE2 is missing.
  appendTextFrame(frames, "TPE2", albumArtist_ == artist_ ? QString() : albumArtist_);
  appendTextFrame(frames, "TALB", album_);
  appendTextFrame(frames, "TRCK", track_ >= 0 ? QString::number(track_) : QString());
  appendTextFrame(frames, "TYER", year_);
  appendTextFrame(frames, "TCON", genre_);
  appendTextFrame(frames, "TSRC", isrc_);
  appendCommentFrame(frames, comment_);
  for (const auto& [description, text] : userTexts_)
    appendUserTextFrame(frames, trimControl(description), trimControl(text));
  if (!ufidOwner_.isEmpty() && !ufid_.isEmpty())
    appendFrame(frames, "UFID", ufidOwner_.toLatin1() + '\0' + ufid_);
  // Text encoding 0, the MIME type, picture type 3 (front cover), an empty description.
  if (!cover_.isEmpty())
    appendFrame(frames, "APIC", QByteArray("\0image/jpeg\0\x03\0", 14) + cover_);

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
