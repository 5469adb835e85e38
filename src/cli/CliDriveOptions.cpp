#include "cli/CliDriveOptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <vector>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "cd/BASSCD.h"
#include "cd/CdDrive.h"
#include "cd/ReadOffset.h"
#include "cli/CliOptionList.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliUsage.h"

std::optional<int> readDiscCommand(CliCommand command, const QStringList& args, Options& o,
                                   const std::function<QString()>& more) {
  if (wantsHelp(args)) {
    printOut(commandUsage(command));
    return 0;
  }
  QString fault = parseOptions(args, commandDeclaration(command), o);
  if (fault.isEmpty() && !o.has(QStringLiteral("--drive")) && !o.has(QStringLiteral("--image")))
    fault = QCoreApplication::translate("CliDriveOptions", "нет параметра --drive или --image");
  if (fault.isEmpty() && more) fault = more();
  if (!fault.isEmpty()) return usageError(fault);
  return std::nullopt;
}

bool useSettingsFile(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    printErr(QCoreApplication::translate("CliDriveOptions", "нет файла настроек: %1").arg(path));
    return false;
  }
  AppPaths::setSettingsFile(path);
  return true;
}

bool useSettingsOption(const Options& o) {
  const QString settings = o.value(QStringLiteral("--settings"));
  if (!settings.isNull() && !useSettingsFile(settings)) return false;
  const QString warning = iniEncodingWarning(AppPaths::settingsFile());
  if (!warning.isEmpty()) printErr(warning);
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

int openDriveOption(const Options& o) {
  const QString driveArg = o.value(QStringLiteral("--drive"));
  const QString imageArg = o.value(QStringLiteral("--image"));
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
      printErr(QCoreApplication::translate("CliDriveOptions", "нет привода %1").arg(driveArg));
      return -1;
    }
  }
  if (!BASS_CD_IsReady(drive)) {
    printErr(QCoreApplication::translate("CliDriveOptions", "Диск не готов"));
    return -1;
  }
  return drive;
}

int openSettingsAndDrive(const Options& o) {
  if (!useSettingsOption(o)) return -1;
  return openDriveOption(o);
}

namespace {
// An option of how the drive reads: how it is parsed, and the field of DriveReading it fills
// (in place of what the settings file keeps for the drive).
struct ReadingOption {
  QString name;
  int lowest, highest;  // what a bad value is told
  bool (*parse)(const QString&, int&);
  int DriveReading::*field;
};
const std::vector<ReadingOption>& readingOptions() {
  static const std::vector<ReadingOption> options = {
      {QStringLiteral("--offset"), -kMaxReadOffset, kMaxReadOffset, parseReadOffset,
       &DriveReading::readOffset},
      {QStringLiteral("--speed"), 0, kMaxReadSpeed, parseReadSpeed, &DriveReading::speed},
  };
  return options;
}
}  // namespace

QString readingOptionFault(const Options& o, DriveReading& reading) {
  for (const ReadingOption& r : readingOptions()) {
    const QString text = o.value(r.name);
    if (!text.isNull() && !r.parse(text, reading.*r.field))
      return rangeFault(r.name, r.lowest, r.highest);
  }
  const QString secure = o.value(QStringLiteral("--secure"));
  if (!secure.isNull() && !parseSecureMode(secure, reading.security.mode))
    return QCoreApplication::translate("CliDriveOptions", "--secure: auto, always или off");
  return {};
}

void readSavedReading(const Options& o, const IniFile& ini, int drive, DriveReading& reading) {
  const DriveReading saved = readDriveReading(ini, drive);
  for (const ReadingOption& r : readingOptions())
    if (!o.has(r.name)) reading.*r.field = saved.*r.field;
}
