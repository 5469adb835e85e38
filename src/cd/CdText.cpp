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
  if (latin1) {
    const QByteArray bytes = text.toLatin1();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError()) text = fromCp1251(bytes);
  }
  return cleanCdText(text);
}

QString cleanCdText(const QString& text) { return trimControl(cleanOutsideText(text)); }
