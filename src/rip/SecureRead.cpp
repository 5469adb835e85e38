#include "rip/SecureRead.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/NewFile.h"
#include "cd/CdDrive.h"
#include "rip/RipRun.h"
#include "wave/WaveFormat.h"

namespace {

// The byte ranges [from, to) of the sample data where the WAVE files at paths do not all agree,
// over the length they all have.
std::vector<std::pair<int64_t, int64_t>> differingBytes(const std::vector<QString>& paths) {
  constexpr int kBlockBytes = 1 << 16;
  std::vector<std::unique_ptr<TWaveFileReader>> readers;
  for (const QString& path : paths) {
    readers.push_back(std::make_unique<TWaveFileReader>(path));
    if (!readers.back()->FindData()) return {};
  }
  std::vector<std::pair<int64_t, int64_t>> ranges;
  for (int64_t at = 0;;) {
    std::vector<const uint8_t*> blocks;
    int bytes = kBlockBytes;
    for (auto& r : readers) {
      int count = kBlockBytes;
      blocks.push_back(r->ReadBlock(count));
      bytes = std::min(bytes, blocks.back() ? count : 0);
    }
    if (bytes == 0) break;
    for (int i = 0; i < bytes; ++i) {
      const bool differ = std::any_of(blocks.begin() + 1, blocks.end(),
                                      [&](const uint8_t* b) { return b[i] != blocks[0][i]; });
      if (!differ) continue;
      if (!ranges.empty() && ranges.back().second == at + i)
        ++ranges.back().second;
      else
        ranges.emplace_back(at + i, at + i + 1);
    }
    at += bytes;
  }
  return ranges;
}

// The ranges as "from–to" (inclusive), the first kMaxRanges of them.
QStringList rangeTexts(const std::vector<std::pair<int64_t, int64_t>>& ranges) {
  constexpr size_t kMaxRanges = 10;
  QStringList texts;
  for (size_t i = 0; i < ranges.size() && i < kMaxRanges; ++i)
    texts << QStringLiteral("%1–%2").arg(ranges[i].first).arg(ranges[i].second - 1);
  if (ranges.size() > kMaxRanges) texts << QStringLiteral("…");
  return texts;
}

// The sectors of the track (2352-byte blocks of its sample data) in which the WAVE files at a
// and b differ.
int64_t differingSectors(const QString& a, const QString& b) {
  int64_t count = 0, last = -1;
  for (const auto& [from, to] : differingBytes({a, b})) {
    const int64_t first = std::max(last + 1, from / kCdSectorBytes);
    last = (to - 1) / kCdSectorBytes;
    count += std::max<int64_t>(0, last - first + 1);
  }
  return count;
}

}  // namespace

SecureReads readAgain(RipStages& stages, const std::function<bool()>& stopped,
                      const std::function<void()>& replacing, int drive, int track,
                      const QString& wavePath, CaptureOutcome& first, int maxRereads) {
  struct Read {
    QString path;
    CaptureOutcome outcome;
    uint32_t crc() const { return outcome.result.Checksums.crc; }
  };
  std::vector<Read> reads{{wavePath, first}};
  int winner = -1;  // the first read of the CRC two reads gave
  while (static_cast<int>(reads.size()) < 2 + maxRereads && winner < 0 && !stopped()) {
    // Each read in a part file of its own beside the WAVE file, removed once done with.
    const QString path = partFileFor(wavePath + QStringLiteral(".%1").arg(reads.size()));
    const CaptureOutcome again = stages.CaptureTrack(drive, track, path);
    if (again.status != CaptureStatus::Done && again.status != CaptureStatus::Damaged) {
      QFile::remove(path);
      break;
    }
    reads.push_back({path, again});
    const auto same = std::find_if(reads.begin(), reads.end() - 1,
                                   [&](const Read& r) { return r.crc() == reads.back().crc(); });
    if (same != reads.end() - 1) winner = static_cast<int>(same - reads.begin());
  }
  SecureReads result;
  result.reads = static_cast<int>(reads.size());
  if (reads.size() > 1) result.testCrc = reads[1].crc();
  if (winner >= 0) {
    result.agreed = static_cast<int>(std::count_if(
        reads.begin(), reads.end(), [&](const Read& r) { return r.crc() == reads[winner].crc(); }));
  } else if (reads.size() > 1) {
    std::vector<QString> paths;
    for (const Read& r : reads) paths.push_back(r.path);
    result.differing = rangeTexts(differingBytes(paths));
  }
  // The reads after the first count whole; any read that is not of the kept one's CRC loses
  // the sectors in which it differs from it.
  const size_t kept = winner > 0 ? static_cast<size_t>(winner) : 0;
  for (size_t i = 0; i < reads.size(); ++i) {
    if (i > 0) result.quality += readQualityOf(reads[i].outcome);
    if (reads[i].crc() != reads[kept].crc())
      result.quality.exactReads -= differingSectors(reads[kept].path, reads[i].path);
  }
  if (winner > 0) replacing();
  if (winner > 0 && std::rename(QFile::encodeName(reads[winner].path).constData(),
                                QFile::encodeName(wavePath).constData()) == 0)
    first = reads[winner].outcome;
  for (size_t i = 1; i < reads.size(); ++i) QFile::remove(reads[i].path);
  return result;
}
