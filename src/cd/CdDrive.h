#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "cd/BASSCD.h"
#include "cd/CdText.h"
#include "cd/DiscDetails.h"

inline constexpr int kCdSectorBytes = 2352;  // one frame of CD audio, 1/75 s
inline constexpr int kCdLeadInFrames = 150;  // the two seconds before LSN 0
// The last address a disc can have, 99:59:74, as an LSN: no track or lead-out lies beyond it,
// so a track's byte length always fits in 32 bits.
inline constexpr int32_t kCdMaxLsn = 100 * 60 * 75 - 1 - kCdLeadInFrames;

// A disc's table of contents in logical sector numbers (LSN 0 = 00:02:00).
struct CdToc {
  struct Track {
    int32_t lsn = 0;
    bool audio = true;
    bool operator==(const Track&) const = default;
  };
  std::vector<Track> tracks;
  int32_t leadoutLsn = 0;
  bool operator==(const CdToc&) const = default;

  // Sectors of track i up to the next track or the lead-out.
  int32_t trackSectors(int i) const;
  // The CDDB query text: "discid count offset... seconds".
  QString cddbQuery() const;
  // Consistent: tracks in ascending order, each before the lead-out, which a disc can hold.
  bool valid() const;
};

// One CD drive as the program sees it: a real drive, a disc image, or (in tests) a scripted
// drive. Calls come from the user-interface thread only.
class CdDrive {
 public:
  virtual ~CdDrive() = default;
  // The drive's name as the settings file's section knows it ("[Drive <description>]"): the
  // same in every language.
  virtual QString description() const = 0;
  // The name the user sees, in the running language.
  virtual QString shownName() const { return description(); }
  // A disc can be read now.
  virtual bool isReady() = 0;
  virtual bool doorIsOpen() = 0;
  // The disc's TOC; false when there is no usable disc.
  virtual bool readToc(CdToc& toc) = 0;
  // Reads whole audio sectors starting at lsn into buffer (count × 2352 bytes, samples
  // little-endian). False on a read error.
  virtual bool readAudio(int32_t lsn, uint32_t count, uint8_t* buffer) = 0;
  virtual BASS_CD_INFO info() = 0;
  // The disc's CD-Text; empty when it carries none (a scripted drive never does).
  virtual CdText cdText() { return {}; }
  // The disc's details; empty when it gives none (a scripted drive never does).
  virtual DiscDetails discDetails() { return {}; }
  // Sectors read since the last call that the drive could not read exactly (a scratched
  // disc) and that were filled as well as could be; the count starts again at 0.
  virtual uint32_t takeDamagedSectors() { return 0; }
  // Sets the read speed in x (1x = 176 400 bytes of audio a second), 0 for the drive's top
  // speed. False when the drive was not told (none is open, it refused, or a scripted drive).
  virtual bool setSpeed(int /*speed*/) { return false; }
  // The speed in x to which the decode streams of this drive hold their reads by waiting; 0
  // for none. A real drive keeps its speed itself; an image, which reads as fast as the disk
  // it lies on, is held to the speed it was set to.
  virtual int pacedSpeed() const { return 0; }
};

// The drives the CD calls number from 0: real drives, then disc images.
namespace CdDrives {

// Lists real drives and every usable *.cue image in the image folders (an image that cannot
// be read is told on stderr and left out). Called by the first drive query; call again to
// rescan.
void scan();
// The folders whose images are listed: "discs" in each data folder, in their order (a file
// name found in an earlier one hides the later ones).
QStringList imageFolders();
void setImageFolders(const QStringList& folders);  // tests; empty restores the data folders
// Lists the image folders' images afresh: a removed one is dropped; a new or changed one
// (its sheet or data file) is opened, or opened again, once its files have stayed as they are
// for two seconds, so that a copy still being written is not taken for a disc; until then a
// changed one stays listed as it was opened. One that cannot be read is left out until its
// files change. The other drives keep their place before them. Called again and again (once a
// second), it sees the files settle. True when the list changed.
bool refreshImages();
// The .cue file of drive, when it is an image listed from the folders; else empty.
QString folderImage(int drive);
// Replaces the whole list (tests use scripted drives).
void set(std::vector<std::shared_ptr<CdDrive>> drives);
// Adds the disc image at path; its drive number, or -1 with a warning on stderr when it
// cannot be opened or holds no usable disc.
int addImage(const QString& cuePath);
int count();
// The drive of that number, or null.
std::shared_ptr<CdDrive> at(int drive);
// A playing stream reads its drive on the player's reader thread while the window thread
// queries drives, and libcdio handles are not safe across threads: every drive call holds
// this lock for its duration.
std::unique_lock<std::recursive_mutex> lock();

}  // namespace CdDrives

// Opens a real drive (a device path) or a disc image (a .cue file) through libcdio; null with
// a warning on stderr when it cannot be opened. An image without a usable disc opens not
// ready, with a warning.
std::unique_ptr<CdDrive> openCdioDevice(const QString& device);
std::unique_ptr<CdDrive> openCdioImage(const QString& cuePath);
// Device paths of the real drives on this machine.
QStringList cdioDeviceNames();
// The version of libcdio the program runs with: "2.1.0".
QString cdioLibraryVersion();
