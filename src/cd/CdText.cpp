/*
 * Recovers readable text from CUE sheets and CD-Text: decodeCueText restores the sheet's bytes,
 * decodeCueBytes picks their encoding, cleanCdText tidies the result.
 */
#include "cd/CdText.h"

#include <QStringDecoder>

#include "base/Text1251.h"
#include "base/TrimControl.h"

bool CdText::isEmpty() const {
  auto blank = [](const QStringList& list) {
    for (const QString& s : list)
      if (!s.isEmpty()) return false;
    return true;
  };
  return performer.isEmpty() && title.isEmpty() && blank(trackTitles) && blank(trackPerformers);
}

QString decodeCueText(const QByteArray& fromLibcdio) {
  QString text = QString::fromUtf8(fromLibcdio);
  // Only text that came through the ISO-8859-1 reading has nothing above U+00FF.
  bool latin1 = true;
  for (QChar c : text)
    if (c.unicode() > 0xFF) latin1 = false;
  // toLatin1 loses nothing here: the characters U+00C3 U+00A9 become bytes C3 A9, which then
  // decode to é.
  return cleanCdText(latin1 ? decodeCueBytes(text.toLatin1()) : text);
}

QString decodeCueBytes(const QByteArray& bytes) {
  // Stateless makes a sequence cut short at the end an error too.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  return utf8.hasError() ? fromCp1251(bytes) : text;
}

QString cleanCdText(const QString& text) { return trimControl(cleanOutsideText(text)); }
