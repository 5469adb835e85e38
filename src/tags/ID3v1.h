#pragma once

#include <QByteArray>
#include <QString>

// The genre table: index = the genre byte of a version 1 tag, 0 to 147.
constexpr int kGenreCount = 148;
extern const char* const GenreNames[kGenreCount];
// The index of "Other", given to genre texts that match no name.
constexpr int kOtherGenre = 12;

// The index of the name equal to text without regard to letter case; kOtherGenre when none is.
int genreIndex(const QString& text);

// An ID3 version 1.1 tag: the 128-byte record at the very end of an MP3 file. Texts are
// held as the Windows-1251 bytes that go into the record (characters outside it become "?").
class TID3v1 {
 public:
  static constexpr int kRecordSize = 128;
  static constexpr quint8 kNoGenre = 255;

  TID3v1() { Clear(); }

  void Clear();
  // Control characters and spaces at the end go; then the first 30 characters stay (4 for
  // the year).
  void SetTitle(const QString& text);
  void SetArtist(const QString& text);
  void SetAlbum(const QString& text);
  void SetYear(const QString& text);
  void SetComment(const QString& text);
  // 0 = no track number: the comment may then use all 30 bytes.
  void SetTrack(quint8 track) { track_ = track; }
  // An index into GenreNames, kNoGenre for none.
  void SetGenre(quint8 genre) { genre_ = genre; }

  // The record as it goes into the file.
  QByteArray Record() const;
  // Puts the record at the end of the file, in place of the version 1 tag that ends it, if
  // any. False on any failure (missing file, shorter than 128 bytes, read or write error);
  // the audio is never touched, and a failed append leaves the file as it was (a failed
  // overwrite of an old record in place may leave that record mixed).
  bool WriteToFile(const QString& path) const;

 private:
  QByteArray title_, artist_, album_, year_, comment_;
  quint8 track_ = 0;
  quint8 genre_ = kNoGenre;
};
