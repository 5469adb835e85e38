// Tagging an existing file: any bytes as the MP3 file (maybe with old tags), a version 2 and
// a version 1 tag written over it.
// Properties: the audio after the old version 2 tag is kept byte for byte behind the new
// tag; the version 1 tag replaces only a last 128-byte "TAG" record; writing again changes
// nothing.
#include "FuzzSupport.h"
#include "tags/ID3v1.h"
#include "tags/ID3v2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzInput in(bytes, size);
  const QString title = QString::fromUtf8(in.piece()), artist = QString::fromUtf8(in.piece());
  const QByteArray original = in.rest();

  TID3v2 v2;
  v2.SetTitle(title);
  v2.SetArtist(artist);
  v2.SetTrack(3);
  const QString path = scratchFile(original, "tags.mp3");
  if (v2.WriteToFile(path)) {
    const QByteArray once = fileBytes(path);
    const QByteArray tag = v2.Tag();
    FUZZ_CHECK(once.startsWith(tag));
    FUZZ_CHECK(original.endsWith(once.mid(tag.size())));
    FUZZ_CHECK(v2.WriteToFile(path) && fileBytes(path) == once);
  } else {
    FUZZ_CHECK(fileBytes(path) == original);
  }

  TID3v1 v1;
  v1.SetTitle(title);
  v1.SetArtist(artist);
  const QByteArray before = fileBytes(path);
  if (v1.WriteToFile(path)) {
    const QByteArray once = fileBytes(path);
    FUZZ_CHECK(once.endsWith(v1.Record()));
    const QByteArray kept = once.left(once.size() - 128);
    FUZZ_CHECK(kept == before || kept == before.left(before.size() - 128));
    FUZZ_CHECK(v1.WriteToFile(path) && fileBytes(path) == once);
  } else {
    FUZZ_CHECK(fileBytes(path) == before);
  }
  return 0;
}
