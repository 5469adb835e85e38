/*
 * Switches the running application between its built-in catalogues and picks the language to start
 * with. The name of the current language sits in one function-local static, which
 * installTranslations writes and the locale and language queries read. Installed catalogues are
 * found again by their object name among the application's direct children, so a switch first
 * takes out the old ones and then stacks the new.
 */
#include "base/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// The object name of the catalogues this module installs, so that a later call finds them.
constexpr char kInstalledName[] = "velkorCatalogue";

QString& languageInstalled() {
  static QString language = QLatin1String(kSourceLanguage);
  return language;
}

// The last catalogue installed is searched first.
bool install(QCoreApplication& app, const QString& file, const QString& folder) {
  auto* catalogue = new QTranslator(&app);
  catalogue->setObjectName(QLatin1String(kInstalledName));
  // The application owns the translator from its construction, so one that fails to load is
  // deleted here rather than left as a child until exit.
  if (!catalogue->load(file, folder)) {
    delete catalogue;
    return false;
  }
  // Says false for a catalogue without translations, which is installed all the same.
  QCoreApplication::installTranslator(catalogue);
  return true;
}
}  // namespace

bool installTranslations(QCoreApplication& app, const QString& language) {
  // findChildren returns a list of its own, so deleting the children while walking it is fine.
  for (QTranslator* old :
       app.findChildren<QTranslator*>(QLatin1String(kInstalledName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  // Recorded before anything loads, so the name changes even when the call then returns false.
  languageInstalled() = language;
  // Qt's own texts (buttons such as "Да", "Нет", "Отмена").
  install(app, QStringLiteral("qtbase_") + language,
          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  const QString ours = QStringLiteral(":/i18n");
  // Installed before the requested language, because later catalogues are searched first and this
  // one must only fill gaps.
  const bool source = install(app, QStringLiteral("velkor_") + kSourceLanguage, ours);
  if (language == QLatin1String(kSourceLanguage)) return source;
  return install(app, QStringLiteral("velkor_") + language, ours);
}

QString installedLanguage() { return languageInstalled(); }

QLocale installedLocale() { return QLocale(languageInstalled()); }

QStringList programLanguages() {
  QStringList languages{QLatin1String(kSourceLanguage)};
  const QString prefix = QStringLiteral("velkor_");
  for (const QString& file :
       QDir(QStringLiteral(":/i18n")).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
    // "velkor_en.qm" loses its prefix to become "en.qm", then the three characters of ".qm",
    // leaving "en".
    const QString language = file.mid(prefix.size()).chopped(3);
    if (!languages.contains(language)) languages << language;
  }
  return languages;
}

void inEachLanguage(const std::function<void()>& make) {
  QCoreApplication& app = *QCoreApplication::instance();
  // A copy, since each installTranslations call in the loop overwrites the static.
  const QString running = languageInstalled();
  for (const QString& language : programLanguages()) {
    installTranslations(app, language);
    make();
  }
  installTranslations(app, running);
}

QString chooseLanguage(const QString& setting) {
  if (setting == QLatin1String(kLanguageRussian) || setting == QLatin1String(kLanguageEnglish))
    return setting;
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qEnvironmentVariable(name);
    // A variable set to an empty text counts as unset, and the next one is tried.
    if (!locale.isEmpty()) break;
  }
  // "ru_RU.UTF-8", "ru_UA", "ru"; "C.utf8" as glibc spells it too.
  const QString name = locale.section(u'.', 0, 0).section(u'@', 0, 0);
  // The underscore in "ru_" keeps out longer codes that merely begin with "ru". "en_US.UTF-8" is
  // cut to "en_US", matches nothing here and gives English.
  if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
      name == QLatin1String("ru") || name.startsWith(QLatin1String("ru_")))
    return QLatin1String(kLanguageRussian);
  return QLatin1String(kLanguageEnglish);
}
