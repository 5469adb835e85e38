/*
 * Builds a disc image in one pass over the tracks, appending padded data to the .bin while the
 * sheet text grows in memory with the matching times. A separate function shifts the audio across
 * track borders beforehand, keeping the padded length of each part so that the layout stays the
 * same.
 */
#include "cd/DiscImage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstdlib>

#include "cd/CdDrive.h"
#include "cd/DiscDetails.h"

namespace {
bool fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}
}  // namespace

bool writeDiscImage(const QString& cuePath, const std::vector<DiscImageTrack>& tracks,
                    QString* error, const QString& catalog) {
  const QFileInfo cueInfo(cuePath);
  // libcdio finds the data only under the cue file's own base name.
  const QString binName = cueInfo.completeBaseName() + QStringLiteral(".bin");
  // QSaveFile puts the file in place only on commit, so an early return leaves an existing .bin as
  // it was.
  QSaveFile bin(cueInfo.absolutePath() + QLatin1Char('/') + binName);
  if (!bin.open(QIODevice::WriteOnly)) return fail(error, bin.errorString());

  QString cue;
  if (!catalog.isEmpty()) cue += QStringLiteral("CATALOG %1\n").arg(catalog);
  cue += QStringLiteral("FILE \"%1\" BINARY\n").arg(binName);
  // Sectors written so far, hence the position in the .bin that the next INDEX line names.
  qint64 sector = 0;
  int number = 1;
  // Writes bytes padded to whole sectors (at least minSectors); false when the file refuses.
  const auto put = [&](QByteArray bytes, qint64 minSectors) {
    // Rounds up: one byte more than a sector takes two sectors.
    const qint64 sectors =
        std::max<qint64>(minSectors, (bytes.size() + kCdSectorBytes - 1) / kCdSectorBytes);
    bytes.append(QByteArray(sectors * kCdSectorBytes - bytes.size(), '\0'));
    sector += sectors;
    return bin.write(bytes) == bytes.size();
  };
  for (const DiscImageTrack& t : tracks) {
    cue += QStringLiteral("  TRACK %1 %2\n")
               .arg(number++, 2, 10, QLatin1Char('0'))
               .arg(t.audio ? QStringLiteral("AUDIO") : QStringLiteral("MODE1/2352"));
    if (!t.isrc.isEmpty()) cue += QStringLiteral("    ISRC %1\n").arg(t.isrc);
    if (const QString flags = cueFlags(t.preEmphasis, t.copyPermitted); !flags.isEmpty())
      cue += QStringLiteral("    FLAGS %1\n").arg(flags);
    if (!t.pregap.isEmpty()) {
      cue += QStringLiteral("    INDEX 00 %1\n").arg(msfText(sector));
      if (!put(t.pregap, 0)) return fail(error, bin.errorString());
    }
    cue += QStringLiteral("    INDEX 01 %1\n").arg(msfText(sector));
    // The minimum of 1 gives even an empty track a sector of zeros, so two tracks never share a
    // start.
    if (!put(t.bytes, 1)) return fail(error, bin.errorString());
  }
  // Committed before the sheet is written, so a new sheet never appears without its data.
  if (!bin.commit()) return fail(error, bin.errorString());

  QSaveFile cueFile(cuePath);
  const QByteArray cueBytes = cue.toUtf8();
  if (!cueFile.open(QIODevice::WriteOnly) || cueFile.write(cueBytes) != cueBytes.size() ||
      !cueFile.commit())
    return fail(error, cueFile.errorString());
  return true;
}

std::vector<DiscImageTrack> shiftedDiscAudio(std::vector<DiscImageTrack> tracks, int samples) {
  constexpr qsizetype kSector = 2352;
  const auto padded = [](QByteArray& b) {
    // The outer modulo makes a part that already fills whole sectors gain nothing instead of
    // another 2352 bytes.
    b.append((kSector - b.size() % kSector) % kSector, '\0');
  };
  QByteArray audio;  // every pregap and audio track of the disc, in order
  for (DiscImageTrack& t : tracks) {
    if (!t.audio) continue;
    padded(t.pregap);
    padded(t.bytes);
    audio += t.pregap + t.bytes;
  }
  // A stereo sample takes 4 bytes, so 588 samples move the audio by exactly one sector. The cap
  // turns an offset longer than the disc into pure silence.
  const qsizetype shift = std::min<qsizetype>(qsizetype{4} * std::abs(samples), audio.size());
  audio = samples >= 0 ? QByteArray(shift, '\0') + audio.left(audio.size() - shift)
                       : audio.mid(shift) + QByteArray(shift, '\0');
  qsizetype at = 0;
  for (DiscImageTrack& t : tracks) {
    if (!t.audio) continue;
    // Cuts the stream in the order it was joined, by the padded sizes. Its total length is
    // unchanged, so every part is filled, and audio pushed over a border lands in the neighbouring
    // part.
    for (QByteArray* part : {&t.pregap, &t.bytes}) {
      *part = audio.mid(at, part->size());
      at += part->size();
    }
  }
  return tracks;
}
