#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "cddb/CddbExchange.h"

class IniFile;

// The public Cover Art Archive, when the settings name none.
inline constexpr const char* kCoverArtServer = "https://coverartarchive.org";
// The largest image taken from a server or a file: a front cover is far smaller; a larger one
// is refused before it is read whole.
inline constexpr qsizetype kMaxCoverBytes = 8 << 20;
// The most pixels a cover may declare: a small file that declares more (a decompression bomb)
// is refused before it is decoded.
inline constexpr qint64 kMaxCoverPixels = 40'000'000;

// Where a run puts the album's front cover: "cover.jpg" in the album folder, embedded in every
// file, both, or nowhere.
enum class CoverMode { Off, File, Embed, Both };

// Section "Cover" of the settings file.
struct CoverSettings {
  QString server = QLatin1String(kCoverArtServer);
  CoverMode mode = CoverMode::Both;
  int maxSize = 1000;  // pixels of the longer side; a larger image is scaled down
  bool file() const { return mode == CoverMode::File || mode == CoverMode::Both; }
  bool embed() const { return mode == CoverMode::Embed || mode == CoverMode::Both; }
};
CoverSettings readCoverSection(const IniFile& ini);

// A cover ready to store: JPEG, its longer side at most the settings' size.
struct Cover {
  QByteArray jpeg;
  int width = 0;
  int height = 0;
};

// The image made ready: a JPEG or PNG that Qt decodes, within kMaxCoverBytes and
// kMaxCoverPixels, scaled down to maxSize and stored as JPEG (a JPEG that fits is kept as it
// is). None, with why in failure, for anything else.
std::optional<Cover> prepareCover(const QByteArray& image, int maxSize, QString& failure);

// A user's own image file, read as far as one byte beyond kMaxCoverBytes (enough for
// prepareCover to refuse a larger one). None, with why in failure, when it cannot be read as a
// regular file of its own.
std::optional<QByteArray> readCoverFile(const QString& path, QString& failure);

// The release's front image from the Cover Art Archive at server, through connection's proxy,
// following a few redirects (http and https only), within kMaxCoverBytes. Empty, with why in
// failure, when the server has none or the exchange fails.
QByteArray fetchFrontCover(const CddbConnection& connection, const QString& server,
                           const QString& releaseId, QString& failure);
