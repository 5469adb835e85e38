#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

#include "base/TrimControl.h"

// An ID3 version 2.3 tag with the text frames the program writes, put at the front of an
// MP3 file in place of any version 2 tag already there.
class TID3v2 {
 public:
  TID3v2() { Clear(); }

  void Clear();
  // Control characters and spaces at both ends go; texts have no length limit.
  void SetTitle(const QString& text) { title_ = trimControl(text); }
  void SetArtist(const QString& text) { artist_ = trimControl(text); }
  // The disc's artist (a compilation's "Various Artists").
  void SetAlbumArtist(const QString& text) { albumArtist_ = trimControl(text); }
  void SetAlbum(const QString& text) { album_ = trimControl(text); }
  void SetYear(const QString& text) { year_ = trimControl(text); }
  // The genre's name, not its number.
  void SetGenre(const QString& text) { genre_ = trimControl(text); }
  void SetComment(const QString& text) { comment_ = trimControl(text); }
  // The recording's ISRC (TSRC).
  void SetIsrc(const QString& text) { isrc_ = trimControl(text); }
  // The track number (0 the hidden track before track 1); negative = no track number frame.
  void SetTrack(int track) { track_ = track; }
  // TXXX frames: each a description and its text.
  void SetUserTexts(const QList<std::pair<QString, QString>>& texts) { userTexts_ = texts; }
  // An APIC frame: the front cover, a JPEG image; none when empty.
  void SetFrontCover(const QByteArray& jpeg) { cover_ = jpeg; }
  // A UFID frame: the owner's address and the identifier (at most 64 bytes); none when empty.
  void SetUniqueFileId(const QString& owner, const QByteArray& id) {
    ufidOwner_ = owner;
    ufid_ = id.left(64);
  }

  // The whole tag: the 10-byte header, then TIT2, TPE1, TPE2, TALB, TRCK, TYER, TCON, TSRC
  // and COMM, each only when its text is not empty (TPE2 only when it is not TPE1's text), then
  // the TXXX frames, the UFID frame and the APIC frame. No padding. Texts that fit ISO-8859-1
  // are written in it (encoding 0), others as UTF-16 with a byte order mark (encoding 1).
  QByteArray Tag() const;
  // Rewrites the file as the new tag followed by everything after its old version 2 tag
  // (audio and a version 1 tag at the end, byte for byte). The copy is made in the same
  // folder and renamed over the file, so at any moment the old file or the new one exists
  // whole. False on any failure, the file then as it was and no copy left behind.
  bool WriteToFile(const QString& path) const;

  // The TXXX frames (description, text) of the version 2 tag at the start of the file at path,
  // in file order; none when it has no tag or cannot be read.
  static QList<std::pair<QString, QString>> ReadUserTexts(const QString& path);

 private:
  QString title_, artist_, albumArtist_, album_, year_, genre_, isrc_, comment_;
  int track_ = -1;
  QList<std::pair<QString, QString>> userTexts_;
  QString ufidOwner_;
  QByteArray ufid_;
  QByteArray cover_;
};
