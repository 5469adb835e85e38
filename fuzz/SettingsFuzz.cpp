// The settings file: any bytes as the file, a key set in it, then read back.
// Properties: the written value reads back, another key reads as before, a second write of
// the same value changes nothing, and the one-pass index of a whole file agrees with the
// key-by-key reading.
#include "FuzzSupport.h"
#include "base/IniFile.h"
#include "base/Text1251.h"

namespace {

// Names and values the program itself writes: one line, Windows-1251, no blanks at the ends.
bool writable(const QString& text, bool name) {
  if (text != text.trimmed() || fromCp1251(toCp1251(text)) != text) return false;
  if (text.size() > IniFile::kMaxTextLength) return false;
  for (const QChar c : text) {
    if (c == u'\r' || c == u'\n' || c == u'\0') return false;
    if (name && (c == u'[' || c == u']' || c == u'=' || c == u';')) return false;
  }
  return !name || !text.isEmpty();
}

QString valueOf(const QByteArray& data, const QString& section, const QString& key) {
  QString v;
  return iniValue(data, section, key, v) ? v : QStringLiteral("<none>");
}

// What IniFile (the one-pass index) reads for a key of the file holding data.
QString fileValueOf(const QString& path, const QString& section, const QString& key) {
  return IniFile(path).readString(section, key, QStringLiteral("<none>"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzInput in(bytes, size);
  const QString section = fromCp1251(in.piece()), key = fromCp1251(in.piece());
  const QString value = fromCp1251(in.piece());
  const QString otherSection = fromCp1251(in.piece()), otherKey = fromCp1251(in.piece());
  const QByteArray data = in.rest();

  const QString path = scratchFile(data, "settings");
  for (const auto& [s, k] : {std::pair{section, key}, std::pair{otherSection, otherKey}})
    FUZZ_CHECK(fileValueOf(path, s, k) == valueOf(data, s, k).left(IniFile::kMaxTextLength));

  if (!writable(section, true) || !writable(key, true) || !writable(value, false)) return 0;
  const QByteArray written = iniWithValue(data, section, key, value);
  FUZZ_CHECK(valueOf(written, section, key) == value);
  FUZZ_CHECK(iniWithValue(written, section, key, value) == written);
  const bool sameKey = section.compare(otherSection, Qt::CaseInsensitive) == 0 &&
                       key.compare(otherKey.trimmed(), Qt::CaseInsensitive) == 0;
  if (!sameKey && otherSection.trimmed().compare(section, Qt::CaseInsensitive) != 0)
    FUZZ_CHECK(valueOf(written, otherSection, otherKey) == valueOf(data, otherSection, otherKey));
  return 0;
}
