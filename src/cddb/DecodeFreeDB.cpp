#include "cddb/DecodeFreeDB.h"

#include "base/TrackTable.h"
#include "base/TrimControl.h"

namespace {

constexpr qsizetype kMaxTitleLength = 255;

// The first line whose first six characters are "DTITLE"; null when there is none.
const QString* discTitleLine(const QStringList& lines) {
  for (const QString& l : lines)
    if (l.startsWith(QLatin1String("DTITLE"))) return &l;
  return nullptr;
}

}  // namespace

bool IsReadReply(const QStringList& lines) {
  return lines.size() >= 2 && lines[0].startsWith(QLatin1String("210"));
}

QString GetDiscArtist(const QStringList& lines) {
  const QString* line = discTitleLine(lines);
  if (!line) return {};
  QString value = line->mid(line->indexOf(u'=') + 1);  // no "=": the whole line
  qsizetype slash = value.indexOf(u'/');
  if (slash >= 0) value.truncate(slash);
  return trimControl(value);
}

QString GetDiscAlbum(const QStringList& lines) {
  const QString* line = discTitleLine(lines);
  if (!line) return {};
  qsizetype slash = line->indexOf(u'/');
  return trimControl(slash >= 0 ? line->mid(slash + 1) : line->mid(line->indexOf(u'=') + 1));
}

QString GetTrackTitle(int n, const QStringList& lines) {
  QString title;
  for (const QString& l : lines) {
    if (!l.startsWith(QLatin1String("TTITLE"))) continue;
    qsizetype eq = l.indexOf(u'=');
    QString numberText = eq >= 0 ? l.mid(6, eq - 6) : l.mid(6);
    bool ok = false;
    int number = trimControl(numberText).toInt(&ok, 10);
    if (!ok) number = 0;
    if (number == n) {
      title = eq >= 0 ? l.mid(eq + 1, kMaxTitleLength) : QString();
      // A cut inside a surrogate pair would leave half a character, invalid in any tag.
      if (title.size() == kMaxTitleLength && title.back().isHighSurrogate()) title.chop(1);
      break;
    }
  }
  return title.isEmpty() ? QStringLiteral("Track ") + trackCaption(n + 1) : title;
}
