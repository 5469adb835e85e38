#include "base/Text1251.h"

#include <QHash>
#include <QStringDecoder>

namespace {

// Every character Windows-1251 holds, with its byte. Built from the decoder so that both
// directions agree; byte 0x98, which the code page leaves unassigned, decodes to U+FFFD and
// is left out.
const QHash<char32_t, char>& cp1251Bytes() {
  static const QHash<char32_t, char> table = [] {
    QHash<char32_t, char> t;
    QStringDecoder dec("windows-1251");
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const QString c = dec.decode(QByteArray(1, byte));
      if (c.size() == 1 && c[0] != QChar::ReplacementCharacter) t.insert(c[0].unicode(), byte);
    }
    return t;
  }();
  return table;
}

}  // namespace

QByteArray toCp1251(const QString& text) {
  // Qt's encoder writes the control byte 0x1A for what it cannot encode; a reader shows "?"
  // more usefully, once per character (a surrogate pair is one character).
  const QHash<char32_t, char>& bytes = cp1251Bytes();
  QByteArray out;
  out.reserve(text.size());
  for (const char32_t c : text.toUcs4()) out += bytes.value(c, '?');
  return out;
}

QString fromCp1251(const QByteArray& bytes) {
  QStringDecoder dec("windows-1251");
  return dec.decode(bytes);
}

bool fitsCp1251(const QString& text) { return fromCp1251(toCp1251(text)) == text; }
