/*
 * Checks an image through prepareCover and fits it into a label.
 */
#include "cddb/CoverThumbnail.h"

#include <QLabel>
#include <QPixmap>
#include <algorithm>

#include "cddb/CoverArt.h"

bool showCoverThumbnail(QLabel& label, const QByteArray& image, QString& failure) {
  label.clear();
  if (image.isEmpty()) return false;
  const QSize room = label.contentsRect().size().expandedTo(label.minimumSize());
  // The longer side is the limit here, and the last scaling fits both: in a 200 x 100 room a 1000
  // x 1000 image becomes 200 x 200, then 100 x 100.
  const std::optional<Cover> cover =
      prepareCover(image, std::max(room.width(), room.height()), failure);
  QPixmap pixmap;
  if (!cover || !pixmap.loadFromData(cover->jpeg, "JPEG")) return false;
  label.setPixmap(pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return true;
}
