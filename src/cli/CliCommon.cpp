#include "cli/CliCommon.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "base/AppPaths.h"
#include "base/TrimControl.h"
#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "cd/ReadOffset.h"
#include "cli/CliOptions.h"

namespace {
bool outClosed = false;
}  // namespace

QString ripUsage() {
  return QStringLiteral(
      "  velkor-cli rip (--drive N | --image PATH) --out DIR\n"
      "                 (--artist TEXT --album TEXT | --lookup [--source SOURCE] [--pick K])\n"
      "                 [--year TEXT] [--genre TEXT] [--titles FILE] [--tracks LIST]\n"
      "                 [--scheme 0-9] [--process | --no-process] [--mp3 | --no-mp3]\n"
      "                 [--settings INI] [--progress | --quiet]\n"
      "                 [--bitrate 64-320 | --vbr 0-9] [--id3v1 | --no-id3v1]\n"
      "                 [--id3v2 | --no-id3v2] [--keep-wav | --delete-wav] [--resume]\n"
      "                 [--offset N] [--speed N] [--threads N]");
}

QString infoUsage() { return QStringLiteral("  velkor-cli info (--drive N | --image PATH)"); }

QString lookupUsage() {
  return QStringLiteral(
      "  velkor-cli lookup (--drive N | --image PATH) [--source SOURCE] [--list | --pick K]\n"
      "                    [--settings INI]\n"
      "      SOURCE: cddb, musicbrainz или musicbrainz,cddb (по умолчанию [Lookup] Source)");
}

QString verifyUsage() {
  return QStringLiteral(
      "  velkor-cli verify (--drive N | --image PATH) [--offset N] [--speed N]\n"
      "                    [--settings INI] [--progress | --quiet]");
}

QString usageText() {
  return QStringLiteral(
             "использование:\n"
             "  velkor-cli drives\n") +
         infoUsage() + u'\n' + ripUsage() + u'\n' + lookupUsage() + u'\n' + verifyUsage() +
         QStringLiteral("\n  velkor-cli --help | --version");
}

int usageError(const QString& fault) {
  printErr(fault);
  printErr(QStringLiteral("подробнее: velkor-cli --help"));
  return kUsageError;
}

QString driveOptionFault(const Options& options) {
  const bool drive = options.has(QStringLiteral("--drive"));
  const bool image = options.has(QStringLiteral("--image"));
  if (drive && image) return QStringLiteral("--drive и --image вместе");
  if (!drive && !image) return QStringLiteral("нет параметра --drive или --image");
  return {};
}

namespace {
// A line as a terminal may show it: text from a server, a tag or a file name gets no say over
// the terminal. Line breaks and the tabs between columns stay.
QByteArray terminalText(const QString& line) {
  QString text = line;
  for (QChar& c : text)
    if (isUnsafeControl(c) && c != u'\n' && c != u'\t') c = QLatin1Char('?');
  return text.toLocal8Bit();
}
}  // namespace

void printOut(const QString& line) {
  if (outClosed) return;
  std::fputs(terminalText(line).constData(), stdout);
  std::fputc('\n', stdout);
  if (std::fflush(stdout) != 0 && errno == EPIPE) {
    // The reader is gone ("| head"): drop what is buffered and write no more.
    outClosed = true;
    std::clearerr(stdout);
  }
}

void printErr(const QString& line) {
  std::fputs(terminalText("velkor-cli: " + line).constData(), stderr);
  std::fputc('\n', stderr);
}

bool useSettingsFile(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    printErr(QStringLiteral("нет файла настроек: %1").arg(path));
    return false;
  }
  AppPaths::setSettingsFile(path);
  return true;
}

namespace {
// The drive at path, made the only drive 0 (no need to wake the others): a .cue image, or a
// real drive's device. False when it cannot be used: an image that cannot be opened or holds
// no usable disc, whose fault the CD layer has told on stderr.
bool openOnly(const QString& path, bool image) {
  std::unique_ptr<CdDrive> drive = image ? openCdioImage(path) : openCdioDevice(path);
  if (!drive || (image && !drive->isReady())) return false;
  CdDrives::set({std::shared_ptr<CdDrive>(std::move(drive))});
  return true;
}
}  // namespace

int openDriveOption(const QString& driveArg, const QString& imageArg) {
  int drive = 0;
  if (!imageArg.isEmpty()) {
    if (!openOnly(imageArg, true)) return -1;
  } else {
    bool number = false;
    drive = driveArg.toInt(&number);
    const QFileInfo file(driveArg);
    if (!number && file.isFile() &&
        file.suffix().compare(QLatin1String("cue"), Qt::CaseInsensitive) == 0) {
      if (!openOnly(driveArg, true)) return -1;
      drive = 0;
    } else if (!number && driveArg.startsWith(u'/') && file.exists()) {
      if (!openOnly(driveArg, false)) return -1;
      drive = 0;
    } else if (!number || BASS_CD_GetDriveDescription(drive).isNull()) {
      printErr(QStringLiteral("нет привода %1").arg(driveArg));
      return -1;
    }
  }
  if (!BASS_CD_IsReady(drive)) {
    printErr(QStringLiteral("Диск не готов"));
    return -1;
  }
  return drive;
}

int openSettingsAndDrive(const Options& o) {
  const QString settings = o.value(QStringLiteral("--settings"));
  if (!settings.isNull() && !useSettingsFile(settings)) return -1;
  return openDriveOption(o.value(QStringLiteral("--drive")), o.value(QStringLiteral("--image")));
}

namespace {
// An option of how the drive reads: how it is parsed, what the settings file keeps for the
// drive in its place, and the field of DriveReading it fills.
struct ReadingOption {
  QString name;
  QString range;  // what a bad value is told
  bool (*parse)(const QString&, int&);
  int (*saved)(const IniFile&, const QString&);
  int DriveReading::*field;
};
const std::vector<ReadingOption>& readingOptions() {
  static const std::vector<ReadingOption> options = {
      {QStringLiteral("--offset"), QStringLiteral("число от -%1 до %1").arg(kMaxReadOffset),
       parseReadOffset, readDriveOffset, &DriveReading::readOffset},
      {QStringLiteral("--speed"), QStringLiteral("число от 0 до %1").arg(kMaxReadSpeed),
       parseReadSpeed, readDriveSpeed, &DriveReading::speed},
  };
  return options;
}
}  // namespace

QString readingOptionFault(const Options& o, DriveReading& reading) {
  for (const ReadingOption& r : readingOptions()) {
    const QString text = o.value(r.name);
    if (!text.isNull() && !r.parse(text, reading.*r.field))
      return r.name + QStringLiteral(": ") + r.range;
  }
  return {};
}

void readSavedReading(const Options& o, const IniFile& ini, int drive, DriveReading& reading) {
  const QString description = BASS_CD_GetDriveDescription(drive);
  for (const ReadingOption& r : readingOptions())
    if (!o.has(r.name)) reading.*r.field = r.saved(ini, description);
}
