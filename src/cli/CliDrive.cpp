/*
 * Resolves the --image or --drive argument to a drive number, and writes text lines to stdout and
 * stderr. An image is installed as drive 0, then both ways meet at the same readiness check.
 */
#include "cli/CliDrive.h"

#include <cstdio>

#include "cd/BASSCD.h"
#include "cd/CdDrive.h"

void PrintOut(const QString& line) {
  std::fputs(line.toLocal8Bit().constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void PrintErr(const QString& line) {
  std::fputs(("velkor-cli: " + line).toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
}

int OpenDriveOption(const QString& driveArg, const QString& imageArg) {
  int drive = -1;
  if (!imageArg.isEmpty()) {
    // Only the image: no need to wake real drives.
    auto image = OpenCdioImage(imageArg);
    if (!image) {
      PrintErr(QStringLiteral("образ диска не открывается: %1").arg(imageArg));
      return -1;
    }
    CdDrives::Set({std::shared_ptr<CdDrive>(std::move(image))});
    drive = 0;
  } else {
    bool ok = false;
    drive = driveArg.toInt(&ok);
    // toInt gives 0 for text that is no number, and 0 may be a real drive, so ok is tested first.
    if (!ok || BASS_CD_GetDriveDescription(drive).isNull()) {
      PrintErr(QStringLiteral("нет привода с номером %1").arg(driveArg));
      return -1;
    }
  }
  if (!BASS_CD_IsReady(drive)) {
    PrintErr(QStringLiteral("Диск не готов"));
    return -1;
  }
  return drive;
}
