// The language velkor-cli speaks (--lang, the settings file's, the locale's), and what must not
// depend on it: a log written in one language is resumed and checked in the other.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "base/Translations.h"
#include "cli/CliRunner.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

namespace {

// A source text as language shows it.
QString inLanguage(const QString& language, const char* context, const char* source) {
  QCoreApplication& app = *QCoreApplication::instance();
  // The translators are global to the test process, so the swap lasts just for the one lookup and
  // the suite's own language is put back before returning. The looked-up text is held in a QString
  // of its own and outlives the swap. A source with no translation comes back from translate()
  // unchanged.
  installTranslations(app, language);
  const QString text = QCoreApplication::translate(context, source);
  installTranslations(app, testLanguage());
  return text;
}

// While it lives, the locale the programs a test starts inherit: LC_ALL alone (empty: none of
// LC_ALL, LC_MESSAGES and LANG set).
class Locale {
 public:
  explicit Locale(const char* all) {
    // All three are cleared, not just LC_ALL: a LANG left over from the machine running the tests
    // would otherwise decide the cases that set no locale.
    for (int i = 0; i < 3; ++i) {
      saved_[i] = qgetenv(kNames[i]);
      qunsetenv(kNames[i]);
    }
    // LC_ALL outranks LC_MESSAGES and LANG, so setting it alone is enough.
    if (*all) qputenv("LC_ALL", all);
  }
  ~Locale() {
    // A variable that was not set before comes back set but empty, which POSIX locale lookup
    // treats like an unset one.
    for (int i = 0; i < 3; ++i) qputenv(kNames[i], saved_[i]);
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  QByteArray saved_[3];
};

}  // namespace

TEST(CliLanguage, TheOptionThenTheSettingsFileThenTheLocaleChoose) {
  // A copy of the program, so that its default settings file is a file of the test's own.
  QTemporaryDir home;
  const QString cli = home.filePath(QStringLiteral("velkor-cli"));
  // QFile::copy carries the permissions over too, so the copy can be executed.
  ASSERT_TRUE(QFile::copy(cliPath(), cli));
  const QString byDefault = home.filePath(QStringLiteral("velkor.ini"));
  const QString given = home.filePath(QStringLiteral("given.ini"));
  ASSERT_TRUE(writeFileBytes(given, "[Other Config]\nLanguage=ru\n"));

  // Each row's expected language differs from what a weaker source would give where there is one
  // to beat: in the third, en_US and Language=en both lose to --lang ru. "auto" leaves the choice
  // to the locale, where de_DE gives English, while C and no locale at all give Russian.
  const struct {
    const char* locale;
    const char* defaultLanguage;  // the default settings file's Language; null: no file
    QStringList args;
    const char* speaks;
  } cases[] = {
      {"ru_RU.UTF-8", nullptr, {QStringLiteral("--lang"), QStringLiteral("en")}, "en"},
      {"en_US.UTF-8", nullptr, {QStringLiteral("--lang=ru")}, "ru"},
      {"en_US.UTF-8", "en", {QStringLiteral("--lang"), QStringLiteral("ru")}, "ru"},
      {"ru_RU.UTF-8", "en", {}, "en"},
      {"en_US.UTF-8", "ru", {}, "ru"},
      {"ru_RU.UTF-8", "auto", {}, "ru"},
      {"de_DE.UTF-8", "auto", {}, "en"},
      {"en_US.UTF-8", "de", {}, "en"},
      // The file --settings names, not the default one.
      {"en_US.UTF-8", "en", {QStringLiteral("--settings"), given}, "ru"},
      {"", nullptr, {}, "ru"},
      {"C.UTF-8", "auto", {}, "ru"},
  };
  for (const auto& c : cases) {
    // The parentheses make the right side a std::string first; two plain char pointers cannot be
    // added.
    SCOPED_TRACE(c.locale + (" " + c.args.join(u' ').toStdString()));
    // Rows with a null language need the file absent, and the row before may have left one.
    QFile::remove(byDefault);
    if (c.defaultLanguage) {
      ASSERT_TRUE(writeFileBytes(
          byDefault, QByteArray("[Other Config]\nLanguage=") + c.defaultLanguage + '\n'));
    }
    // Must be a named object, created before the programs start: they inherit the environment as
    // it is then, and it is restored at the end of each round.
    const Locale locale(c.locale);
    // A usage fault of the option parser, and one of the program itself.
    Spawned lookup(cli, QStringList{QStringLiteral("lookup")} + c.args);
    lookup.wait();
    EXPECT_EQ(QString::fromUtf8(lookup.err).section(u'\n', 0, 0),
              QStringLiteral("velkor-cli: ") +
                  inLanguage(c.speaks, "CliDriveOptions", "нет параметра --drive или --image"));
    // The language has to be settled even when the command is unknown: the first row expects
    // English here under a Russian locale.
    Spawned none(cli, QStringList{QStringLiteral("nosuchcommand")} + c.args);
    none.wait();
    EXPECT_TRUE(QString::fromUtf8(none.err).startsWith(
        QStringLiteral("velkor-cli: ") +
        inLanguage(c.speaks, "main", "неизвестная команда: %1").arg("nosuchcommand")))
        << none.err.toStdString();
  }
}

TEST(CliLanguage, ABadLanguageIsAUsageFault) {
  // An unknown language, an empty value, a missing value and the option given twice. The same "de"
  // in a settings file is no fault: the table above expects English and the usual message.
  for (const QStringList& args :
       {QStringList{QStringLiteral("drives"), QStringLiteral("--lang"), QStringLiteral("de")},
        QStringList{QStringLiteral("drives"), QStringLiteral("--lang=")},
        QStringList{QStringLiteral("drives"), QStringLiteral("--lang")},
        QStringList{QStringLiteral("drives"), QStringLiteral("--lang"), QStringLiteral("en"),
                    QStringLiteral("--lang"), QStringLiteral("ru")}}) {
    const CliResult r = runCli(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("--lang"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
}

TEST(CliLanguage, TheLanguageMayStandBeforeTheCommand) {
  for (const char* language : {"ru", "en"}) {
    const QString lang = QString::fromLatin1(language);
    const CliResult unknown = runCli({QStringLiteral("--lang"), lang, QStringLiteral("nosuch")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(
        unknown.err.startsWith(QStringLiteral("velkor-cli: ") +
                               inLanguage(lang, "main", "неизвестная команда: %1").arg("nosuch")))
        << unknown.err.toStdString();
    const CliResult help = runCli({QStringLiteral("--lang=") + lang, QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(inLanguage(lang, "CliUsage", "использование:")))
        << help.out.toStdString();
    // With no command after it, the option still picks the language of the complaint.
    const CliResult none = runCli({QStringLiteral("--lang"), lang});
    EXPECT_TRUE(none.err.startsWith(QStringLiteral("velkor-cli: ") +
                                    inLanguage(lang, "main", "нет команды")))
        << none.err.toStdString();
  }
  // Without its value it is a usage fault there as after the command.
  for (const QStringList& args :
       {QStringList{QStringLiteral("--lang")},
        QStringList{QStringLiteral("--lang"), QStringLiteral("--help")}}) {
    // In the second form --help is neither taken as the language nor obeyed: the exit code is 2
    // and no help reaches the output, though --help with a valid language exits with 0.
    const CliResult r = runCli(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("--lang"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
}

TEST(CliLanguage, ALogWrittenInOneLanguageIsResumedAndCheckedInTheOther) {
  TestDisc disc;
  ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 2, 9000)}, {true, sinePcm(44100 * 2, 5000)}}));
  const QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
  ASSERT_TRUE(writeFileBytes(settings, "[AccurateRip]\nEnabled=0\n"));
  for (const auto& [first, then] : {std::pair{"ru", "en"}, std::pair{"en", "ru"}}) {
    SCOPED_TRACE(first);
    // A fresh folder for each direction, so the first rip finds no log or tracks from the other
    // pair.
    QTemporaryDir out;
    const auto rip = [&](const char* language, const QStringList& more) {
      return runCli(ripArgs(disc.cuePath, out.path(),
                            QStringList{QStringLiteral("--settings"), settings,
                                        QStringLiteral("--lang"), QString::fromLatin1(language)} +
                                more));
    };
    ASSERT_EQ(rip(first, {}).exitCode, 0);
    // Resumed in the other language, then in the first again over a log of both.
    for (const char* language : {then, first}) {
      const CliResult r = rip(language, {QStringLiteral("--resume")});
      ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
      for (int n = 1; n <= 2; ++n) {
        // Both %1 are replaced by the same zero-padded number: n = 1 gives "01 - Track 01.mp3".
        const QString track =
            out.filePath(QStringLiteral("A - B/%1 - Track %1.mp3").arg(n, 2, 10, QLatin1Char('0')));
        // Exit code 0 alone would also fit a run that ripped everything again; this line shows the
        // track was recognised from the earlier run.
        EXPECT_TRUE(r.out.contains(
            inLanguage(language, "RipCommand", "Уже есть, пропущено: %1").arg(track)))
            << r.out.toStdString();
      }
      const QString log = out.filePath(QStringLiteral("A - B/A - B.log"));
      const QString kept = inLanguage(language, "RunLog", "  Итог: сохранена с прежнего прогона");
      // Counts whole lines equal to the text, its two leading spaces included: one for each of the
      // two tracks, in the language of the run just finished.
      EXPECT_EQ(QString::fromUtf8(readFileBytes(log)).split(u'\n').count(kept), 2);
      // Checked in the first language both times, so after the first resume the checker reads a
      // log last written in the other one.
      const CliResult check = runCli(
          {QStringLiteral("check-log"), log, QStringLiteral("--lang"), QString::fromLatin1(first)});
      EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
    }
  }
}
