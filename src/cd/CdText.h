#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The CD-Text of a disc: the disc's performer and title, and per track (in disc order, track
// number = index + 1) its title and performer, empty where the disc has none.
struct CdText {
  QString performer;
  QString title;
  QStringList trackTitles;
  QStringList trackPerformers;

  bool isEmpty() const;
};

// A CD-Text field as the table shows it: cleaned as outside text is (cleanOutsideText: line
// breaks become blanks, other control characters go), the ends trimmed.
QString cleanCdText(const QString& text);

// A CUE sheet's bytes as the sheet meant them: UTF-8 when they are valid UTF-8, else
// Windows-1251 (older Russian rips).
QString decodeCueBytes(const QByteArray& bytes);

// A CUE sheet's text as libcdio hands it back: libcdio takes the sheet's bytes as ISO-8859-1
// and gives their UTF-8 form. Undoes that, decodes the bytes (decodeCueBytes) and cleans it.
QString decodeCueText(const QByteArray& fromLibcdio);
