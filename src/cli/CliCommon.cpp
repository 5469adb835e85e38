#include "cli/CliCommon.h"

#include <cstdio>

#include "cd/BASSCD.h"
#include "cd/CdDrive.h"

void printOut(const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void printErr(const QString& line) {
  std::fputs(("velkor-cli: " + line).toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
}

int openDriveOption(const QString& driveArg, const QString& imageArg) {
  int drive = -1;
  if (!imageArg.isEmpty()) {
    // Only the image: no need to wake real drives.
    auto image = openCdioImage(imageArg);
    if (!image) {
      printErr(QStringLiteral("образ диска не открывается: %1").arg(imageArg));
      return -1;
    }
    CdDrives::set({std::shared_ptr<CdDrive>(std::move(image))});
    drive = 0;
  } else {
    bool ok = false;
    drive = driveArg.toInt(&ok);
    if (!ok || BASS_CD_GetDriveDescription(drive).isNull()) {
      printErr(QStringLiteral("нет привода с номером %1").arg(driveArg));
      return -1;
    }
  }
  if (!BASS_CD_IsReady(drive)) {
    printErr(QStringLiteral("Диск не готов"));
    return -1;
  }
  return drive;
}

QString optionValue(const QStringList& args, const QString& name) {
  const qsizetype i = args.indexOf(name);
  return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}
