#include "base/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// The object name of the catalogues this module installs, so that a later call finds them.
constexpr char kInstalledName[] = "velkorCatalogue";

// The last catalogue installed is searched first.
bool install(QCoreApplication& app, const QString& file, const QString& folder) {
  auto* catalogue = new QTranslator(&app);
  catalogue->setObjectName(QLatin1String(kInstalledName));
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
  for (QTranslator* old :
       app.findChildren<QTranslator*>(QLatin1String(kInstalledName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  // Qt's own texts (buttons such as "Да", "Нет", "Отмена").
  install(app, QStringLiteral("qtbase_") + language,
          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  const QString ours = QStringLiteral(":/i18n");
  const bool source = install(app, QStringLiteral("velkor_") + kSourceLanguage, ours);
  if (language == QLatin1String(kSourceLanguage)) return source;
  return install(app, QStringLiteral("velkor_") + language, ours);
}
