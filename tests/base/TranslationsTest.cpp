/*
 * Checks how the program's language is chosen, installed and switched. installTranslations acts on
 * the one running application, so its effect outlasts a test; the tests that leave Russian hold a
 * RussianAfterwards to go back to it. The locale variables belong to the whole process too, and
 * the test that sets them restores them itself.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>

#include "base/Translations.h"

namespace {

QString translatePlatform(const char* text) {
  return QCoreApplication::translate("QPlatformTheme", text);
}

// A text with a count, whose Russian forms the Russian catalogue holds.
const char* const kSeveralFiles =
    "образ диска %1: лист называет %n файлов, а открывается только образ из одного файла BINARY";

// The tests run in Russian; each test here puts it back however it ends.
struct RussianAfterwards {
  // Runs as the test's scope ends, after a failed ASSERT too, since that merely returns from the
  // test.
  ~RussianAfterwards() { installTranslations(*QCoreApplication::instance(), "ru"); }
};

}  // namespace

TEST(Translations, RussianPicksThePluralFormOfEachCount) {
  ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), "ru"));
  const struct {
    int n;
    const char* files;
  } cases[] = {
      {1, "1 файл"},   {21, "21 файл"},   {2, "2 файла"},    {34, "34 файла"},    {5, "5 файлов"},
      {0, "0 файлов"}, {11, "11 файлов"}, {12, "12 файлов"}, {111, "111 файлов"},
  };
  // Both arguments go in at one pass: %1 becomes a literal "%1", as translate() leaves it, and %2
  // the count with its word. Chained arg() calls would put the count in place of that restored %1.
  for (const auto& c : cases)
    EXPECT_EQ(QCoreApplication::translate("CueSheet", kSeveralFiles, nullptr, c.n),
              QStringLiteral("образ диска %1: лист называет %2, а открывается только образ из "
                             "одного файла BINARY")
                  .arg("%1", QString::fromUtf8(c.files)))
        << c.n;
  EXPECT_EQ(translatePlatform("&Yes"), QStringLiteral("&Да")) << "Qt's own catalogue";
}

TEST(Translations, ALanguageWithoutCatalogueShowsTheSourceTexts) {
  RussianAfterwards restore;
  EXPECT_FALSE(installTranslations(*QCoreApplication::instance(), "xx"));
  // The source text says "%n файлов", yet 2 gives "2 файла": the Russian plural forms still apply
  // although the language asked for was not found.
  EXPECT_EQ(QCoreApplication::translate("CueSheet", kSeveralFiles, nullptr, 2),
            QStringLiteral("образ диска %1: лист называет 2 файла, а открывается только образ из "
                           "одного файла BINARY"));
}

// LC_ALL goes before LC_MESSAGES and that before LANG, an empty one being passed over. No locale,
// C and POSIX give Russian, as does a Russian locale whatever its region or encoding; the others
// here give English. A setting of ru or en outweighs them all.
TEST(Translations, TheLocaleOrTheSettingChoosesTheLanguage) {
  const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  QByteArray saved[3];
  for (int i = 0; i < 3; ++i) saved[i] = qgetenv(names[i]);
  const struct {
    const char *all, *messages, *lang, *setting, *language;
  } cases[] = {
      {"", "", "", "auto", "ru"},
      {"", "", "C", "auto", "ru"},
      {"", "", "C.UTF-8", "", "ru"},
      {"POSIX", "", "en_US.UTF-8", "auto", "ru"},
      {"", "", "ru_RU.UTF-8", "auto", "ru"},
      {"", "", "ru_UA.KOI8-U", "auto", "ru"},
      {"", "", "en_US.UTF-8", "auto", "en"},
      {"", "", "de_DE@euro", "auto", "en"},
      {"", "ru_RU.UTF-8", "en_GB.UTF-8", "auto", "ru"},
      {"fr_FR.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", "auto", "en"},
      {"", "", "en_US.UTF-8", "ru", "ru"},
      {"", "", "ru_RU.UTF-8", "en", "en"},
      {"", "", "ru_RU.UTF-8", "de", "ru"},
  };
  for (const auto& c : cases) {
    const char* values[] = {c.all, c.messages, c.lang};
    for (int i = 0; i < 3; ++i) qputenv(names[i], values[i]);
    // EXPECT rather than ASSERT: a failed row must not leave the test before the variables are put
    // back.
    EXPECT_EQ(chooseLanguage(QString::fromLatin1(c.setting)), QLatin1String(c.language))
        << c.all << " / " << c.messages << " / " << c.lang << " / " << c.setting;
  }
  for (int i = 0; i < 3; ++i) qputenv(names[i], saved[i]);
}

TEST(Translations, EachLanguageInTurnThenTheRunningOneWithItsNumbers) {
  RussianAfterwards restore;
  QCoreApplication& app = *QCoreApplication::instance();
  const QStringList languages = programLanguages();
  ASSERT_GE(languages.size(), 2);
  EXPECT_EQ(languages.first(), QStringLiteral("ru"));
  EXPECT_TRUE(languages.contains(QStringLiteral("en")));
  // Starting from each language in turn shows that the running one is put back, not simply the
  // first or the last of the list.
  for (const QString& running : languages) {
    installTranslations(app, running);
    QStringList seen;
    inEachLanguage([&] { seen << installedLanguage(); });
    EXPECT_EQ(seen, languages);
    EXPECT_EQ(installedLanguage(), running);
  }
  // A decimal comma in Russian, a point in English, whatever the system's locale says.
  installTranslations(app, QStringLiteral("ru"));
  EXPECT_EQ(installedLocale().toString(99.4, 'f', 1), QStringLiteral("99,4"));
  installTranslations(app, QStringLiteral("en"));
  EXPECT_EQ(installedLocale().toString(99.4, 'f', 1), QStringLiteral("99.4"));
}
