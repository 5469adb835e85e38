#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>

#include "base/AppPaths.h"
#include "cd/CdDrive.h"
#include "cd/CueSheet.h"

namespace CdDrives {
namespace {
// How long, in ms, an image's files must have stayed as they are before it is opened: a copy
// still being written is not taken for a whole disc.
constexpr qint64 kSettleMs = 2000;

// A file's size and modification time (ms since the epoch); size -1 when it is not there.
struct FileStamp {
  qint64 size = -1;
  qint64 modified = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists()) return {};
  return {file.size(), file.lastModified().toMSecsSinceEpoch()};
}

// The files of one image: its sheet and the data file the sheet names.
struct ImageStamp {
  QString dataPath;  // empty while the sheet names no data file that is there
  FileStamp cue;
  FileStamp data;
  bool operator==(const ImageStamp&) const = default;
};

// The stamp of the image at cuePath; known, its stamp at the last look, spares reading the
// sheet again while it is unchanged and its data file was found.
ImageStamp stampImage(const QString& cuePath, const ImageStamp* known) {
  ImageStamp stamp;
  stamp.cue = stampOf(cuePath);
  const bool sameSheet = known && known->cue == stamp.cue && !known->dataPath.isEmpty();
  stamp.dataPath = sameSheet ? known->dataPath : cueImageFile(cuePath).path;
  if (!stamp.dataPath.isEmpty()) stamp.data = stampOf(stamp.dataPath);
  return stamp;
}

// An image found in a "discs" folder, listed or not.
struct FolderImage {
  ImageStamp seen;                   // its files at the last look
  qint64 seenSince = 0;              // when they were first seen so, in ms of the steady clock
  std::optional<ImageStamp> opened;  // its files when it was last opened or refused
  std::shared_ptr<CdDrive> drive;    // null when it was refused
};

struct Registry {
  bool scanned = false;
  std::vector<std::shared_ptr<CdDrive>> drives;
  // Parallel to drives: the .cue file of an image listed from a "discs" folder, else empty.
  std::vector<QString> folderImages;
  std::map<QString, FolderImage> images;  // every image in the folders, by its .cue file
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

namespace {
// Lists the folders' images afresh. With settle, an image new or changed since the last look
// waits until its files have stayed as they are for kSettleMs; without, every image is opened
// as it is found.
bool listImages(bool settle) {
  Registry& r = registry();
  const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
  const qint64 wallNow = QDateTime::currentMSecsSinceEpoch();
  std::vector<std::shared_ptr<CdDrive>> drives;
  std::vector<QString> paths;
  for (size_t i = 0; i < r.drives.size(); ++i) {
    if (!r.folderImages[i].isEmpty()) continue;
    drives.push_back(r.drives[i]);
    paths.emplace_back();
  }
  std::map<QString, FolderImage> images;
  QStringList seen;
  for (const QString& folder : imageFolders()) {
    for (const QFileInfo& cue :
         QDir(folder).entryInfoList({QStringLiteral("*.cue")}, QDir::Files, QDir::Name)) {
      if (seen.contains(cue.fileName())) continue;  // the build's copy hides the installed one
      seen << cue.fileName();
      const QString path = cue.absoluteFilePath();
      const auto known = r.images.find(path);
      FolderImage image = known != r.images.end() ? std::move(known->second) : FolderImage{};
      const ImageStamp stamp = stampImage(path, known != r.images.end() ? &image.seen : nullptr);
      const bool changed = known != r.images.end() && stamp != image.seen;
      if (known == r.images.end() || changed) {
        image.seen = stamp;
        image.seenSince = now;
      }
      // Steady: as at the last look, and written long enough ago, or seen so for as long
      // (a file from a clock ahead of ours).
      const qint64 written = std::max(stamp.cue.modified, stamp.data.modified);
      const bool steady =
          !changed && (wallNow - written >= kSettleMs || now - image.seenSince >= kSettleMs);
      // An image listed before stays as it is open until its changed files settle; one
      // without a usable disc is left out, so that it shifts no number after it.
      if (image.opened != stamp && (steady || !settle)) {
        image.opened = stamp;
        std::shared_ptr<CdDrive> drive = openCdioImage(path);
        image.drive = drive && drive->isReady() ? std::move(drive) : nullptr;
      }
      if (image.drive) {
        drives.push_back(image.drive);
        paths.push_back(path);
      }
      images.emplace(path, std::move(image));
    }
  }
  const bool changed = drives != r.drives;
  r.drives = std::move(drives);
  r.folderImages = std::move(paths);
  r.images = std::move(images);
  return changed;
}
}  // namespace

bool refreshImages() { return listImages(true); }

QString folderImage(int drive) {
  const Registry& r = registry();
  return drive >= 0 && drive < static_cast<int>(r.folderImages.size()) ? r.folderImages[drive]
                                                                       : QString();
}

void scan() {
  Registry& r = registry();
  r.scanned = true;
  r.drives.clear();
  r.folderImages.clear();
  r.images.clear();
  for (const QString& device : cdioDeviceNames())
    if (auto d = openCdioDevice(device)) r.drives.push_back(std::move(d));
  r.folderImages.resize(r.drives.size());
  listImages(false);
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
