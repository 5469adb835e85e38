/*
 * Gives tests their raw material and an independent view of the results: it writes files and disc
 * images, generates PCM and pictures, limits file sizes, and reads tags and audio back through
 * outside programs. Disc images are written as a sheet with a data file, opened as a drive and
 * handed to CdDrives, which is shared by the whole process. The tag readers run short Python
 * scripts whose output passes through toolOutput and pythonLines, while FLAC audio comes from the
 * flac tool.
 */
#include "support/TestFiles.h"

#include "base/Text1251.h"

#include <csignal>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <cmath>

#include "cd/CdDrive.h"

QByteArray readFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes) {
  // The result of mkpath is not needed: without the folder, the open below fails and the function
  // returns false.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString nativePath(QString path) { return path.replace(QLatin1Char('/'), QDir::separator()); }

QByteArray sinePcm(int frames, int peak) {
  // The left channel repeats about every 370 frames (2π / 0.017), the right about every 203 (2π /
  // 0.031), and both start at 0. Keep peak within 32767, since makePcm narrows each sample to 16
  // bits.
  return makePcm(frames, [peak](int i, int ch) {
    return std::lround(peak * std::sin(i * (ch ? 0.031 : 0.017)));
  });
}

bool TestDisc::make(const std::vector<DiscImageTrack>& tracks, const QString& catalog) {
  cuePath = dir.filePath(QStringLiteral("disc.cue"));
  if (!writeDiscImage(cuePath, tracks, nullptr, catalog)) return false;
  auto drive = openCdioImage(cuePath);
  if (!drive) return false;
  CdDrives::set({std::shared_ptr<CdDrive>(std::move(drive))});
  return true;
}

DiscImageBytes discImageBytes(const QString& name, const std::vector<DiscImageTrack>& tracks) {
  QTemporaryDir dir;
  const QString cue = dir.filePath(name);
  if (!writeDiscImage(cue, tracks)) return {};
  // Chopping three characters off "disc.cue" leaves "disc.", to which "bin" is added, so name must
  // end in a three-letter extension. Both files are read into memory before the temporary folder
  // is deleted on return.
  return {readFileBytes(cue), readFileBytes(cue.chopped(3) + QStringLiteral("bin"))};
}

bool setModifiedIn(const QString& path, int seconds) {
  QFile f(path);
  // ReadWrite keeps the contents, where WriteOnly alone would empty the file. It also creates a
  // missing file instead of failing.
  return f.open(QIODevice::ReadWrite) &&
         f.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                       QFileDevice::FileModificationTime);
}

bool addCdText(TestDisc& disc, bool cp1251) {
  QString cue = QString::fromUtf8(readFileBytes(disc.cuePath));
  // Lines in front of the first TRACK describe the whole disc, those after a TRACK line that
  // track. Where the sheet has no track 2, the second replace finds nothing and changes nothing.
  cue.prepend(QStringLiteral("PERFORMER \"Кино\"\nTITLE \"Группа крови\"\n"));
  cue.replace(QStringLiteral("TRACK 01 AUDIO\n"),
              QStringLiteral("TRACK 01 AUDIO\n    TITLE \"Группа крови\"\n"));
  cue.replace(QStringLiteral("TRACK 02 AUDIO\n"),
              QStringLiteral("TRACK 02 AUDIO\n    TITLE \"Бошетунмай\"\n"
                             "    PERFORMER \"Кино и гости\"\n"));
  if (!writeFileBytes(disc.cuePath, cp1251 ? toCp1251(cue) : cue.toUtf8())) return false;
  // The drive made earlier was opened on the old sheet, so the image is opened anew to take in the
  // added text.
  auto drive = openCdioImage(disc.cuePath);
  if (!drive) return false;
  CdDrives::set({std::shared_ptr<CdDrive>(std::move(drive))});
  return true;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  // Ignoring SIGXFSZ comes before the limit: by default the signal ends the process, and only when
  // it is ignored does the write return an error. Just the soft limit is lowered, because an
  // unprivileged process could not raise a lowered hard limit again.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &old_);
  rlimit limit = old_;
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Only the limit is put back; SIGXFSZ stays ignored for the rest of the process.
FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

std::map<QString, QByteArray> filesUnder(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // Relative keys let the trees of two different folders be compared directly as maps.
    files[QDir(folder).relativeFilePath(path)] = readFileBytes(path);
  }
  return files;
}

QStringList folderEntries(const QString& folder) {
  // System adds broken symbolic links and special files on Unix, which the other filters leave
  // out.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

QByteArray toolOutput(const QString& program, const QStringList& arguments, int* exitCode) {
  QProcess p;
  p.start(program, arguments);
  // A program that does not start, crashes or runs longer than 120 seconds counts as not run.
  // Whatever it had written is still returned, so a caller that needs to tell the difference must
  // pass exitCode.
  const bool ran = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit;
  if (exitCode) *exitCode = ran ? p.exitCode() : -1;
  return p.readAllStandardOutput();
}

QByteArray flacPcm(const QString& path) {
  // Raw output has no header to state the sample format, so byte order and sign are given
  // explicitly.
  return toolOutput(QStringLiteral("flac"),
                    {QStringLiteral("-d"), QStringLiteral("-s"), QStringLiteral("-c"),
                     QStringLiteral("--force-raw-format"), QStringLiteral("--endian=little"),
                     QStringLiteral("--sign=signed"), path});
}

namespace {

// What a Python script of an independent reader prints about path, as texts each ended by a
// zero byte.
QStringList pythonLines(const QString& script, const QString& path) {
  // Debian's python3-mutagen serves Debian's interpreter, whatever else is first on the path.
  const QByteArray out =
      toolOutput(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
  QStringList lines;
  // The zero byte as terminator lets a text contain line breaks. The split leaves an empty piece
  // after the last terminator ("a\0b\0" gives "a", "b" and ""), which is dropped here.
  for (const QByteArray& c : out.split('\0'))
    if (!c.isEmpty()) lines << QString::fromUtf8(c);
  return lines;
}

}  // namespace

QStringList commentsOf(const QString& path) {
  // mutagen keeps a FLAC file's and an Opus file's comments in order, as (name, value) pairs.
  static const QString script = QStringLiteral(
      "import sys, mutagen\n"
      "f = mutagen.File(sys.argv[1])\n"
      "for k, v in f.tags: sys.stdout.buffer.write((k.upper() + '=' + v + '\\0').encode())\n");
  return pythonLines(script, path);
}

// Several values in one TXXX frame come out joined by "/", and a UFID identifier is decoded as
// text.
QStringList id3UserFramesOf(const QString& path) {
  static const QString script = QStringLiteral(
      "import sys, mutagen.id3\n"
      "def out(s): sys.stdout.buffer.write((s + '\\0').encode())\n"
      "for f in mutagen.id3.ID3(sys.argv[1]).values():\n"
      "  if f.FrameID == 'TXXX': out('TXXX:' + f.desc + '=' + '/'.join(f.text))\n"
      "  if f.FrameID == 'UFID': out('UFID:' + f.owner + '=' + f.data.decode())\n");
  return pythonLines(script, path);
}

// Picture data may contain zero bytes, which pythonLines would take for separators, so the script
// sends it as base64 and it is decoded here. The script takes FLAC blocks from the pictures
// attribute, ID3 frames through getall, and Ogg pictures from their comment, where they are base64
// already.
QList<QByteArray> picturesOf(const QString& path) {
  static const QString script = QStringLiteral(
      "import sys, base64, mutagen\n"
      "from mutagen.flac import Picture\n"
      "f = mutagen.File(sys.argv[1])\n"
      "pics = [p.data for p in getattr(f, 'pictures', [])]\n"
      "if f.tags is not None and hasattr(f.tags, 'getall'):\n"
      "  pics += [p.data for p in f.tags.getall('APIC')]\n"
      "elif f.tags is not None:\n"
      "  pics += [Picture(base64.b64decode(v)).data for v in f.tags.get('metadata_block_picture', "
      "[])]\n"
      "for p in pics: sys.stdout.buffer.write(base64.b64encode(p) + b'\\0')\n");
  QList<QByteArray> pictures;
  for (const QString& line : pythonLines(script, path))
    pictures << QByteArray::fromBase64(line.toLatin1());
  return pictures;
}

QByteArray imageBytes(int width, int height, const char* format) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 40));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}
