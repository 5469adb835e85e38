// CD-Text of CUE sheets: any bytes as the sheet's disc lines and its first track's lines,
// read by libcdio from a real image, then decoded as the sheet meant them; and any bytes as
// the text libcdio hands back.
// Properties: every decoded field is valid UTF-16 with no control character and no blank at
// its ends; text that is valid UTF-8 in the sheet comes back as that text; the data file a
// sheet names is taken only from inside the sheet's folder; an image that offers a disc (its
// PREGAP lines' silence placed) has a disc's TOC and reads it whole.
#include <QFileInfo>
#include <QStringDecoder>
#include <vector>

#include "FuzzSupport.h"
#include "cd/CdDrive.h"
#include "cd/CdText.h"
#include "cd/CueSheet.h"

namespace {

void checkField(const QString& text) {
  FUZZ_CHECK(text.isValidUtf16());
  for (const QChar c : text) FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7F);
  FUZZ_CHECK(text.isEmpty() || (text.front().unicode() > 0x20 && text.back().unicode() > 0x20));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzInput in(bytes, size);
  const QByteArray discLines = in.piece();
  const QByteArray trackLines = in.rest();

  // The decoding alone, on the bytes as libcdio would hand back a sheet's text.
  const QByteArray asLibcdio = QString::fromLatin1(trackLines).toUtf8();
  const QString decoded = decodeCueText(asLibcdio);
  checkField(decoded);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString meant = utf8.decode(trackLines);
  if (!utf8.hasError()) FUZZ_CHECK(decoded == cleanCdText(meant));

  // The whole road: a one-track image whose sheet holds the lines.
  const QString bin = scratchFile(QByteArray(2352, '\0'), "cuetext.bin");
  const QByteArray sheet = discLines + "\nFILE \"" + QFileInfo(bin).fileName().toUtf8() +
                           "\" BINARY\n  TRACK 01 AUDIO\n" + trackLines +
                           "\n    INDEX 01 00:00:00\n";
  const QString cue = scratchFile(sheet, "cuetext.cue");
  const CueImageFile named = cueImageFile(cue);
  if (named.fault.isEmpty())
    FUZZ_CHECK(named.path.startsWith(QFileInfo(cue).canonicalPath() + u'/'));
  if (auto drive = openCdioImage(cue)) {
    const CdText text = drive->cdText();
    checkField(text.performer);
    checkField(text.title);
    for (const QString& t : text.trackTitles) checkField(t);
    for (const QString& p : text.trackPerformers) checkField(p);
    CdToc toc;
    if (drive->readToc(toc)) {
      FUZZ_CHECK(toc.valid());
      std::vector<uint8_t> audio(static_cast<size_t>(toc.leadoutLsn) * kCdSectorBytes);
      FUZZ_CHECK(drive->readAudio(0, static_cast<uint32_t>(toc.leadoutLsn), audio.data()));
    }
  }
  return 0;
}
