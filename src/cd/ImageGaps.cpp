#include "cd/ImageGaps.h"

void ImageGaps::add(int32_t fileLsn, int32_t sectors) {
  if (sectors > 0) gaps_.push_back({fileLsn, sectors});
}

int32_t ImageGaps::discLsn(int32_t fileLsn) const {
  int32_t shift = 0;
  for (const Gap& g : gaps_)
    if (g.fileLsn <= fileLsn) shift += g.sectors;
  return fileLsn + shift;
}

ImageGaps::Run ImageGaps::runAt(int32_t lsn) const {
  int32_t shift = 0;  // of the gaps before the one in hand
  for (const Gap& g : gaps_) {
    const int32_t start = g.fileLsn + shift;  // the gap's first sector on the disc
    if (lsn < start) return {false, lsn - shift, start - lsn};
    if (lsn < start + g.sectors) return {true, 0, start + g.sectors - lsn};
    shift += g.sectors;
  }
  return {false, lsn - shift, 0};
}
