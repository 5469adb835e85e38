#pragma once

#include <cmath>
#include <cstdint>

// A stage's file bar: done / total as a percentage, rounded to nearest (ties to even);
// 0 when there is no total.
inline int PercentDone(int64_t done, int64_t total) {
  return total > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(done) / total * 100)) : 0;
}
