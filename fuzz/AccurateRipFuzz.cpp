// The AccurateRip database file as a server could send it, read for the disc its first block
// names (so that the fuzzer reaches matching blocks), then every track matched.
// Properties: every pressing has one entry per track of the disc; no more pressings than
// whole blocks fit in the bytes; a track is accurate only by an entry equal to its v1 or v2,
// with that entry's confidence, never by an empty slot (confidence 0 or checksum 0) and never
// when it is silent (v1 and v2 both 0).
#include "FuzzSupport.h"
#include "cddb/AccurateRip.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzInput in(bytes, size);
  TrackChecksums sums;
  const QByteArray head = in.bytes(8);
  if (head.size() == 8) {
    sums.v1 = qFromLittleEndian<uint32_t>(head.constData());
    sums.v2 = qFromLittleEndian<uint32_t>(head.constData() + 4);
  }
  const QByteArray file = in.rest();
  AccurateRipDiscId disc;
  if (file.size() >= 13) {
    disc.audioTracks = static_cast<unsigned char>(file[0]);
    disc.id1 = qFromLittleEndian<uint32_t>(file.constData() + 1);
    disc.id2 = qFromLittleEndian<uint32_t>(file.constData() + 5);
    disc.id3 = qFromLittleEndian<uint32_t>(file.constData() + 9);
  }
  const AccurateRipFile parsed = parseAccurateRipFile(file, disc);
  FUZZ_CHECK(parsed.pressings.size() <= static_cast<size_t>(file.size() / 13));
  for (const AccurateRipPressing& p : parsed.pressings)
    FUZZ_CHECK(static_cast<int>(p.tracks.size()) == disc.audioTracks);

  AccurateRipLookup lookup;
  lookup.kind = parsed.fault.isEmpty() && !parsed.pressings.empty() ? AccurateRipLookup::Found
                                                                    : AccurateRipLookup::NotChecked;
  lookup.file = parsed;
  for (int t = -1; t <= disc.audioTracks; ++t) {
    const AccurateRipVerdict v = matchAccurateRip(lookup, t, sums);
    if (v.kind != AccurateRipVerdict::Accurate) continue;
    FUZZ_CHECK(lookup.kind == AccurateRipLookup::Found);
    FUZZ_CHECK(sums.v1 != 0 || sums.v2 != 0);
    bool found = false;
    for (const AccurateRipPressing& p : parsed.pressings) {
      const AccurateRipPressing::Entry& e = p.tracks[static_cast<size_t>(t)];
      found = found || ((e.checksum == sums.v1 || e.checksum == sums.v2) && e.checksum != 0 &&
                        e.confidence > 0 && e.confidence == v.confidence);
    }
    FUZZ_CHECK(found);
  }
  return 0;
}
