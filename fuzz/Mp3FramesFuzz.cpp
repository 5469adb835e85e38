// The MP3 frame walker the tests judge our files by: any bytes as an MP3 file.
// Properties: the frames it lists lie back to back from the first byte, inside the file.
#include "FuzzSupport.h"
#include "support/Mp3Check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const QByteArray mp3(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  QString error;
  int end = 0;
  for (const Mp3Frame& f : walkFrames(mp3, &error)) {
    FUZZ_CHECK(f.offset == end && f.length > 0);
    end = f.offset + f.length;
    FUZZ_CHECK(end <= mp3.size());
  }
  return 0;
}
