/*
 * Turns image bytes into a cover that can be stored, and gets such bytes from a user's file or
 * over HTTP. fetchFrontCover and readCoverFile only bound how much they bring in; the checks of
 * format, size and pixel count, the scaling and the encoding are prepareCover's work. All three
 * report a failure as an empty result with a translated reason in failure, and leave failure
 * untouched when they succeed. The settings that steer this come from one key table.
 */
#include "cddb/CoverArt.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include "base/IniTable.h"
#include "base/NewFile.h"

namespace {

// A word other than these four leaves s.mode as it was. Case and surrounding blanks do not count,
// so " Off " still gives Off.
void coverModeFromText(const QString& text, CoverSettings& s) {
  const QString word = text.trimmed().toLower();
  if (word == QLatin1String("off")) s.mode = CoverMode::Off;
  if (word == QLatin1String("file")) s.mode = CoverMode::File;
  if (word == QLatin1String("embed")) s.mode = CoverMode::Embed;
  if (word == QLatin1String("both")) s.mode = CoverMode::Both;
}

QString coverModeText(const CoverSettings& s) {
  switch (s.mode) {
    case CoverMode::Off:
      return QStringLiteral("off");
    case CoverMode::File:
      return QStringLiteral("file");
    case CoverMode::Embed:
      return QStringLiteral("embed");
    case CoverMode::Both:
      break;
  }
  return QStringLiteral("both");
}

}  // namespace

CoverSettings readCoverSection(const IniFile& ini) {
  static const IniTable<CoverSettings> keys = {
      iniText(QStringLiteral("Server"), &CoverSettings::server),
      iniWord(QStringLiteral("Mode"), &coverModeFromText, &coverModeText),
      iniInt(QStringLiteral("MaxSize"), &CoverSettings::maxSize, {.low = 64, .high = 4000}),
  };
  return keys.read(ini, QStringLiteral("Cover"));
}

std::optional<Cover> prepareCover(const QByteArray& image, int maxSize, QString& failure) {
  // The format is told from the leading bytes, not from a file name or a server's content type;
  // the result also names the decoder for the reader below.
  const bool jpeg = image.startsWith("\xFF\xD8\xFF");
  const bool png = image.startsWith("\x89PNG\r\n\x1A\n");
  if (image.size() > kMaxCoverBytes) {
    failure = QCoreApplication::translate("CoverArt", "обложка больше 8\u00a0МБ");
    return std::nullopt;
  }
  if (!jpeg && !png) {
    failure = QCoreApplication::translate("CoverArt", "обложка не в формате JPEG или PNG");
    return std::nullopt;
  }
  QBuffer buffer;
  buffer.setData(image);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, jpeg ? "jpeg" : "png");
  // size() gives the dimensions without decoding the pixels, so the limit is applied before memory
  // is spent on them. The product is taken in 64 bits because 70000 x 70000 would overflow an int;
  // 8000 x 5000 is exactly the limit and still passes.
  const QSize declared = reader.size();
  if (!declared.isValid() || qint64(declared.width()) * declared.height() > kMaxCoverPixels) {
    failure = QCoreApplication::translate("CoverArt", "обложка слишком велика или повреждена");
    return std::nullopt;
  }
  QImage decoded;
  if (!reader.read(&decoded) || decoded.isNull()) {
    failure = QCoreApplication::translate("CoverArt", "обложка не читается");
    return std::nullopt;
  }
  Cover cover;
  // A JPEG that fits keeps its own bytes and so is spared a second lossy encoding. A PNG is
  // encoded anew even when it fits. Scaling keeps the proportions: 3000 x 1500 with maxSize 1000
  // becomes 1000 x 500.
  if (jpeg && std::max(decoded.width(), decoded.height()) <= maxSize) {
    cover.jpeg = image;
  } else {
    if (std::max(decoded.width(), decoded.height()) > maxSize)
      decoded = decoded.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QBuffer out(&cover.jpeg);
    out.open(QIODevice::WriteOnly);
    // JPEG has no alpha channel, so any transparency is dropped before encoding.
    decoded.convertTo(QImage::Format_RGB32);
    if (!decoded.save(&out, "JPEG", 90)) {
      failure = QCoreApplication::translate("CoverArt", "обложка не читается");
      return std::nullopt;
    }
  }
  // Taken after any scaling, so they describe the stored picture and not the one that came in.
  cover.width = decoded.width();
  cover.height = decoded.height();
  return cover;
}

std::optional<QByteArray> readCoverFile(const QString& path, QString& failure) {
  QFile file;
  if (!openRegularFile(file, path, QIODevice::ReadOnly)) {
    failure = QCoreApplication::translate("CoverArt", "не читается файл обложки: %1").arg(path);
    return std::nullopt;
  }
  // An empty file gives an empty array, not nullopt; prepareCover then refuses it as neither JPEG
  // nor PNG.
  return file.read(kMaxCoverBytes + 1);
}

QByteArray fetchFrontCover(const CddbConnection& connection, const QString& server,
                           const QString& releaseId, QString& failure) {
  // A blank server means the default one. Trailing slashes are cut so that "host/" and "host" both
  // lead to "host/release/...", without a double slash.
  QString base = server.trimmed().isEmpty() ? QLatin1String(kCoverArtServer) : server.trimmed();
  while (base.endsWith(u'/')) base.chop(1);
  HttpRequest request;
  request.url = base + QStringLiteral("/release/") + releaseId + QStringLiteral("/front");
  request.allowHttps = true;
  request.maxRedirects = 5;
  request.maxBody = kMaxCoverBytes;
  CddbMemoLines memo;
  const HttpReply reply = httpExchange(connection, request, memo, {});
  // The order matters: an oversized body gets its own reason even if the reply also counts as
  // incomplete, and the status is judged only once the reply is complete.
  if (reply.tooLarge) {
    failure = QCoreApplication::translate("CoverArt", "обложка больше 8\u00a0МБ");
  } else if (!reply.complete) {
    failure = QCoreApplication::translate("CoverArt", "обложка не получена: %1")
                  .arg(QString::fromStdString(reply.error));
  } else if (reply.status == 404) {
    failure = QCoreApplication::translate("CoverArt", "в архиве обложек нет обложки этого релиза");
  } else if (reply.status < 200 || reply.status > 299) {
    failure = QCoreApplication::translate("CoverArt", "обложка не получена: %1")
                  .arg(QString::fromLatin1(reply.statusLine));
  } else {
    return reply.body;
  }
  return {};
}
