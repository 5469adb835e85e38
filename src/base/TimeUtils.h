#pragma once

#include <QString>
#include <cstdint>

// CD audio: 44100 Hz, 16-bit stereo, so 176400 bytes a second.
inline constexpr int kCdBytesPerSecond = 176400;

// Whole seconds as "mm:ss", with "h:" in front from one hour on, every field at least two
// digits: 00:00, 59:59, 01:00:00, 123:00:00.
QString SecondsToTimeText(int64_t seconds);
// A CD-audio byte count as time text, the seconds truncated.
QString BytesToTimeText(int64_t bytes);
// A CD-audio byte count in seconds.
double BytesToSeconds(int64_t bytes);
