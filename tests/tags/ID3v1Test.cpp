/*
 * Checks the genre table and the 128-byte ID3v1 record, first as bytes in memory and then at the
 * end of real files. Fields are set on a TID3v1, Record() gives the bytes, and WriteToFile puts
 * them behind the audio or over a record already there. The file tests compare whole contents with
 * audio plus Record(), so a changed audio byte or a stray remainder fails them. TagLib serves as a
 * second reader, with a handler that decodes the text as Windows-1251.
 */
#include <gtest/gtest.h>

#include <taglib/id3v1tag.h>
#include <taglib/mpegfile.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "TagTestFiles.h"
#include "base/Text1251.h"
#include "support/TagLibText.h"
#include "support/TestFiles.h"
#include "tags/ID3v1.h"

// Names are pinned as spelled in the table, "Psychadelic" and "Progessive Rock" included, so
// correcting one there fails this test. Indices 0 and 147 cover both ends.
TEST(GenreNames, TableKeepsItsIndicesAndSpelling) {
  const std::pair<int, const char*> cases[] = {
      {0, "Blues"},        {12, "Other"},           {17, "Rock"},
      {67, "Psychadelic"}, {92, "Progessive Rock"}, {123, "A capella"},
      {147, "Synthpop"},
  };
  for (const auto& [index, name] : cases) EXPECT_STREQ(GenreNames[index], name) << index;
}

// Only letter case is forgiven: "Rock " with a trailing space is not trimmed and falls back to 12,
// "Other", as do empty and unknown texts.
TEST(GenreNames, LookupIgnoresLetterCaseAndFallsBackToOther) {
  const std::pair<const char*, int> cases[] = {
      {"rock", 17}, {"ROCK", 17},  {"Rock", 17}, {"synthpop", 147}, {"blues", 0},
      {"r&b", 14},  {"Rock ", 12}, {"", 12},     {"Polka!", 12},    {"Трэш", 12},
  };
  for (const auto& [text, index] : cases)
    EXPECT_EQ(genreIndex(QString::fromUtf8(text)), index) << text;
  // Every name finds itself: no two entries are equal without regard to case.
  for (int i = 0; i < kGenreCount; ++i)
    EXPECT_EQ(genreIndex(QString::fromLatin1(GenreNames[i])), i);
}

namespace {
// Fields of a record, for the byte checks.
QByteArray field(const QByteArray& record, int at, int size) { return record.mid(at, size); }
// Expects bytes no longer than size; the remainder is filled with zeros, as in the record.
QByteArray padded(const QByteArray& bytes, int size) {
  return bytes + QByteArray(size - bytes.size(), '\0');
}

// Reads the version 1 fields as Windows-1251, as this program writes them.
class Cp1251Handler : public TagLib::ID3v1::StringHandler {
 public:
  TagLib::String parse(const TagLib::ByteVector& data) const override {
    QByteArray bytes(data.data(), static_cast<qsizetype>(data.size()));
    // Text ends at the first zero byte. A value that fills its field has none, and then the whole
    // field is kept.
    bytes.truncate(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    return TagLib::String(fromCp1251(bytes).toUtf8().constData(), TagLib::String::UTF8);
  }
};

class ID3v1File : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Initialised from dir, so it must stay declared after it.
  QString path = dir.filePath(QStringLiteral("track.mp3"));
  QByteArray audio = mp3Audio(20);
};
}  // namespace

// The offsets follow from the field sizes: "TAG" takes 3 bytes, then title at 3, artist at 33 and
// album at 63 take 30 each, the year at 93 takes 4, the comment at 97 takes 30, and the genre is
// the last byte, 127.
TEST(TID3v1, RecordLayout) {
  TID3v1 tag;
  tag.SetTitle(QStringLiteral("abc   "));
  tag.SetArtist(QStringLiteral("  Кино\t\r\n"));
  tag.SetAlbum(QString(40, QLatin1Char('x')));
  tag.SetYear(QStringLiteral("1999 "));
  tag.SetComment(QStringLiteral("Velkor! v1.2"));
  const QByteArray r = tag.Record();
  ASSERT_EQ(r.size(), 128);
  EXPECT_EQ(r.left(3), "TAG");
  // Trailing spaces and control characters go and the field is zero-filled; leading ones stay.
  EXPECT_EQ(field(r, 3, 30), padded("abc", 30));
  EXPECT_EQ(field(r, 33, 30), padded("  \xCA\xE8\xED\xEE", 30));
  // Forty characters are cut to the 30 the field holds, which leaves no terminating zero.
  EXPECT_EQ(field(r, 63, 30), QByteArray(30, 'x'));
  EXPECT_EQ(field(r, 93, 4), "1999");
  EXPECT_EQ(field(r, 97, 30), padded("Velkor! v1.2", 30));
  EXPECT_EQ(static_cast<quint8>(r[127]), 255) << "no genre set";

  tag.SetYear(QStringLiteral("19995"));
  tag.SetGenre(17);
  // A fifth year digit is dropped, so that it cannot run into the comment at 97.
  EXPECT_EQ(field(tag.Record(), 93, 4), "1999");
  EXPECT_EQ(static_cast<quint8>(tag.Record()[127]), 17);

  tag.Clear();
  // An empty record is 3 + 124 + 1 = 128 bytes; its genre is 255 rather than 0, because 0 means
  // "Blues".
  EXPECT_EQ(tag.Record(), "TAG" + QByteArray(124, '\0') + '\xFF');
}

// The emoji takes two QChars but must give a single "?", or the text after it would shift. In the
// expected bytes the digit 1 is written \x31, since a plain 1 after \xB9 would be read as part of
// that escape.
TEST(TID3v1, CharactersWindows1251LacksBecomeQuestionMarks) {
  // One "?" per character, a pair of surrogates (an emoji) included; the rest keeps its bytes.
  const std::pair<QString, QByteArray> cases[] = {
      {QStringLiteral("東京"), "??"},
      {QStringLiteral("a\U0001F3B5b"), "a?b"},
      {QStringLiteral("Ёж №1 €"), "\xA8\xE6 \xB9\x31 \x88"},
      {QStringLiteral("Ĳ—x"), "?\x97x"},
  };
  for (const auto& [text, bytes] : cases) {
    TID3v1 tag;
    tag.SetTitle(text);
    EXPECT_EQ(field(tag.Record(), 3, 30), padded(bytes, 30)) << text.toStdString();
  }
}

// Without a track the comment fills all 30 bytes. With one it keeps 28 (97 to 124); the zero at
// 125 then marks byte 126 as the track number, here 7.
TEST(TID3v1, TrackNumberTakesTheCommentsLastTwoBytes) {
  const QByteArray comment = "123456789012345678901234567890";
  TID3v1 tag;
  tag.SetComment(QString::fromLatin1(comment + "overflow"));
  EXPECT_EQ(field(tag.Record(), 97, 30), comment) << "version 1.0 form without a track";
  tag.SetTrack(7);
  const QByteArray r = tag.Record();
  EXPECT_EQ(field(r, 97, 28), comment.left(28));
  EXPECT_EQ(r[125], '\0');
  EXPECT_EQ(r[126], '\x07');
}

TEST_F(ID3v1File, TagLibReadsEveryField) {
  ASSERT_TRUE(writeFileBytes(path, audio));
  TID3v1 tag;
  tag.SetTitle(QStringLiteral("Группа крови"));
  tag.SetArtist(QStringLiteral("Kino"));
  tag.SetAlbum(QStringLiteral("Альбом"));
  tag.SetYear(QStringLiteral("1988"));
  tag.SetComment(QStringLiteral("Velkor! v1.2"));
  tag.SetTrack(12);
  tag.SetGenre(static_cast<quint8>(genreIndex(QStringLiteral("rock"))));
  ASSERT_TRUE(tag.WriteToFile(path));

  Cp1251Handler handler;
  // TagLib keeps this pointer for the whole process, and its default handler would read the bytes
  // as Latin-1.
  TagLib::ID3v1::Tag::setStringHandler(&handler);
  {
    // The inner block closes the file before the handler is removed. The false skips reading the
    // audio properties, which this test does not use.
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    TagLib::ID3v1::Tag* v1 = file.ID3v1Tag();
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(fromTagLib(v1->title()), QStringLiteral("Группа крови"));
    EXPECT_EQ(fromTagLib(v1->artist()), QStringLiteral("Kino"));
    EXPECT_EQ(fromTagLib(v1->album()), QStringLiteral("Альбом"));
    EXPECT_EQ(v1->year(), 1988u);
    EXPECT_EQ(fromTagLib(v1->comment()), QStringLiteral("Velkor! v1.2"));
    EXPECT_EQ(v1->track(), 12u);
    EXPECT_EQ(v1->genreNumber(), 17u);
    EXPECT_EQ(fromTagLib(v1->genre()), QStringLiteral("Rock"));
  }
  // Null restores TagLib's default; the handler is a local object and must not stay registered
  // after the test.
  TagLib::ID3v1::Tag::setStringHandler(nullptr);
  EXPECT_EQ(readFileBytes(path), audio + tag.Record());
}

TEST_F(ID3v1File, ReplacesOnlyTheLastTag) {
  ASSERT_TRUE(writeFileBytes(path, audio));
  TID3v1 first, second;
  first.SetTitle(QStringLiteral("First"));
  second.SetTitle(QStringLiteral("Second"));
  ASSERT_TRUE(first.WriteToFile(path));
  // The second write finds the record of the first and must replace it instead of adding another
  // 128 bytes.
  ASSERT_TRUE(first.WriteToFile(path));
  EXPECT_EQ(readFileBytes(path), audio + first.Record()) << "one tag, same length";
  ASSERT_TRUE(second.WriteToFile(path));
  EXPECT_EQ(readFileBytes(path), audio + second.Record());

  // A file that ends in two records keeps the first in front of the new one.
  ASSERT_TRUE(writeFileBytes(path, audio + first.Record() + first.Record()));
  // Just the final 128 bytes are replaced. The record before them counts as part of the contents
  // and stays.
  ASSERT_TRUE(second.WriteToFile(path));
  EXPECT_EQ(readFileBytes(path), audio + first.Record() + second.Record());
}

TEST_F(ID3v1File, FilesItCannotTagStayUnchanged) {
  TID3v1 tag;
  EXPECT_FALSE(tag.WriteToFile(dir.filePath(QStringLiteral("missing.mp3"))));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.mp3"))));

  // One byte shorter than a record, so the file is refused. Making it read-only as well shows that
  // the refusal leaves the permissions alone, though a file that can be tagged is made writable.
  const QByteArray shortFile(127, 'a');
  ASSERT_TRUE(writeFileBytes(path, shortFile));
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
  EXPECT_FALSE(tag.WriteToFile(path));
  EXPECT_EQ(readFileBytes(path), shortFile);
  EXPECT_FALSE(QFile::permissions(path) & QFile::WriteOwner) << "not even its permissions";

  EXPECT_FALSE(tag.WriteToFile(dir.path())) << "a folder";
}

TEST_F(ID3v1File, ReadOnlyFileBecomesWritableAndIsTagged) {
  ASSERT_TRUE(writeFileBytes(path, audio));
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
  TID3v1 tag;
  ASSERT_TRUE(tag.WriteToFile(path));
  EXPECT_EQ(readFileBytes(path), audio + tag.Record());
  // The mask covers the three bits of interest: the owner gains write access, while the group
  // keeps read access and gains nothing.
  EXPECT_EQ(QFile::permissions(path) & (QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup),
            QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(ID3v1File, FullDiskLeavesTheFileAsItWas) {
  ASSERT_TRUE(writeFileBytes(path, audio));
  TID3v1 tag;
  tag.SetTitle(QStringLiteral("Title"));
  {
    // There is room for 50 of the record's 128 bytes, so an append would stop partway, and what
    // was written has to be taken off again. The block ends the limit before the contents are
    // checked.
    FileSizeLimit full(static_cast<rlim_t>(audio.size() + 50));
    EXPECT_FALSE(tag.WriteToFile(path));
  }
  EXPECT_EQ(readFileBytes(path), audio) << "no half record behind the audio";
}
