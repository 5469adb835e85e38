#pragma once

#include <map>

#include <sys/resource.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "cd/DiscImage.h"

// Reads a whole file; empty when it cannot be read.
QByteArray readFileBytes(const QString& path);
// Writes bytes to a file, creating its folder; false on failure.
bool writeFileBytes(const QString& path, const QByteArray& bytes);
// A path written with "/" in the platform's separators, as the program writes its paths.
QString nativePath(QString path);

// 16-bit stereo PCM, frames × 4 bytes, each sample from f(frame, channel).
template <typename F>
QByteArray makePcm(int frames, F f) {
  QByteArray pcm(frames * 4, '\0');
  auto* s = reinterpret_cast<int16_t*>(pcm.data());
  for (int i = 0; i < frames; ++i) {
    s[2 * i] = static_cast<int16_t>(f(i, 0));
    s[2 * i + 1] = static_cast<int16_t>(f(i, 1));
  }
  return pcm;
}
// A sine of the given peak, different on each channel, so channel mix-ups show.
QByteArray sinePcm(int frames, int peak);

// A disc image written into its own temporary folder and opened as a drive.
struct TestDisc {
  QTemporaryDir dir;
  QString cuePath;
  // Writes the image (with the catalogue number, if given) and makes it the only drive
  // (drive 0). False when it cannot be written.
  bool make(const std::vector<DiscImageTrack>& tracks, const QString& catalog = {});
};

// The sheet and data file writeDiscImage makes for a sheet named name (e.g. "disc.cue"), for
// a test to write them as a copy would, in steps.
struct DiscImageBytes {
  QByteArray cue;
  QByteArray bin;
};
DiscImageBytes discImageBytes(const QString& name, const std::vector<DiscImageTrack>& tracks);
// Sets a file's modification time to seconds from now (negative: in the past). False when it
// cannot.
bool setModifiedIn(const QString& path, int seconds);

// Writes CD-Text into the disc's CUE sheet, in UTF-8 or Windows-1251, and opens the image
// again as drive 0: performer "Кино", title "Группа крови"; track 1 "Группа крови"; track 2
// (when there is one) "Бошетунмай" by "Кино и гости". False when it cannot.
bool addCdText(TestDisc& disc, bool cp1251);

// While it lives, writes of this process that take a regular file beyond `bytes` fail
// (EFBIG), as on a full disk, instead of killing it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();

 private:
  rlimit old_;
};

// The names in a folder, so a test can see that no copy was left behind.
QStringList folderEntries(const QString& folder);

// What a program (a format's own tool, an independent reader) writes on its standard output;
// exitCode, when given, gets its exit code (-1 when it could not be run).
QByteArray toolOutput(const QString& program, const QStringList& arguments,
                      int* exitCode = nullptr);
// The audio of a FLAC file as the flac tool decodes it: 16-bit little-endian samples, no
// header.
QByteArray flacPcm(const QString& path);
// The Vorbis comments of a FLAC or Opus file as mutagen reads them, "NAME=value" in file
// order, names in upper case.
QStringList commentsOf(const QString& path);
// The TXXX and UFID frames of an MP3 file's ID3v2 tag as mutagen reads them,
// "TXXX:description=text" and "UFID:owner=identifier", in file order.
QStringList id3UserFramesOf(const QString& path);
// The pictures' data of a file as mutagen reads them: ID3v2 APIC frames, FLAC PICTURE blocks,
// Ogg METADATA_BLOCK_PICTURE comments.
QList<QByteArray> picturesOf(const QString& path);
// A plain image of that size, stored in format ("PNG", "JPEG").
QByteArray imageBytes(int width, int height, const char* format);

// Every file under folder, hidden ones too, by its path relative to folder, with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder);
