#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "base/AppPaths.h"
#include "cd/CdDrive.h"

namespace CdDrives {
namespace {
struct Registry {
  bool scanned = false;
  std::vector<std::shared_ptr<CdDrive>> drives;
};
Registry& registry() {
  static Registry r;
  return r;
}
void ensureScanned() {
  if (!registry().scanned) scan();
}
}  // namespace

void scan() {
  Registry& r = registry();
  r.scanned = true;
  r.drives.clear();
  for (const QString& device : cdioDeviceNames())
    if (auto d = openCdioDevice(device)) r.drives.push_back(std::move(d));
  QStringList seen;
  for (const QString& dir : AppPaths::dataDirs()) {
    const QDir discs(dir + QStringLiteral("/discs"));
    for (const QFileInfo& cue :
         discs.entryInfoList({QStringLiteral("*.cue")}, QDir::Files, QDir::Name)) {
      if (seen.contains(cue.fileName())) continue;  // the build's copy hides the installed one
      seen << cue.fileName();
      // An image without a usable disc is left out, so that it shifts no number after it.
      auto d = openCdioImage(cue.absoluteFilePath());
      if (d && d->isReady()) r.drives.push_back(std::move(d));
    }
  }
}

void set(std::vector<std::shared_ptr<CdDrive>> drives) {
  registry().scanned = true;
  registry().drives = std::move(drives);
}

int addImage(const QString& cuePath) {
  ensureScanned();
  auto d = openCdioImage(cuePath);
  if (!d || !d->isReady()) return -1;
  registry().drives.push_back(std::move(d));
  return static_cast<int>(registry().drives.size()) - 1;
}

int count() {
  ensureScanned();
  return static_cast<int>(registry().drives.size());
}

std::shared_ptr<CdDrive> at(int drive) {
  ensureScanned();
  if (drive < 0 || drive >= static_cast<int>(registry().drives.size())) return nullptr;
  return registry().drives[drive];
}

std::unique_lock<std::recursive_mutex> lock() {
  static std::recursive_mutex m;
  return std::unique_lock(m);
}

}  // namespace CdDrives
