#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/TrackTable.h"
#include "naming/NamingSchemes.h"
#include "naming/ValidFileName.h"
#include "support/TestFiles.h"

namespace {

QString samplePath(int scheme) {
  return BuildOutputPath(scheme, nativePath("/MUS/"), "DJ Pupkin", "First Burst", "07", "Come On!",
                         ".mp3");
}

}  // namespace

TEST(CleanFileName, ReplacesTheNineCharactersAndControlsAndKeepsEverythingElse) {
  EXPECT_EQ(CleanFileName("a\"b*c/d:e<f>g?h\\i|j"), "a_b_c_d_e_f_g_h_i_j");
  const QString kept = QString("T.N.T. ..  Кино – №5 ♪ \u00a0end");
  EXPECT_EQ(CleanFileName(kept), kept);
  // A terminal obeys escape sequences and bidirectional overrides in a listing of the folder.
  EXPECT_EQ(CleanFileName(QString("a\x1b[2Jb\tc\x01"
                                  "d") +
                          QChar(0) + "e\u007f\u0085"),
            "a_[2Jb_c_d_e__");
  EXPECT_EQ(CleanFileName(QString::fromUtf16(u"evil\u202Egpj.mp3\u2066x\u200Fy")),
            "evil_gpj.mp3_x_y");
  // Line and paragraph separators break a listing's line as a line feed does.
  EXPECT_EQ(CleanFileName(QString::fromUtf16(u"a\u2028b\u2029c")), "a_b_c");
  EXPECT_EQ(CleanFileName(""), "");
}

TEST(BuildOutputPath, EachSchemeMatchesItsSample) {
  const char* const expected[] = {
      "/MUS/DJ Pupkin - First Burst/07 - Come On!.mp3",
      "/MUS/DJ Pupkin - First Burst/DJ Pupkin - Come On!.mp3",
      "/MUS/DJ Pupkin - First Burst/Come On!.mp3",
      "/MUS/DJ Pupkin/First Burst/07 - Come On!.mp3",
      "/MUS/DJ Pupkin/First Burst/DJ Pupkin - Come On!.mp3",
      "/MUS/DJ Pupkin/First Burst/Come On!.mp3",
      "/MUS/DJ Pupkin/07 - Come On!.mp3",
      "/MUS/DJ Pupkin/DJ Pupkin - Come On!.mp3",
      "/MUS/DJ Pupkin/Come On!.mp3",
      "/MUS/DJ Pupkin - Come On!.mp3",
  };
  static_assert(std::size(expected) == kSchemeCount);
  for (int scheme = 0; scheme < kSchemeCount; ++scheme)
    EXPECT_EQ(samplePath(scheme), nativePath(expected[scheme])) << "scheme " << scheme;
  // No scheme chosen: the title straight in the folder.
  for (int none : {-1, kSchemeCount, 12})
    EXPECT_EQ(samplePath(none), nativePath("/MUS/Come On!.mp3")) << "scheme " << none;
}

// A compilation: folders go by the album artist, file names by the track's artist, so every
// track lands in one folder. A row without an album artist names by its own artist.
TEST(BuildOutputPath, ACompilationsRowsShareTheAlbumArtistsFolders) {
  TrackRows table;
  table.addRow(trackCaption(16));
  table.setCell(0, TrackTable::Title, "Guest Song");
  table.setCell(0, TrackTable::Artist, "Guest feat. Friend");
  table.setCell(0, TrackTable::Album, "Hits");
  table.setCell(0, TrackTable::AlbumArtist, "Various Artists");
  const char* const expected[] = {
      "/MUS/Various Artists - Hits/16 - Guest Song.mp3",
      "/MUS/Various Artists - Hits/Guest feat. Friend - Guest Song.mp3",
      "/MUS/Various Artists - Hits/Guest Song.mp3",
      "/MUS/Various Artists/Hits/16 - Guest Song.mp3",
      "/MUS/Various Artists/Hits/Guest feat. Friend - Guest Song.mp3",
      "/MUS/Various Artists/Hits/Guest Song.mp3",
      "/MUS/Various Artists/16 - Guest Song.mp3",
      "/MUS/Various Artists/Guest feat. Friend - Guest Song.mp3",
      "/MUS/Various Artists/Guest Song.mp3",
      "/MUS/Guest feat. Friend - Guest Song.mp3",
  };
  for (int scheme = 0; scheme < kSchemeCount; ++scheme)
    EXPECT_EQ(trackOutputPath(scheme, nativePath("/MUS/"), table, 0, ".mp3"),
              nativePath(expected[scheme]))
        << "scheme " << scheme;
  table.setCell(0, TrackTable::AlbumArtist, " ");
  EXPECT_EQ(trackOutputPath(0, nativePath("/MUS/"), table, 0, ".mp3"),
            nativePath("/MUS/Guest feat. Friend - Hits/16 - Guest Song.mp3"));
}

TEST(BuildOutputPath, FolderAndNamePartsAsTheyCome) {
  struct Case {
    int scheme;
    const char* folder;
    const char* artist;
    const char* album;
    const char* number;
    const char* title;
    const char* expected;
  };
  const Case cases[] = {
      // Names are cleaned; the dots of a name stay.
      {3, "/Music", "AC/DC", "Who: Live?", "01", "T.N.T.",
       "/Music/AC_DC/Who_ Live_/01 - T.N.T..mp3"},
      // A folder that already ends with the separator gets no second one.
      {9, "/", "Artist", "Album", "01", "Title", "/Artist - Title.mp3"},
      {0, "/MUS/", "A", "L", "02", "T", "/MUS/A - L/02 - T.mp3"},
      // The folder itself is taken as given, forbidden characters and all.
      {8, "/data/a:b", "A", "L", "03", "T", "/data/a:b/A/T.mp3"},
      // Empty parts give empty pieces.
      {0, "/MUS", "A", "L", "07", "", "/MUS/A - L/07 - .mp3"},
      {5, "/MUS", "", "", "07", "T", "/MUS///T.mp3"},
      // The extension is always ".mp3", whatever the title says.
      {2, "/MUS", "A", "L", "01", "Song.wav", "/MUS/A - L/Song.wav.mp3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BuildOutputPath(c.scheme, nativePath(c.folder), c.artist, c.album, c.number, c.title,
                              ".mp3"),
              nativePath(c.expected))
        << c.expected;
}

TEST(BuildOutputPath, NamesFromTagsNeverLeaveTheOutputFolder) {
  const QString folder = nativePath("/out/music");
  const QStringList hostile = {
      "..", ".", "../..", "..\\..", "/etc", "\\", "", "...", QString("..") + QChar(0) + "x"};
  for (int scheme = -1; scheme < kSchemeCount; ++scheme) {
    for (const QString& artist : hostile) {
      for (const QString& album : hostile) {
        const QString path = BuildOutputPath(scheme, folder, artist, album, "..", "..", ".mp3");
        const QString where =
            QString("scheme %1, artist '%2', album '%3': %4").arg(scheme).arg(artist, album, path);
        EXPECT_TRUE(QDir::cleanPath(path).startsWith("/out/music/")) << qPrintable(where);
        EXPECT_TRUE(path.endsWith(".mp3")) << qPrintable(where);
        EXPECT_FALSE(path.contains(QChar(0))) << qPrintable(where);
        const QStringList names = path.mid(folder.size() + 1).split(QDir::separator());
        EXPECT_FALSE(names.contains(".") || names.contains("..")) << qPrintable(where);
      }
    }
  }
  // Such folder names lose only their dots; the title's dots stay.
  EXPECT_EQ(BuildOutputPath(5, folder, "..", ".", "01", "..", ".mp3"),
            nativePath("/out/music/__/_/...mp3"));
  EXPECT_EQ(BuildOutputPath(3, folder, "...", "a..", "01", "T", ".mp3"),
            nativePath("/out/music/.../a../01 - T.mp3"));
}

TEST(BuildOutputPath, LongNamesAreCutToWhatTheFileSystemTakes) {
  struct Case {
    const char* what;
    QString part;
  };
  const Case cases[] = {
      {"ASCII", QString(300, 'x')},
      {"Cyrillic, two bytes each", QString(200, QChar(0x0416))},
      {"outside the BMP, four bytes each", QString::fromUcs4(U"\U0001F3B5").repeated(100)},
      {"mixed, cut inside a wide character", QString("ab") + QString(200, QChar(0x0416))},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Scheme 4: two folders (artist, album) and a file name "artist - title.mp3".
    const QString path = BuildOutputPath(4, dir.path(), c.part, c.part, "01", c.part, ".mp3");
    const QStringList names = path.mid(dir.path().size() + 1).split(QDir::separator());
    ASSERT_EQ(names.size(), 3);
    for (const QString& name : names) {
      const QByteArray bytes = QFile::encodeName(name);
      EXPECT_LE(bytes.size(), kMaxNameBytes);
      // As long as possible: one more character would not have fit.
      EXPECT_GT(bytes.size(), kMaxNameBytes - 4);
      // Cut between characters: the name is the start of what it was made of.
      EXPECT_EQ(QString::fromUtf8(bytes), name);
    }
    EXPECT_TRUE(c.part.startsWith(names[0]));
    EXPECT_TRUE(names[2].endsWith(".mp3"));
    EXPECT_TRUE((c.part + " - " + c.part).startsWith(names[2].chopped(4)));

    // The file system takes it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(file.errorString());
  }
  // A name of exactly the limit is left alone.
  const QString title(kMaxNameBytes - 4, 'y');
  EXPECT_EQ(BuildOutputPath(8, "/m", "A", "L", "01", title, ".mp3"),
            nativePath("/m/A/") + title + ".mp3");
}

TEST(schemeRowText, UsesThePlatformSeparator) {
  EXPECT_EQ(schemeRowText(0), nativePath("Путь/Исполнитель - Альбом/## - Название.ext"));
  EXPECT_EQ(schemeRowText(9), nativePath("Путь/Исполнитель - Название.ext"));
  EXPECT_EQ(schemeRowText(10), "");
}
