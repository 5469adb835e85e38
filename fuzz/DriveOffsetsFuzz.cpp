// AccurateRip's list of drives' read offsets as a server could send it, and a drive's
// description looked up in it.
// Properties: no more entries than whole records; a fault exactly when there is none; every
// entry has a model, printable names and an offset within what any drive has; a drive found
// is named by its entry's vendor and model.
#include "FuzzSupport.h"
#include "cd/ReadOffset.h"
#include "cddb/DriveOffsets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzInput in(bytes, size);
  const QString description = QString::fromLatin1(in.bytes(in.byte() % 40));
  const QByteArray file = in.rest();
  const DriveOffsetList list = parseDriveOffsets(file);
  FUZZ_CHECK(list.entries.size() <= static_cast<size_t>(file.size() / 69));
  FUZZ_CHECK(list.fault.isEmpty() == !list.entries.empty());
  for (const DriveOffsetEntry& e : list.entries) {
    FUZZ_CHECK(!e.model.isEmpty());
    FUZZ_CHECK(e.offset >= -kMaxReadOffset && e.offset <= kMaxReadOffset);
    for (const QChar c : e.vendor + e.model) FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() < 0x7F);
  }
  if (const DriveOffsetEntry* e = findDriveOffset(list, description))
    FUZZ_CHECK(description.simplified().startsWith((e->vendor + u' ' + e->model).simplified(),
                                                   Qt::CaseInsensitive));
  return 0;
}
