#include "cd/CueSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <cctype>

#include "cd/CdText.h"

namespace {

// A sheet is a few kilobytes; a larger file is no sheet, and is not read whole.
constexpr qint64 kMaxSheetBytes = 1 << 20;

struct FileLine {
  QByteArray name;
  QByteArray type;
};

// The FILE lines of the sheet: `FILE "name with blanks" TYPE` or `FILE name TYPE`.
QList<FileLine> fileLines(const QByteArray& sheet) {
  QList<FileLine> files;
  for (QByteArray line : sheet.split('\n')) {
    line = line.trimmed();
    if (!line.startsWith("FILE") || line.size() < 5 || !std::isspace(static_cast<uchar>(line[4])))
      continue;
    QByteArray rest = line.mid(5).trimmed();
    FileLine f;
    if (rest.startsWith('"')) {
      const qsizetype end = rest.indexOf('"', 1);
      f.name = rest.mid(1, end < 0 ? -1 : end - 1);
      rest = end < 0 ? QByteArray() : rest.mid(end + 1);
    } else {
      rest = rest.simplified();
      const qsizetype blank = rest.indexOf(' ');
      f.name = rest.left(blank);
      rest = blank < 0 ? QByteArray() : rest.mid(blank);
    }
    f.type = rest.trimmed();
    files << f;
  }
  return files;
}

// A name that leads out of the sheet's folder however the folder is placed: absolute (on any
// system the sheet was made on) or with a ".." part.
bool leadsOut(QString name) {
  name.replace(u'\\', u'/');
  if (name.startsWith(u'/') || (name.size() >= 2 && name[1] == u':')) return true;
  return name.split(u'/').contains(QStringLiteral(".."));
}

// The context of the sheet's messages in the catalogues.
struct CueSheet {
  Q_DECLARE_TR_FUNCTIONS(CueSheet)
};

}  // namespace

CueImageFile cueImageFile(const QString& cuePath) {
  CueImageFile out;
  QFile file(cuePath);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSheetBytes) {
    out.fault = CueSheet::tr("образ диска %1 не открывается").arg(cuePath);
    return out;
  }
  const QList<FileLine> files = fileLines(file.readAll());
  if (files.isEmpty()) {
    out.fault =
        CueSheet::tr("образ диска %1: лист не называет файл образа (нет строки FILE)").arg(cuePath);
    return out;
  }
  if (files.size() > 1) {
    out.fault = CueSheet::tr(
                    "образ диска %1: лист называет %n файлов, а открывается только образ "
                    "из одного файла BINARY",
                    nullptr, static_cast<int>(files.size()))
                    .arg(cuePath);
    return out;
  }
  const QString name = decodeCueBytes(files[0].name);
  if (files[0].type != "BINARY") {
    out.fault = CueSheet::tr(
                    "образ диска %1: лист называет файл %2 типа %3, а открывается только "
                    "образ из одного файла BINARY")
                    .arg(cuePath, name, QString::fromLatin1(files[0].type));
    return out;
  }
  const auto outside = [&] {
    return CueSheet::tr("образ диска %1: файл %2 лежит не в папке листа").arg(cuePath, name);
  };
  if (name.isEmpty() || leadsOut(name)) {
    out.fault = outside();
    return out;
  }
  const QFileInfo cue(cuePath);
  const QFileInfo bin(cue.absolutePath() + u'/' + name);
  if (!bin.exists()) {
    out.fault = CueSheet::tr("образ диска %1: файла %2 нет в папке листа").arg(cuePath, name);
    return out;
  }
  // A link is followed, but only to a file inside the folder.
  const QString folder = QFileInfo(cue.absolutePath()).canonicalFilePath();
  const QString canonical = bin.canonicalFilePath();
  if (folder.isEmpty() || !canonical.startsWith(folder.endsWith(u'/') ? folder : folder + u'/')) {
    out.fault = outside();
    return out;
  }
  if (!QFileInfo(canonical).isFile()) {
    out.fault = CueSheet::tr("образ диска %1: %2 не обычный файл").arg(cuePath, name);
    return out;
  }
  out.path = canonical;
  return out;
}

std::vector<int32_t> cuePregaps(const QString& cuePath) {
  std::vector<int32_t> pregaps;
  QFile file(cuePath);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSheetBytes) return pregaps;
  static const QRegularExpression time(QStringLiteral("^PREGAP\\s+(\\d{1,3}):(\\d{2}):(\\d{2})$"));
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QString item = QString::fromLatin1(line.trimmed());
    if (item.startsWith(QLatin1String("TRACK")) && item.size() > 5 && item[5].isSpace()) {
      pregaps.push_back(0);
      continue;
    }
    const QRegularExpressionMatch m = time.match(item);
    if (!m.hasMatch() || pregaps.empty()) continue;
    const int seconds = m.captured(2).toInt(), frames = m.captured(3).toInt();
    if (seconds < 60 && frames < 75)
      pregaps.back() = (m.captured(1).toInt() * 60 + seconds) * 75 + frames;
  }
  return pregaps;
}

namespace {
// A text between the double quotes of a sheet's line, which has no way to hold one itself.
QString quoted(const QString& text) { return u'"' + QString(text).replace(u'"', u'\'') + u'"'; }
}  // namespace

QString cueSheetText(const CueSheetAlbum& album) {
  QString sheet;
  if (!album.catalog.isEmpty()) sheet += QStringLiteral("CATALOG %1\n").arg(album.catalog);
  sheet +=
      QStringLiteral("PERFORMER %1\nTITLE %2\n").arg(quoted(album.performer), quoted(album.title));
  const auto file = [&](const CueSheetTrack& t) {
    sheet += QStringLiteral("FILE %1 %2\n").arg(quoted(t.file), album.fileType);
  };
  for (size_t i = 0; i < album.tracks.size(); ++i) {
    const CueSheetTrack& t = album.tracks[i];
    if (t.number == 0) {
      // Its track is track 1, which begins in it: without track 1 it would be a FILE with
      // no TRACK, which readers of sheets refuse.
      if (i + 1 < album.tracks.size() && album.tracks[i + 1].number == 1) file(t);
      continue;
    }
    const CueSheetTrack* before = i > 0 ? &album.tracks[i - 1] : nullptr;
    const int32_t gap = t.details.pregapSectors;
    const bool gapBefore =
        gap > 0 && before && before->number == t.number - 1 && before->sectors >= gap;
    if (!gapBefore) file(t);
    sheet += QStringLiteral("  TRACK %1 AUDIO\n").arg(t.number, 2, 10, QLatin1Char('0'));
    sheet += QStringLiteral("    TITLE %1\n    PERFORMER %2\n")
                 .arg(quoted(t.title), quoted(t.performer));
    if (!t.details.isrc.isEmpty()) sheet += QStringLiteral("    ISRC %1\n").arg(t.details.isrc);
    if (const QString flags = cueFlags(t.details.preEmphasis, t.details.copyPermitted);
        !flags.isEmpty())
      sheet += QStringLiteral("    FLAGS %1\n").arg(flags);
    if (gapBefore) {
      sheet += QStringLiteral("    INDEX 00 %1\n").arg(msfText(before->sectors - gap));
      file(t);
    } else if (gap > 0 && t.number == 1) {
      sheet += QStringLiteral("    PREGAP %1\n").arg(msfText(gap));
    }
    sheet += QStringLiteral("    INDEX 01 00:00:00\n");
  }
  return sheet;
}
