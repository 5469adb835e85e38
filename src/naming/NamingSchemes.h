#pragma once

#include <QString>

#include "base/Translations.h"

class IniFile;
class TrackTable;

// The ten ways of placing a track's file under the output folder. A scheme number
// outside 0 ... kSchemeCount - 1 means "none chosen": the file goes straight into the
// folder, named after the title.
inline constexpr int kSchemeCount = 10;

// The longest folder or file name the file systems allow, in bytes of the platform's
// file-name encoding (UTF-8 here; a Windows name of that many UTF-8 bytes never has more
// than 255 UTF-16 units either).
inline constexpr int kMaxNameBytes = 255;

// The longest start of name that takes at most maxBytes bytes in UTF-8, cut between
// characters (never inside a surrogate pair).
QString fitToBytes(const QString& name, int maxBytes);

// The row text describing a scheme, with the platform's separator.
QString schemeRowText(int scheme);

// The path of one track's file under scheme: path, then the scheme's folders and file name
// made of the cleaned artist, album, number (the track caption) and title, ending in
// extension (the output format's, with its dot: ".mp3"). Folders are named by albumArtist
// (the artist when it is empty), the file by the track's artist.
// A separator is added to path when it has none at its end; path itself is taken as given.
// Names from tags never lead outside path: a folder or file name that is "." or ".." has its
// dots made "_", a NUL becomes "_", and a name longer than kMaxNameBytes is cut at a
// character boundary, the extension kept. Only text is built; nothing is checked on disk.
QString BuildOutputPath(int scheme, const QString& path, const QString& artist,
                        const QString& album, const QString& number, const QString& title,
                        const QString& extension, const QString& albumArtist = {});
// The path of a row of the track table under scheme (BuildOutputPath of its cells).
QString trackOutputPath(int scheme, const QString& path, const TrackTable& table, int row,
                        const QString& extension);

// Section "Other Config" of the settings file. The dialog reads it once at creation; the
// command line reads the scheme for its run, and both front ends the language at start-up.
struct OtherConfig {
  int FileNameMethod = 0;  // the naming scheme; -1 when none is chosen
  // The language the program speaks from its next start: kLanguageAuto (the system's, see
  // chooseLanguage), kLanguageRussian or kLanguageEnglish; any other text reads as auto.
  QString Language = QString::fromLatin1(kLanguageAuto);
};
OtherConfig readOtherConfig(const IniFile& ini);
// Throws EIniFileError when the file cannot be written.
void writeOtherConfig(IniFile& ini, const OtherConfig& config);
