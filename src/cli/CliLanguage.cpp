#include "cli/CliLanguage.h"

#include <QFileInfo>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/Translations.h"
#include "naming/NamingSchemes.h"

namespace {

// The value of option name among args, the first given; a null text when it is absent or has
// no value.
QString rawValue(const QStringList& args, const QString& name) {
  const QString joined = name + u'=';
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i].startsWith(joined)) return args[i].mid(joined.size());
    // A following option is a forgotten value, as the parser takes it.
    if (args[i] == name)
      return i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")) ? args[i + 1]
                                                                                 : QString();
  }
  return {};
}

}  // namespace

QString cliLanguage(const QStringList& args, bool& badOption) {
  const QString given = rawValue(args, QStringLiteral("--lang"));
  badOption = !given.isNull() && given != QLatin1String(kLanguageRussian) &&
              given != QLatin1String(kLanguageEnglish);
  if (!given.isNull() && !badOption) return given;
  // A --settings that names no file is told by the command; the locale speaks meanwhile.
  const QString settings = rawValue(args, QStringLiteral("--settings"));
  if (!settings.isNull() && !QFileInfo(settings).isFile()) return chooseLanguage({});
  return chooseLanguage(
      readOtherConfig(IniFile(settings.isNull() ? AppPaths::settingsFile() : settings)).Language);
}
