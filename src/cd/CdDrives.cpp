#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <map>

#include "base/AppPaths.h"
#include "cd/CdDrive.h"

namespace CdDrives {
namespace {
struct Registry {
  bool scanned = false;
  std::vector<std::shared_ptr<CdDrive>> drives;
  // Parallel to drives: the .cue file of an image listed from a "discs" folder, else empty.
  std::vector<QString> folderImages;
  QStringList folders;  // set by tests; empty: the "discs" folders of the data folders
};
Registry& registry() {
  static Registry r;
  return r;
}
void ensureScanned() {
  if (!registry().scanned) scan();
}
}  // namespace

QStringList imageFolders() {
  if (!registry().folders.isEmpty()) return registry().folders;
  QStringList folders;
  for (const QString& dir : AppPaths::dataDirs()) folders << dir + QStringLiteral("/discs");
  return folders;
}

void setImageFolders(const QStringList& folders) { registry().folders = folders; }

bool refreshImages() {
  Registry& r = registry();
  std::vector<std::shared_ptr<CdDrive>> drives;
  std::vector<QString> paths;
  std::map<QString, std::shared_ptr<CdDrive>> listed;
  for (size_t i = 0; i < r.drives.size(); ++i) {
    if (r.folderImages[i].isEmpty()) {
      drives.push_back(r.drives[i]);
      paths.emplace_back();
    } else {
      listed[r.folderImages[i]] = r.drives[i];
    }
  }
  QStringList seen;
  for (const QString& folder : imageFolders()) {
    for (const QFileInfo& cue :
         QDir(folder).entryInfoList({QStringLiteral("*.cue")}, QDir::Files, QDir::Name)) {
      if (seen.contains(cue.fileName())) continue;  // the build's copy hides the installed one
      seen << cue.fileName();
      const QString path = cue.absoluteFilePath();
      // An image listed before is kept as it is open; a new one without a usable disc is left
      // out, so that it shifts no number after it.
      std::shared_ptr<CdDrive> d = listed.count(path) ? listed[path] : openCdioImage(path);
      if (!d || !d->isReady()) continue;
      drives.push_back(std::move(d));
      paths.push_back(path);
    }
  }
  const bool changed = drives != r.drives;
  r.drives = std::move(drives);
  r.folderImages = std::move(paths);
  return changed;
}

void scan() {
  Registry& r = registry();
  r.scanned = true;
  r.drives.clear();
  r.folderImages.clear();
  for (const QString& device : cdioDeviceNames())
    if (auto d = openCdioDevice(device)) r.drives.push_back(std::move(d));
  r.folderImages.resize(r.drives.size());
  refreshImages();
}

void set(std::vector<std::shared_ptr<CdDrive>> drives) {
  registry().scanned = true;
  registry().folderImages.assign(drives.size(), QString());
  registry().drives = std::move(drives);
}

int addImage(const QString& cuePath) {
  ensureScanned();
  auto d = openCdioImage(cuePath);
  if (!d || !d->isReady()) return -1;
  registry().drives.push_back(std::move(d));
  registry().folderImages.emplace_back();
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
