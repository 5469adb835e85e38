#pragma once

#include <cstdint>
#include <vector>

// The silence a disc image's sheet adds that its data file does not hold (its PREGAP lines):
// each gap lies on the disc just before a sector of the file, and every sector from there on
// lies that much later on the disc than in the file, as a drive would show the disc.
class ImageGaps {
 public:
  // A gap of sectors before file sector fileLsn; gaps are added in the order of their places.
  void add(int32_t fileLsn, int32_t sectors);
  bool empty() const { return gaps_.empty(); }

  // Where file sector fileLsn lies on the disc: after every gap placed at or before it.
  int32_t discLsn(int32_t fileLsn) const;

  // What disc sector lsn holds, and how many sectors from it on hold the same kind: silence of
  // a gap, or the file's sectors from fileLsn on (up to the next gap; sectors = 0: to the end).
  struct Run {
    bool silence = false;
    int32_t fileLsn = 0;
    int32_t sectors = 0;
  };
  Run runAt(int32_t lsn) const;

 private:
  struct Gap {
    int32_t fileLsn;
    int32_t sectors;
  };
  std::vector<Gap> gaps_;
};
