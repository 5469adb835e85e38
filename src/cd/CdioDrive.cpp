// Real drives and disc images through libcdio. Real drives read through cdparanoia's
// verified reads; images read their sectors directly (an image cannot jitter).
#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/mmc.h>
#include <cdio/mmc_hl_cmds.h>
#include <cdio/paranoia/cdda.h>  // defines TOC and MAXTRK: keep it in this file only
#include <cdio/paranoia/paranoia.h>
#include <cdio/version.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "base/TrimControl.h"
#include "cd/CdDrive.h"
#include "cd/CueSheet.h"
#include "cd/ImageGaps.h"

namespace {

// libcdio writes its messages to stderr itself; keep its errors, prefixed (its warnings
// about pregaps of short tracks say nothing to a user). While an image is opened they are
// held back: the user gets one message of ours, in the program's language, instead.
bool quietLog = false;
// A warning on stderr under the program's name ("velkor", "velkor-cli"); paths and libcdio's
// words are outside text, which gets no say over the terminal.
void warn(const QString& text) {
  std::fprintf(stderr, "%s: %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
               replaceUnsafeControls(text, QLatin1Char('?')).toLocal8Bit().constData());
}

void logHandler(cdio_log_level_t level, const char message[]) {
  if (level >= CDIO_LOG_ERROR && !quietLog)
    warn(QStringLiteral("libcdio: ") + QString::fromLocal8Bit(message));
}

void installLogHandler() {
  static bool done = false;
  if (!done) {
    cdio_log_set_handler(logHandler);
    done = true;
  }
}

bool tocOf(CdIo_t* p, CdToc& toc) {
  toc = CdToc{};
  const track_t first = cdio_get_first_track_num(p);
  const track_t count = cdio_get_num_tracks(p);
  if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) return false;
  for (track_t t = first; t < first + count; ++t) {
    const lsn_t lsn = cdio_get_track_lsn(p, t);
    if (lsn == CDIO_INVALID_LSN) return false;
    toc.tracks.push_back({lsn, cdio_get_track_format(p, t) == TRACK_FORMAT_AUDIO});
  }
  toc.leadoutLsn = cdio_get_track_lsn(p, CDIO_CDROM_LEADOUT_TRACK);
  return toc.leadoutLsn != CDIO_INVALID_LSN && toc.valid();
}

// The disc's CD-Text. A CUE sheet's text comes back as libcdio read it, ISO-8859-1, and is
// decoded again; a real drive's is taken as libcdio decoded it.
CdText cdTextOf(CdIo_t* p, bool cueSheet) {
  CdText out;
  cdtext_t* text = cdio_get_cdtext(p);
  if (!text) return out;
  auto field = [&](cdtext_field_t f, track_t t) {
    const char* value = cdtext_get_const(text, f, t);
    if (!value) return QString();
    const QByteArray bytes(value);
    return cueSheet ? decodeCueText(bytes) : cleanCdText(QString::fromUtf8(bytes));
  };
  out.performer = field(CDTEXT_FIELD_PERFORMER, 0);
  out.title = field(CDTEXT_FIELD_TITLE, 0);
  const track_t first = cdio_get_first_track_num(p);
  const track_t count = cdio_get_num_tracks(p);
  if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK) return out;
  for (track_t t = first; t < first + count; ++t) {
    out.trackTitles << field(CDTEXT_FIELD_TITLE, t);
    out.trackPerformers << field(CDTEXT_FIELD_PERFORMER, t);
  }
  return out;
}

// The disc's details as libcdio gives them: from a sheet's CATALOG, ISRC, FLAGS and INDEX 00
// lines, or from a real drive's subchannel and TOC. A drive tells no pregap but track 1's,
// which runs from LSN 0 to the track's start.
DiscDetails detailsOf(CdIo_t* p, const CdToc& toc) {
  DiscDetails out;
  const auto take = [](char* code) {
    const QString text = code ? QString::fromLatin1(code).trimmed() : QString();
    cdio_free(code);
    return text;
  };
  out.catalog = take(cdio_get_mcn(p));
  if (!validCatalog(out.catalog)) out.catalog.clear();
  const track_t first = cdio_get_first_track_num(p);
  for (size_t i = 0; i < toc.tracks.size(); ++i) {
    const track_t t = static_cast<track_t>(first + i);
    TrackDetails d;
    if (toc.tracks[i].audio) {
      d.isrc = take(cdio_get_track_isrc(p, t));
      if (!validIsrc(d.isrc)) d.isrc.clear();
    }
    d.preEmphasis = cdio_get_track_preemphasis(p, t) == CDIO_TRACK_FLAG_TRUE;
    d.copyPermitted = cdio_get_track_copy_permit(p, t) == CDIO_TRACK_FLAG_TRUE;
    const lsn_t pregap = cdio_get_track_pregap_lsn(p, t);
    const int32_t before = i == 0 ? 0 : toc.tracks[i - 1].lsn;
    if (pregap != CDIO_INVALID_LSN && pregap >= before && pregap < toc.tracks[i].lsn)
      d.pregapSectors = toc.tracks[i].lsn - pregap;
    else if (i == 0)
      d.pregapSectors = toc.tracks[0].lsn;
    out.tracks.push_back(d);
  }
  return out;
}

// Set by paranoia's callback when it gave up on reading part of a sector exactly. Reads
// run under the drive lock, one at a time, so one flag serves.
bool paranoiaSkipped = false;
void paranoiaCallback(long, paranoia_cb_mode_t mode) {
  if (mode == PARANOIA_CB_SKIP || mode == PARANOIA_CB_READERR) paranoiaSkipped = true;
}

// A .cue disc image: always ready, door never opens.
class ImageDrive : public CdDrive {
 public:
  // links: the folder libcdio opened the image through, kept while it reads.
  ImageDrive(CdIo_t* p, QString path, std::unique_ptr<QTemporaryDir> links)
      : p_(p), path_(std::move(path)), links_(std::move(links)) {
    ready_ = tocOf(p_, toc_);
    if (ready_) {
      details_ = detailsOf(p_, toc_);
      placePregaps(cuePregaps(path_));
      // The silence may make the disc longer than a disc can be.
      ready_ = toc_.valid();
    }
    if (!ready_) warn(unusableImage());
  }
  ~ImageDrive() override { cdio_destroy(p_); }

  // Why the image offers no disc, as far as its TOC (read up to where it failed) tells.
  QString unusableImage() const {
    const bool started = !toc_.tracks.empty() && toc_.leadoutLsn != CDIO_INVALID_LSN;
    if (started && toc_.leadoutLsn > kCdMaxLsn)
      return QCoreApplication::translate(
                 "CdioDrive",
                 "в образе диска %1 нет пригодного диска (диск вмещает не более 100 минут)")
          .arg(path_);
    // The lead-out is where the data file ends: a track that starts there or later is not in it.
    if (started && toc_.leadoutLsn <= toc_.tracks.back().lsn)
      return QCoreApplication::translate(
                 "CdioDrive",
                 "в образе диска %1 нет пригодного диска (файл дорожек короче, чем описывает "
                 "CUE-файл)")
          .arg(path_);
    return QCoreApplication::translate("CdioDrive", "в образе диска %1 нет пригодного диска")
        .arg(path_);
  }

  QString description() const override {
    // Not translated: the name heads the drive's section of the settings file, which a file
    // written in one language must keep in the other.
    return QStringLiteral("Образ диска %1").arg(QFileInfo(path_).fileName());
  }
  QString shownName() const override {
    return QCoreApplication::translate("CdioDrive", "Образ диска %1")
        .arg(QFileInfo(path_).fileName());
  }
  bool isReady() override { return ready_; }
  bool doorIsOpen() override { return false; }
  bool readToc(CdToc& toc) override {
    toc = toc_;
    return ready_;
  }
  bool readAudio(int32_t lsn, uint32_t count, uint8_t* buffer) override {
    if (!ready_) return false;
    // Each run of sectors alike: silence of a sheet's PREGAP, or the file's sectors.
    while (count > 0) {
      const ImageGaps::Run run = gaps_.runAt(lsn);
      const uint32_t n = run.sectors > 0 ? std::min<uint32_t>(count, run.sectors) : count;
      if (run.silence)
        std::memset(buffer, 0, size_t{n} * kCdSectorBytes);
      else if (cdio_read_audio_sectors(p_, buffer, run.fileLsn, n) != DRIVER_OP_SUCCESS)
        return false;
      lsn += static_cast<int32_t>(n);
      count -= n;
      buffer += size_t{n} * kCdSectorBytes;
    }
    return true;
  }
  BASS_CD_INFO info() override {
    // An image reads audio exactly and nothing else; it has no door, speed or cache.
    BASS_CD_INFO i;
    i.rwflags = BASS_CD_RWFLAG_READCDDA | BASS_CD_RWFLAG_READCDDASIA;
    return i;
  }
  CdText cdText() override { return ready_ ? cdTextOf(p_, true) : CdText{}; }
  DiscDetails discDetails() override { return details_; }
  bool setSpeed(int speed) override {
    speed_ = speed;
    return true;
  }
  int pacedSpeed() const override { return speed_; }

 private:
  // libcdio knows no PREGAP line: its silence, which the data file does not hold, goes before
  // the track's pregap in the file (its INDEX 00, or else its start), as a drive shows the disc,
  // and every position after it moves on by its length.
  void placePregaps(const std::vector<int32_t>& pregaps) {
    for (size_t i = 0; i < toc_.tracks.size() && i < pregaps.size(); ++i)
      gaps_.add(toc_.tracks[i].lsn - details_.tracks[i].pregapSectors, pregaps[i]);
    if (gaps_.empty()) return;
    for (size_t i = 0; i < toc_.tracks.size(); ++i) {
      toc_.tracks[i].lsn = gaps_.discLsn(toc_.tracks[i].lsn);
      details_.tracks[i].pregapSectors += i < pregaps.size() ? pregaps[i] : 0;
    }
    toc_.leadoutLsn = gaps_.discLsn(toc_.leadoutLsn);
  }

  CdIo_t* p_;
  QString path_;
  std::unique_ptr<QTemporaryDir> links_;
  CdToc toc_;
  DiscDetails details_;
  ImageGaps gaps_;
  bool ready_ = false;
  int speed_ = 0;  // x; 0 reads as fast as the file comes
};

// A real drive. The handle is reopened after the door was open or the medium changed, since
// libcdio keeps the TOC it read first.
class DeviceDrive : public CdDrive {
 public:
  explicit DeviceDrive(QString device) : device_(std::move(device)) { reopen(); }
  ~DeviceDrive() override { close(); }

  QString description() const override { return description_; }

  bool isReady() override {
    if (doorIsOpen()) {
      stale_ = true;
      return false;
    }
    if (stale_ || !p_ || cdio_get_media_changed(p_) == 1) reopen();
    CdToc toc;
    return p_ && tocOf(p_, toc);
  }

  bool doorIsOpen() override { return p_ && mmc_get_tray_status(p_) == 1; }

  bool readToc(CdToc& toc) override { return isReady() && tocOf(p_, toc); }

  bool readAudio(int32_t lsn, uint32_t count, uint8_t* buffer) override {
    if (!p_) return false;
    if (!paranoia_) {
      drive_ = cdio_cddap_identify_cdio(p_, CDDA_MESSAGE_FORGETIT, nullptr);
      if (!drive_ || cdio_cddap_open(drive_) != 0) return false;
      paranoia_ = cdio_paranoia_init(drive_);
      cdio_paranoia_modeset(paranoia_, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
      next_ = -1;
    }
    if (lsn != next_) cdio_paranoia_seek(paranoia_, lsn, SEEK_SET);
    for (uint32_t i = 0; i < count; ++i) {
      paranoiaSkipped = false;
      const int16_t* sector = cdio_paranoia_read_limited(paranoia_, paranoiaCallback, 20);
      if (!sector) {
        next_ = -1;
        return false;
      }
      if (paranoiaSkipped) ++damaged_;
      std::memcpy(buffer + i * kCdSectorBytes, sector, kCdSectorBytes);
    }
    next_ = lsn + static_cast<int32_t>(count);
    return true;
  }

  uint32_t takeDamagedSectors() override { return std::exchange(damaged_, 0); }

  // Linux's CD driver takes 0 as the drive's top speed.
  bool setSpeed(int speed) override { return p_ && cdio_set_speed(p_, speed) == DRIVER_OP_SUCCESS; }

  CdText cdText() override { return isReady() ? cdTextOf(p_, false) : CdText{}; }

  // Read once per disc: each ISRC is a search of the track's subchannel.
  DiscDetails discDetails() override {
    CdToc toc;
    if (!readToc(toc)) return {};
    if (!details_) details_ = detailsOf(p_, toc);
    return *details_;
  }

  BASS_CD_INFO info() override {
    BASS_CD_INFO i;
    if (!p_) return i;
    // The MMC capabilities page (2Ah): read capabilities in bytes 2..5 map onto the
    // capability bits, the door in byte 6, top read speed (kB/s) in 8..9, cache (kB) in 12..13.
    uint8_t buf[256] = {};
    if (mmc_mode_sense(p_, buf, sizeof buf, CDIO_MMC_CAPABILITIES_PAGE) != DRIVER_OP_SUCCESS)
      return i;
    const unsigned blockDescriptors = (buf[6] << 8) | buf[7];
    const uint8_t* page = buf + 8 + blockDescriptors;
    if (8 + blockDescriptors + 16 > sizeof buf || (page[0] & 0x3F) != 0x2A) return i;
    i.rwflags = page[2] | (page[3] << 8) | (page[4] << 16) | (static_cast<DWORD>(page[5]) << 24);
    i.canlock = page[6] & 0x01;
    i.canopen = (page[6] >> 3) & 0x01;
    i.maxspeed = (page[8] << 8) | page[9];
    i.cache = (page[12] << 8) | page[13];
    return i;
  }

 private:
  void close() {
    if (paranoia_) cdio_paranoia_free(paranoia_);
    if (drive_) cdio_cddap_close_no_free_cdio(drive_);
    if (p_) cdio_destroy(p_);
    paranoia_ = nullptr;
    drive_ = nullptr;
    p_ = nullptr;
  }

  void reopen() {
    close();
    p_ = cdio_open(device_.toLocal8Bit().constData(), DRIVER_DEVICE);
    stale_ = false;
    details_.reset();
    if (p_ && description_.isEmpty()) {
      cdio_hwinfo_t hw{};
      if (cdio_get_hwinfo(p_, &hw))
        description_ = QStringLiteral("%1 %2 %3")
                           .arg(QString::fromLatin1(hw.psz_vendor).trimmed(),
                                QString::fromLatin1(hw.psz_model).trimmed(),
                                QString::fromLatin1(hw.psz_revision).trimmed())
                           .simplified();
    }
    if (description_.isEmpty()) description_ = device_;
  }

  QString device_;
  QString description_;
  CdIo_t* p_ = nullptr;
  cdrom_drive_t* drive_ = nullptr;
  cdrom_paranoia_t* paranoia_ = nullptr;
  int32_t next_ = -1;
  uint32_t damaged_ = 0;  // sectors paranoia could not read exactly, since last asked
  bool stale_ = false;
  std::optional<DiscDetails> details_;  // of the disc in the drive, once read
};

}  // namespace

std::unique_ptr<CdDrive> openCdioImage(const QString& cuePath) {
  installLogHandler();
  // libcdio opens the sheet and its data file as they come: a FIFO or a device there would
  // block for ever, so only regular files are images.
  const QFileInfo cue(cuePath);
  if (!cue.isFile()) {
    warn(QCoreApplication::translate("CdioDrive", "образ диска %1 не обычный файл").arg(cuePath));
    return nullptr;
  }
  const CueImageFile bin = cueImageFile(cuePath);
  if (!bin.fault.isEmpty()) {
    warn(bin.fault);
    return nullptr;
  }
  // libcdio reads the data file of the sheet's own base name, whatever the sheet names. A
  // sheet naming another file is opened through two links of that shape in a folder of our
  // own, to the sheet and to the file it names.
  const auto unopened = [&] {
    warn(QCoreApplication::translate("CdioDrive", "образ диска %1 не открывается").arg(cuePath));
    return nullptr;
  };
  QString opened = cuePath;
  std::unique_ptr<QTemporaryDir> links;
  const QFileInfo ownBin(cue.absolutePath() + u'/' + cue.completeBaseName() +
                         QStringLiteral(".bin"));
  if (ownBin.canonicalFilePath() != bin.path) {
    links = std::make_unique<QTemporaryDir>();
    opened = links->filePath(QStringLiteral("image.cue"));
    if (!links->isValid() || !QFile::link(cue.absoluteFilePath(), opened) ||
        !QFile::link(bin.path, links->filePath(QStringLiteral("image.bin"))))
      return unopened();
  }
  quietLog = true;
  CdIo_t* p = cdio_open(QFile::encodeName(opened).constData(), DRIVER_BINCUE);
  std::unique_ptr<CdDrive> image =
      p ? std::make_unique<ImageDrive>(p, cuePath, std::move(links)) : nullptr;
  quietLog = false;
  return p ? std::move(image) : unopened();
}

std::unique_ptr<CdDrive> openCdioDevice(const QString& device) {
  installLogHandler();
  return std::make_unique<DeviceDrive>(device);
}

QStringList cdioDeviceNames() {
  installLogHandler();
  QStringList names;
  char** devices = cdio_get_devices(DRIVER_DEVICE);
  for (char** d = devices; d && *d; ++d) names << QString::fromLocal8Bit(*d);
  if (devices) cdio_free_device_list(devices);
  return names;
}

QString cdioLibraryVersion() { return QString::fromLatin1(cdio_version_string); }
