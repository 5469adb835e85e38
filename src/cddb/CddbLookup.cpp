#include "cddb/CddbLookup.h"

#include "base/Dialogs.h"
#include "base/TrackTable.h"
#include "base/TrimControl.h"
#include "cddb/DecodeFreeDB.h"
#include "tags/ID3v1.h"

QString cddbLookupMessage(int code) {
  switch (code) {
    case -1:
      return QStringLiteral(
          "При запросе произошла ошибка подключения к серверу CDDB (-1)\n"
          "Возможно, соединение с интернетом не установлено");
    case -2:
      return QStringLiteral("При запросе сервер CDDB вернул неопределенные данные (-2)");
    case -3:
      return QStringLiteral("Данные о диске не найдены на сервере CDDB (-3)");
    case -4:
      return QStringLiteral("Данные о диске на нейдены на сервере CDDB (-4)");
    case -5:
      return QStringLiteral("Сервер CDDB вернул нераспознанные данные (-5)");
    case -6:
      return QStringLiteral("Данные о диске на нейдены на сервере CDDB (-6)");
    case -7:
      return QStringLiteral("Сервер CDDB вернул нераспознанные данные (-7)");
    default:
      return {};
  }
}

namespace {

int fail(int code) {
  // No connection is an error; the other failures tell what the server had to say.
  if (code == -1)
    Dialogs::instance().error(cddbLookupMessage(code));
  else
    Dialogs::instance().message(cddbLookupMessage(code));
  return code;
}

}  // namespace

int lookupDiscData(const QString& discId, const CddbSender& send, const CddbMemo& memo,
                   const CddbStepSink& step, TrackTable& table, DiscNames& names) {
  step(QStringLiteral("Запрос данных с сервера..."));
  if (send(QStringLiteral("cddb query ") + discId)) return fail(-1);
  QStringList reply = memo.lines();
  if (reply.isEmpty()) return fail(-2);
  const QString code = reply[0].left(3);
  if (code != QLatin1String("200") && code != QLatin1String("210") && code != QLatin1String("211"))
    return fail(-3);
  // 200 names its one match on the status line; 210 and 211 list matches from line 1 on,
  // of which the first is read.
  // A list without its first match has nothing to read.
  if (code != QLatin1String("200") && reply.size() < 2) return fail(-3);
  const QString match = code == QLatin1String("200") ? reply[0].mid(4) : reply[1];
  qsizetype blank = match.indexOf(u' ');
  const QString category = trimControl(blank >= 0 ? match.left(blank) : match);
  QString rest = blank >= 0 ? match.mid(blank + 1) : QString();
  blank = rest.indexOf(u' ');
  const QString discIdOfMatch = trimControl(blank >= 0 ? rest.left(blank) : rest);

  step(QStringLiteral("Получение данных с сервера..."));
  if (send(QStringLiteral("cddb read ") + category + u' ' + discIdOfMatch)) return fail(-4);
  reply = memo.lines();
  if (reply.isEmpty()) return fail(-5);
  if (reply[0].section(u' ', 0, 0) != QLatin1String("210")) return fail(-6);
  if (!IsReadReply(reply)) return fail(-7);

  names.artist = GetDiscArtist(reply);
  names.album = GetDiscAlbum(reply);
  for (int i = 0; i < table.rowCount(); ++i) {
    table.setCell(i, TrackTable::Title, GetTrackTitle(i, reply));
    table.setCell(i, TrackTable::Artist, names.artist);
    table.setCell(i, TrackTable::Album, names.album);
    table.setCell(i, TrackTable::Genre,
                  QLatin1String(GenreNames[genreIndex(table.cell(i, TrackTable::Genre))]));
  }
  return 0;
}

int lookupDiscWith(const CddbConnection& connection, const QString& discId, TrackTable& table,
                   DiscNames& names) {
  CddbMemoLines memo;
  return lookupDiscData(
      discId,
      [&](const QString& command) { return sendCddbCommand(connection, command, memo, {}); }, memo,
      [](const QString&) {}, table, names);
}
