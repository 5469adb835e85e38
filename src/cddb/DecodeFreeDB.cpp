#include "cddb/DecodeFreeDB.h"

#include "base/TrackTable.h"
#include "base/TrimControl.h"

namespace {

constexpr qsizetype kMaxTitleLength = 255;

// A line's value: the text after its first "=", the whole line when it has none.
QString valueOf(const QString& line) { return line.mid(line.indexOf(u'=') + 1); }

// The disc title: the values of every line whose first six characters are "DTITLE", joined
// in order (a long title goes on over several lines of the key); empty when there is none.
QString discTitle(const QStringList& lines) {
  QString title;
  for (const QString& l : lines)
    if (l.startsWith(QLatin1String("DTITLE"))) title += valueOf(l);
  return unescapeEntryValue(title);
}

// The track number of a "TTITLE" line: its text up to the first "=", trimmed; 0 when it is
// not a number.
int trackNumberOf(const QString& line) {
  const qsizetype eq = line.indexOf(u'=');
  bool ok = false;
  const int number = trimControl(eq >= 0 ? line.mid(6, eq - 6) : line.mid(6)).toInt(&ok, 10);
  return ok ? number : 0;
}

}  // namespace

QString unescapeEntryValue(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar next = i + 1 < value.size() ? value[i + 1] : QChar();
    if (value[i] != u'\\' || (next != u'n' && next != u't' && next != u'\\')) {
      out += value[i];
      continue;
    }
    // A line break or tab would end or split the value wherever it is shown: a blank stands
    // for it, as for any break that arrives unescaped.
    out += next == u'\\' ? u'\\' : u' ';
    ++i;
  }
  return out;
}

bool IsReadReply(const QStringList& lines) {
  return lines.size() >= 2 && lines[0].startsWith(QLatin1String("210"));
}

QString GetDiscArtist(const QStringList& lines) {
  const QString title = discTitle(lines);
  const qsizetype slash = title.indexOf(u'/');
  return trimControl(slash >= 0 ? title.left(slash) : title);
}

QString GetDiscAlbum(const QStringList& lines) {
  const QString title = discTitle(lines);
  return trimControl(title.mid(title.indexOf(u'/') + 1));
}

QString GetTrackTitle(int n, const QStringList& lines) {
  QString title;
  for (const QString& l : lines)
    if (l.startsWith(QLatin1String("TTITLE")) && trackNumberOf(l) == n)
      title += l.indexOf(u'=') >= 0 ? valueOf(l) : QString();
  title = unescapeEntryValue(title);
  title.truncate(kMaxTitleLength);
  // A cut inside a surrogate pair would leave half a character, invalid in any tag.
  if (title.size() == kMaxTitleLength && title.back().isHighSurrogate()) title.chop(1);
  return title.isEmpty() ? QStringLiteral("Track ") + trackCaption(n + 1) : title;
}
