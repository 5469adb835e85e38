/*
 * Checks TID3v2 in two ways: the bytes that Tag() builds in memory are compared with frames put
 * together by hand, and files on disk are compared before and after WriteToFile(). The file tests
 * share a fixture with a temporary folder, a path in it and generated MP3 audio, often closed by a
 * version 1 record from TID3v1. TagLib reads one written file back, so the layout is also judged
 * by an independent reader. The other file tests cover replacing an old tag and the cases where
 * writing must fail and leave the old bytes alone.
 */
#include <gtest/gtest.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "TagTestFiles.h"
#include "support/TagLibText.h"
#include "support/TestFiles.h"
#include "tags/ID3v1.h"
#include "tags/ID3v2.h"

namespace {
QByteArray bytes(std::initializer_list<int> list) {
  QByteArray out;
  for (int b : list) out.append(static_cast<char>(b));
  return out;
}

// A frame is four bytes of id, four of size with the high byte first, two of flags, then the
// content. Just the lowest size byte is filled in, so the content must stay under 256 bytes.
QByteArray frame(const char* id, const QByteArray& content) {
  return id + bytes({0, 0, 0, static_cast<int>(content.size()), 0, 0}) + content;
}

// A version 2 tag as other programs leave it: header flags, frames and padding.
QByteArray oldTag(int version, int flags, int sizeAfterHeader) {
  // The size is split into groups of seven bits: 300 gives 2 and 44, since 2 * 128 + 44 = 300. Two
  // groups are written, so sizeAfterHeader can be at most 16383.
  QByteArray tag =
      "ID3" + bytes({version, 0, flags, 0, 0, sizeAfterHeader >> 7, sizeAfterHeader & 0x7F});
  // The length is passed because the text opens with a zero byte, the mark for Latin-1, where a
  // plain C string would end.
  tag += frame("TIT2", QByteArray("\0Old title", 10));
  // The header and the frame take 30 bytes, so a size of 300 is filled up with 280 zeros.
  // sizeAfterHeader must be at least 20, or the frame would not fit in the size it states.
  return tag + QByteArray(10 + sizeAfterHeader - tag.size(), '\0');
}

class ID3v2File : public ::testing::Test {
 protected:
  // Declared before path, because members are initialised in this order and path is built from the
  // folder.
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("track.mp3"));
  // 200 frames of 417 bytes are 83400 bytes, which is far more than the tags written in front of
  // them.
  QByteArray audio = mp3Audio(200);

  QByteArray v1Record() {
    TID3v1 v1;
    v1.SetTitle(QStringLiteral("Title"));
    return v1.Record();
  }
};
}  // namespace

TEST(TID3v2, AsciiTagLayout) {
  TID3v2 tag;
  // White space at both ends is dropped: the frame expected below holds the single letter T.
  tag.SetTitle(QStringLiteral(" \tT\r\n"));
  tag.SetArtist(QStringLiteral("A"));
  tag.SetAlbum(QStringLiteral("B"));
  tag.SetTrack(3);
  tag.SetYear(QStringLiteral("2001"));
  tag.SetGenre(QStringLiteral("Rock"));
  tag.SetComment(QStringLiteral("Hello"));
  // "\0" and the digits after it are separate literals, because "\03" in one literal would be read
  // as a single octal escape. The comment frame has ten bytes of content: the encoding, "eng", a
  // zero that ends an empty description, and five letters.
  const QByteArray frames =
      frame("TIT2", QByteArray("\0T", 2)) + frame("TPE1", QByteArray("\0A", 2)) +
      frame("TALB", QByteArray("\0B", 2)) +
      frame("TRCK", QByteArray("\0"
                               "3",
                               2)) +
      frame("TYER", QByteArray("\0"
                               "2001",
                               5)) +
      frame("TCON", QByteArray("\0Rock", 5)) + frame("COMM", QByteArray("\0eng\0Hello", 10));
  // The seven frames add up to 98 bytes, below 128, so the size fits in the last of its four
  // bytes.
  EXPECT_EQ(tag.Tag(), "ID3" + bytes({3, 0, 0, 0, 0, 0, static_cast<int>(frames.size())}) + frames);

  tag.Clear();
  EXPECT_EQ(tag.Tag(), "ID3" + bytes({3, 0, 0, 0, 0, 0, 0})) << "the empty tag";
  tag.SetTrack(12);
  tag.SetComment(QStringLiteral("  "));
  // mid(10) skips the tag header and leaves the frames alone to compare. The comment of two spaces
  // is trimmed to nothing and so gets no frame.
  EXPECT_EQ(tag.Tag().mid(10), frame("TRCK", QByteArray("\0"
                                                        "12",
                                                        3)))
      << "no empty comment frame";

  // The album artist follows the track's, only when it is another.
  tag.Clear();
  tag.SetArtist(QStringLiteral("A"));
  tag.SetAlbumArtist(QStringLiteral("A"));
  EXPECT_EQ(tag.Tag().mid(10), frame("TPE1", QByteArray("\0A", 2)));
  tag.SetAlbumArtist(QStringLiteral("VA"));
  EXPECT_EQ(tag.Tag().mid(10),
            frame("TPE1", QByteArray("\0A", 2)) + frame("TPE2", QByteArray("\0VA", 3)));
}

// Each of the four size bytes carries seven bits: 200 is 1 * 128 + 72, and 20000 is 1 * 16384 + 28
// * 128 + 32. Plain base 256 would give other bytes for both.
TEST(TID3v2, SizeIsSyncsafe) {
  const std::pair<int, QByteArray> cases[] = {
      {200, bytes({0, 0, 1, 72})},
      {20000, bytes({0, 1, 28, 32})},
  };
  for (const auto& [frameBytes, size] : cases) {
    TID3v2 tag;
    tag.SetTitle(QString(frameBytes - 11, QLatin1Char('x')));  // one frame: 10 + 1 + text
    const QByteArray t = tag.Tag();
    EXPECT_EQ(t.size(), 10 + frameBytes);
    EXPECT_EQ(t.mid(6, 4), size) << frameBytes;
  }
}

// The encoding is chosen for each frame by its own text: "Café" stays Latin-1, with 0xE9 for its
// last letter, although the title beside it needs UTF-16.
TEST(TID3v2, TextsOutsideLatin1AreUtf16WithByteOrderMark) {
  TID3v2 tag;
  tag.SetTitle(QStringLiteral("Кино"));
  tag.SetArtist(QStringLiteral("Café"));
  tag.SetComment(QStringLiteral("Да"));
  // In the UTF-16 comment the empty description has a byte order mark of its own and a two-byte
  // zero as its end; the text then starts with a second mark.
  const QByteArray frames =
      frame("TIT2", bytes({1, 0xFF, 0xFE, 0x1A, 0x04, 0x38, 0x04, 0x3D, 0x04, 0x3E, 0x04})) +
      frame("TPE1", bytes({0, 'C', 'a', 'f', 0xE9})) +
      frame("COMM",
            bytes({1, 'e', 'n', 'g', 0xFF, 0xFE, 0, 0, 0xFF, 0xFE, 0x14, 0x04, 0x30, 0x04}));
  EXPECT_EQ(tag.Tag(), "ID3" + bytes({3, 0, 0, 0, 0, 0, static_cast<int>(frames.size())}) + frames);
}

TEST_F(ID3v2File, TagLibReadsEveryFrame) {
  // The version 1 title differs from the version 2 title set below, so each check shows which of
  // the two tags it was read from.
  ASSERT_TRUE(writeFileBytes(path, audio + v1Record()));
  TID3v2 tag;
  tag.SetTitle(QStringLiteral("Группа крови"));
  tag.SetArtist(QStringLiteral("Kino"));
  tag.SetAlbum(QStringLiteral("Альбом № 1"));
  tag.SetYear(QStringLiteral("1988"));
  tag.SetGenre(QStringLiteral("Rock"));
  tag.SetComment(QStringLiteral("Velkor! Привет"));
  tag.SetTrack(7);
  ASSERT_TRUE(tag.WriteToFile(path));

  // The second argument tells TagLib not to analyse the audio, which is not needed here. The tag
  // pointers taken from the file belong to it and are valid while it lives.
  TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
  TagLib::ID3v2::Tag* v2 = file.ID3v2Tag();
  ASSERT_NE(v2, nullptr);
  EXPECT_EQ(v2->header()->majorVersion(), 3u);
  EXPECT_EQ(fromTagLib(v2->title()), QStringLiteral("Группа крови"));
  EXPECT_EQ(fromTagLib(v2->artist()), QStringLiteral("Kino"));
  EXPECT_EQ(fromTagLib(v2->album()), QStringLiteral("Альбом № 1"));
  EXPECT_EQ(v2->year(), 1988u);
  EXPECT_EQ(fromTagLib(v2->genre()), QStringLiteral("Rock"));
  EXPECT_EQ(fromTagLib(v2->comment()), QStringLiteral("Velkor! Привет"));
  EXPECT_EQ(v2->track(), 7u);
  ASSERT_NE(file.ID3v1Tag(), nullptr);
  EXPECT_EQ(fromTagLib(file.ID3v1Tag()->title()), QStringLiteral("Title"));
}

TEST_F(ID3v2File, ReplacesTheOldTagAndKeepsEverythingAfterIt) {
  TID3v2 tag;
  tag.SetTitle(QStringLiteral("New"));
  tag.SetTrack(1);
  // The size 0x7F in the top group means 127 * 2097152 = 266338304 bytes, far past the end of a
  // file of some 83 KB.
  const QByteArray tooLong = "ID3" + bytes({3, 0, 0, 0x7F, 0, 0, 0});
  // 0x80 has its top bit set, which a syncsafe byte must not have, so this size cannot be trusted
  // to say where the audio starts.
  const QByteArray notSyncsafe = "ID3" + bytes({3, 0, 0, 0, 0, 0x80, 0});
  // A header counts as an old tag if its size can be believed; otherwise its bytes are kept as if
  // they were audio. With flag 0x10 a footer of ten bytes follows that the size leaves out, so
  // that tag takes up 10 + 100 + 10 = 120 bytes.
  const struct {
    const char* name;
    QByteArray front;  // what the file begins with
    QByteArray kept;   // what of it stays behind the new tag
  } cases[] = {
      {"no tag", {}, {}},
      {"version 2.3 with padding", oldTag(3, 0, 300), {}},
      {"version 2.4 with footer",
       oldTag(4, 0x10, 100) + "3DI" + bytes({4, 0, 0x10, 0, 0, 0, 100}),
       {}},
      {"size beyond the file: kept", tooLong, tooLong},
      {"size not syncsafe: kept", notSyncsafe, notSyncsafe},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(writeFileBytes(path, c.front + audio + v1Record()));
    ASSERT_TRUE(tag.WriteToFile(path)) << c.name;
    const QByteArray once = readFileBytes(path);
    EXPECT_EQ(once, tag.Tag() + c.kept + audio + v1Record()) << c.name;
    // The second pass must replace the tag just written and not stack another before it. In the
    // two "kept" cases the odd header now stands right behind the new tag and has to survive this
    // pass too.
    ASSERT_TRUE(tag.WriteToFile(path)) << c.name;
    EXPECT_EQ(readFileBytes(path), once) << c.name << ": written twice";
  }
  // Nothing but the track may remain in the folder, so a helper file left by any of the passes
  // would show here.
  EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("track.mp3")});
}

TEST_F(ID3v2File, FilesItCannotTagStayUnchanged) {
  TID3v2 tag;
  tag.SetTitle(QStringLiteral("New"));
  const QString missing = dir.filePath(QStringLiteral("missing.mp3"));
  EXPECT_FALSE(tag.WriteToFile(missing));
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_FALSE(tag.WriteToFile(dir.path())) << "a folder";

  // The count of 9 takes in the literal's closing zero and makes the file one byte shorter than a
  // tag header.
  const QByteArray shortFile("ID3\3\0\0\0\0", 9);
  ASSERT_TRUE(writeFileBytes(path, shortFile));
  // Made read-only so that a writer which adds write permission before it looks at the content
  // would be noticed.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
  EXPECT_FALSE(tag.WriteToFile(path));
  EXPECT_EQ(readFileBytes(path), shortFile);
  EXPECT_FALSE(QFile::permissions(path) & QFile::WriteOwner) << "not even its permissions";
  EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("track.mp3")});
}

TEST_F(ID3v2File, ReadOnlyFileIsTaggedAndKeepsItsOtherPermissions) {
  ASSERT_TRUE(writeFileBytes(path, audio));
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
  TID3v2 tag;
  tag.SetTitle(QStringLiteral("New"));
  ASSERT_TRUE(tag.WriteToFile(path));
  EXPECT_EQ(readFileBytes(path), tag.Tag() + audio);
  // Qt also reports what the current user may do, in separate User bits. The mask leaves these out
  // and compares the owner, group and other bits.
  const auto unixBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                        QFile::ExeOther;
  // Write permission for the owner is gained by tagging, while the group's read permission has to
  // be carried over.
  EXPECT_EQ(QFile::permissions(path) & unixBits,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

TEST_F(ID3v2File, FullDiskInTheMiddleLeavesTheOldFileWhole) {
  const QByteArray original = oldTag(3, 0, 50) + audio + v1Record();
  ASSERT_TRUE(writeFileBytes(path, original));
  TID3v2 tag;
  tag.SetTitle(QStringLiteral("New"));
  {
    // The limit is 41700 bytes, half the audio, so a full copy of the file must fail part of the
    // way. The braces end the limit's life before the file is read back.
    FileSizeLimit full(static_cast<rlim_t>(audio.size() / 2));
    EXPECT_FALSE(tag.WriteToFile(path));
  }
  EXPECT_EQ(readFileBytes(path), original);
  EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("track.mp3")}) << "no copy left";
}

namespace {

TEST_F(ID3v2File, NoTagIsWrittenThroughALinkAtTheName) {
  // A read-only file elsewhere, and a link to it planted at the file's name.
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath(QStringLiteral("precious.mp3"));
  const QByteArray original = audio + v1Record();
  ASSERT_TRUE(writeFileBytes(target, original));
  ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner));
  // The link stands at path and points to the target, so opening path in the ordinary way would
  // reach the read-only file in the other folder.
  ASSERT_TRUE(QFile::link(target, path));
  TID3v1 v1;
  v1.SetTitle(QStringLiteral("New"));
  TID3v2 v2;
  v2.SetTitle(QStringLiteral("New"));
  EXPECT_FALSE(v1.WriteToFile(path));
  EXPECT_FALSE(v2.WriteToFile(path));
  EXPECT_EQ(readFileBytes(target), original);
  // Changing permissions through a link acts on its target, so this would show a writer that made
  // the file writable first.
  EXPECT_EQ(QFile::permissions(target) & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner);
  EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link itself stays as it was";
}

}  // namespace
