#include "naming/NamingSchemes.h"

#include <QCoreApplication>
#include <QDir>

#include "base/IniTable.h"
#include "base/TrackTable.h"
#include "naming/ValidFileName.h"

namespace {

// A layout names the parts of each name in order: A artist, L album, N number, T title.
// "/" ends a folder name; the last name is the file's. Parts of one name are joined by " - ".
// The artist of a folder is the album artist, the artist of a file name the track's, so that
// a compilation stays in one folder.
struct Scheme {
  const char* rowText;  // with "\" where the platform's separator goes
  const char* layout;
};

constexpr Scheme kSchemes[kSchemeCount] = {
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель - Альбом\\## - Название.ext"), "AL/NT"},
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель - Альбом\\Исполнитель - Название.ext"),
     "AL/AT"},
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель - Альбом\\Название.ext"), "AL/T"},
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель\\Альбом\\## - Название.ext"), "A/L/NT"},
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель\\Альбом\\Исполнитель - Название.ext"),
     "A/L/AT"},
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель\\Альбом\\Название.ext"), "A/L/T"},
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель\\## - Название.ext"), "A/NT"},
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель\\Исполнитель - Название.ext"), "A/AT"},
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель\\Название.ext"), "A/T"},
    {QT_TRANSLATE_NOOP("NamingSchemes", "Путь\\Исполнитель - Название.ext"), "AT"},
};
constexpr const char* kNoSchemeLayout = "T";

const QString kSection = QStringLiteral("Other Config");

// "auto", "ru" or "en" as the file spells it, in any case; anything else is "auto".
void languageFromText(const QString& text, OtherConfig& into) {
  const QString word = text.trimmed().toLower();
  into.Language = word == QLatin1String(kLanguageRussian) || word == QLatin1String(kLanguageEnglish)
                      ? word
                      : QString::fromLatin1(kLanguageAuto);
}
QString languageText(const OtherConfig& from) { return from.Language; }

const IniTable<OtherConfig> kKeys = {
    iniInt(QStringLiteral("FileNameMethod"), &OtherConfig::FileNameMethod),
    iniWord(QStringLiteral("Language"), languageFromText, languageText)};

bool inRange(int scheme) { return scheme >= 0 && scheme < kSchemeCount; }

bool endsWithSeparator(const QString& path) {
  // "/" separates on every platform Qt runs on.
  return path.endsWith(QDir::separator()) || path.endsWith(QLatin1Char('/'));
}

// UTF-8 bytes of the code point starting at text[i]; a lone surrogate counts as the
// three bytes of its replacement character.
int utf8Bytes(QStringView text, qsizetype i, qsizetype& units) {
  const char16_t c = text[i].unicode();
  units = 1;
  if (c < 0x80) return 1;
  if (c < 0x800) return 2;
  if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    units = 2;
    return 4;
  }
  return 3;
}

}  // namespace

QString fitToBytes(const QString& name, int maxBytes) {
  int bytes = 0;
  qsizetype i = 0;
  while (i < name.size()) {
    qsizetype units = 1;
    const int n = utf8Bytes(name, i, units);
    if (bytes + n > maxBytes) return name.left(i);
    bytes += n;
    i += units;
  }
  return name;
}

QString schemeRowText(int scheme) {
  if (!inRange(scheme)) return {};
  return QCoreApplication::translate("NamingSchemes", kSchemes[scheme].rowText)
      .replace(QLatin1Char('\\'), QDir::separator());
}

QString BuildOutputPath(int scheme, const QString& path, const QString& artist,
                        const QString& album, const QString& number, const QString& title,
                        const QString& extension, const QString& albumArtist) {
  const QString cleanArtist = CleanFileName(artist);
  const QString cleanAlbumArtist =
      albumArtist.trimmed().isEmpty() ? cleanArtist : CleanFileName(albumArtist);
  const QString cleanAlbum = CleanFileName(album);
  const QString cleanNumber = CleanFileName(number);
  const QString cleanTitle = CleanFileName(title);
  bool inFolder = true;
  auto value = [&](char part) -> const QString& {
    switch (part) {
      case 'A':
        return inFolder ? cleanAlbumArtist : cleanArtist;
      case 'L':
        return cleanAlbum;
      case 'N':
        return cleanNumber;
      default:
        return cleanTitle;
    }
  };

  QString result = path;
  if (!endsWithSeparator(result)) result += QDir::separator();
  const QStringList names =
      QString::fromLatin1(inRange(scheme) ? kSchemes[scheme].layout : kNoSchemeLayout)
          .split(QLatin1Char('/'));
  for (qsizetype n = 0; n < names.size(); ++n) {
    inFolder = n + 1 < names.size();
    QStringList parts;
    for (QChar part : names[n]) parts << value(part.toLatin1());
    QString name = parts.join(QStringLiteral(" - "));
    // The file system would end the name at a NUL, and with it the rest of the path.
    name.replace(QChar(0), QLatin1Char('_'));
    if (n + 1 == names.size()) {
      result +=
          fitToBytes(name, kMaxNameBytes - static_cast<int>(extension.toUtf8().size())) + extension;
    } else {
      // A folder named "." or ".." would put the file beside or above the output folder.
      if (name == QLatin1String(".") || name == QLatin1String("..")) name.fill(QLatin1Char('_'));
      result += fitToBytes(name, kMaxNameBytes) + QDir::separator();
    }
  }
  return result;
}

QString trackOutputPath(int scheme, const QString& path, const TrackTable& table, int row,
                        const QString& extension) {
  return BuildOutputPath(scheme, path, table.cell(row, TrackTable::Artist),
                         table.cell(row, TrackTable::Album), table.caption(row),
                         table.cell(row, TrackTable::Title), extension, albumArtistOf(table, row));
}

OtherConfig readOtherConfig(const IniFile& ini) { return kKeys.read(ini, kSection); }

void writeOtherConfig(IniFile& ini, const OtherConfig& config) {
  kKeys.write(ini, kSection, config);
}
