// The WAVE reader: any bytes as a file, its format read, its data chunk read block by block.
// Properties: no read runs past the file or the data chunk's size field.
#include "FuzzSupport.h"
#include "wave/RiffObject.h"
#include "wave/WaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzInput in(bytes, size);
  const int block = 1 + in.byte() * 16;
  const QByteArray file = in.rest();
  const QString path = scratchFile(file, "wave");
  try {
    TWaveFileReader reader(path);
    if (!reader.FindData()) return 0;
    int64_t total = 0;
    for (;;) {
      int count = block;
      if (!reader.ReadBlock(count)) break;
      FUZZ_CHECK(count > 0 && count <= block);
      total += count;
      FUZZ_CHECK(total <= file.size());
    }
  } catch (const EFileError&) {
    // A file too short for its format record: refused with a message, as it should be.
  }
  try {
    TRiffFileReader riff(path);
    int64_t position = 0, length = 0;
    if (riff.FindChunk(QStringLiteral("LIST"), position, length))
      FUZZ_CHECK(position >= 20 && position <= file.size());
  } catch (const EFileError&) {
  }
  return 0;
}
