/*
 * Checks the edges of the command line and the texts that describe it. Usage tests run the program
 * with help requests and faulty arguments, and look at the exit code, the stream used and the
 * wording. The drives test runs a copy of the program beside its own folder of images. The
 * documentation tests compare what the help prints and the option declarations hold with the built
 * manual pages, the bash completion and the README, so that a change to one without the others
 * fails. Spawned serves where the program run is not the one beside the tests.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cd/DiscImage.h"
#include "cli/CliOptionList.h"
#include "cli/CliRunner.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

namespace {

// A disc of two short audio tracks around a data track, and a settings file.
class CliUsage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Track 2 is data and there is no track 4; the cases about --tracks rely on both.
    ASSERT_TRUE(disc.make({{true, sinePcm(44100, 1000)},
                           {false, QByteArray(2352 * 10, 'x')},
                           {true, sinePcm(44100, 1000)}}));
    ASSERT_TRUE(writeFileBytes(settings, "[MP3 encoder]\nID3v1=1\n"));
  }
  QStringList rip(const QStringList& more) const { return ripArgs(disc.cuePath, out.path(), more); }
  TestDisc disc;
  QTemporaryDir out;
  // Initialised from disc, so it has to be declared after it.
  QString settings = disc.dir.filePath(QStringLiteral("velkor.ini"));
};

// velkor-cli's manual page in each language, as the build makes it, with the heading of its
// settings section.
struct ManualPage {
  const char* path;
  // Compared with the page's raw roff source, hence the macro in front of the translated word.
  const char* settingsHeading;
};
// The English page has to stay first: the test of its language takes entry 0.
constexpr ManualPage kManualPages[] = {
    {VELKOR_BUILD_ROOT "/velkor-cli.1", ".SH SETTINGS"},
    {VELKOR_BUILD_ROOT "/ru/velkor-cli.1", ".SH НАСТРОЙКИ"},
};

// A page's text with roff's "\-" read as the hyphen it prints.
QString manualText(const ManualPage& page) {
  // An option written "\-\-out" in the source becomes "--out", the form the help and the
  // declarations use.
  return QString::fromUtf8(readFileBytes(QString::fromUtf8(page.path)).replace("\\-", "-"));
}

}  // namespace

TEST_F(CliUsage, HelpAndVersionGoToStdoutWithSuccess) {
  // The arguments and a piece of text that belongs to the wanted help. In the fourth case an
  // unknown option stands before -h: help is still given, with exit code 0, instead of a refusal.
  const struct {
    QStringList args;
    QString shows;
  } cases[] = {
      {{QStringLiteral("--help")}, QStringLiteral("velkor-cli rip")},
      {{QStringLiteral("-h")}, QStringLiteral("velkor-cli lookup")},
      {{QStringLiteral("rip"), QStringLiteral("--help")}, QStringLiteral("--artist TEXT")},
      {rip({QStringLiteral("--frobnicate"), QStringLiteral("-h")}), QStringLiteral("--out DIR")},
      {{QStringLiteral("info"), QStringLiteral("--help")}, QStringLiteral("velkor-cli info")},
      {{QStringLiteral("lookup"), QStringLiteral("-h")}, QStringLiteral("--settings INI")},
      {{QStringLiteral("--version")}, QStringLiteral("velkor-cli 1.")},
  };
  for (const auto& c : cases) {
    const CliResult r = runCli(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(c.shows)) << c.args.join(' ').toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
  }
}

TEST_F(CliUsage, EachFaultIsNamedAndExitsWith2BeforeAnythingStarts) {
  // The file is not created anywhere, so naming it has to be refused.
  const QString missing = disc.dir.filePath(QStringLiteral("nosuch.ini"));
  // The two names come in a fixed order, not in that of the command line: "--vbr 2 --bitrate 128"
  // is told as --bitrate and --vbr. The short -q appears here under its long name --quiet.
  const auto together = [](const QString& a, const QString& b) {
    return tx("%1 и %2 вместе").arg(a, b);
  };
  // Both bounds belong to the range. Text that is not a whole number, such as "two" or "4x", gets
  // the same message as a number outside it.
  const auto range = [](const QString& option, int from, int to) {
    return tx("%1: число от %2 до %3").arg(option).arg(from).arg(to);
  };
  // The arguments and the words stderr must contain. Some cases settle which fault is told: a
  // second --out at the end is a repeated parameter, not a missing value, and "--out --artist A"
  // lacks a value, because the next option is not taken for one. The range 1-3 is refused for data
  // track 2 inside it. A cut of rip({}) leaves parameters out: mid(3) drops the image, mid(0, 7)
  // the album.
  const struct {
    QStringList args;
    QString fault;
  } cases[] = {
      {rip({QStringLiteral("--out")}), tx("повторный параметр: %1").arg(QStringLiteral("--out"))},
      {{QStringLiteral("rip"), QStringLiteral("--image"), disc.cuePath, QStringLiteral("--out")},
       tx("нет значения для %1").arg(QStringLiteral("--out"))},
      {{QStringLiteral("rip"), QStringLiteral("--image"), disc.cuePath, QStringLiteral("--out"),
        QStringLiteral("--artist"), QStringLiteral("A")},
       tx("нет значения для %1").arg(QStringLiteral("--out"))},
      {rip({QStringLiteral("--process"), QStringLiteral("--no-process")}),
       together(QStringLiteral("--process"), QStringLiteral("--no-process"))},
      {rip({QStringLiteral("--progress"), QStringLiteral("--quiet")}),
       together(QStringLiteral("--progress"), QStringLiteral("--quiet"))},
      {rip({QStringLiteral("--frobnicate")}),
       tx("неизвестный параметр: %1").arg(QStringLiteral("--frobnicate"))},
      {rip({QStringLiteral("--drive"), QStringLiteral("0")}),
       together(QStringLiteral("--drive"), QStringLiteral("--image"))},
      {QStringList{QStringLiteral("rip")} + rip({}).mid(3),
       tx("нет параметра --drive или --image")},
      {rip({}).mid(0, 7), tx("нет параметра %1").arg(QStringLiteral("--album"))},
      {rip({QStringLiteral("--tracks"), QStringLiteral("1,2")}),
       tx("дорожка %1 не аудио-дорожка").arg(2)},
      {rip({QStringLiteral("--tracks"), QStringLiteral("4")}),
       tx("на диске нет дорожки %1").arg(4)},
      {rip({QStringLiteral("--tracks"), QStringLiteral("1-3")}),
       tx("дорожка %1 не аудио-дорожка").arg(2)},
      {rip({QStringLiteral("--tracks"), QStringLiteral("3-4")}),
       tx("на диске нет дорожки %1").arg(4)},
      {rip({QStringLiteral("--tracks"), QStringLiteral("3-1")}),
       tx("неверный список дорожек: %1").arg(QStringLiteral("3-1"))},
      {rip({QStringLiteral("--tracks"), QStringLiteral("1-2-3")}),
       tx("неверный список дорожек: %1").arg(QStringLiteral("1-2-3"))},
      {rip({QStringLiteral("--quiet"), QStringLiteral("-q")}),
       tx("повторный параметр: %1").arg(QStringLiteral("-q"))},
      {rip({QStringLiteral("--progress"), QStringLiteral("-q")}),
       together(QStringLiteral("--progress"), QStringLiteral("--quiet"))},
      {{QStringLiteral("--version"), QStringLiteral("rip")},
       tx("--version без других параметров: %1").arg(QStringLiteral("rip"))},
      {rip({QStringLiteral("--scheme"), QStringLiteral("10")}), QStringLiteral("--scheme")},
      {rip({QStringLiteral("--scheme=10")}), range(QStringLiteral("--scheme"), 0, 9)},
      {rip({QStringLiteral("--frobnicate=1")}),
       tx("неизвестный параметр: %1").arg(QStringLiteral("--frobnicate=1"))},
      {rip({QStringLiteral("--bitrate"), QStringLiteral("100")}),
       tx("--bitrate: одно из %1")
           .arg(QStringLiteral("64, 80, 96, 112, 128, 160, 192, 224, 256, 320"))},
      {rip({QStringLiteral("--vbr"), QStringLiteral("10")}), range(QStringLiteral("--vbr"), 0, 9)},
      {rip({QStringLiteral("--vbr"), QStringLiteral("2"), QStringLiteral("--bitrate"),
            QStringLiteral("128")}),
       together(QStringLiteral("--bitrate"), QStringLiteral("--vbr"))},
      {rip({QStringLiteral("--keep-wav"), QStringLiteral("--delete-wav")}),
       together(QStringLiteral("--keep-wav"), QStringLiteral("--delete-wav"))},
      {rip({QStringLiteral("--threads"), QStringLiteral("100")}),
       range(QStringLiteral("--threads"), 0, 99)},
      {rip({QStringLiteral("--threads=-1")}), range(QStringLiteral("--threads"), 0, 99)},
      {rip({QStringLiteral("--threads"), QStringLiteral("two")}),
       range(QStringLiteral("--threads"), 0, 99)},
      {rip({QStringLiteral("--speed"), QStringLiteral("101")}),
       range(QStringLiteral("--speed"), 0, 100)},
      {{QStringLiteral("verify"), QStringLiteral("--image"), disc.cuePath,
        QStringLiteral("--speed=4x")},
       range(QStringLiteral("--speed"), 0, 100)},
      {rip({QStringLiteral("--settings"), missing}), tx("нет файла настроек: %1").arg(missing)},
      {rip({QStringLiteral("--settings"), disc.dir.path()}),
       tx("нет файла настроек: %1").arg(QString())},
      {{QStringLiteral("lookup"), QStringLiteral("--image"), disc.cuePath,
        QStringLiteral("--settings"), missing},
       tx("нет файла настроек: %1").arg(QString())},
      {{QStringLiteral("info"), QStringLiteral("--image"), disc.cuePath, QStringLiteral("--out"),
        QStringLiteral("x")},
       tx("неизвестный параметр: %1").arg(QStringLiteral("--out"))},
      {{QStringLiteral("info"), QStringLiteral("--image"), disc.cuePath, QStringLiteral("--image"),
        disc.cuePath},
       tx("повторный параметр: %1").arg(QStringLiteral("--image"))},
      {{QStringLiteral("lookup"), QStringLiteral("--drive"), QStringLiteral("0"),
        QStringLiteral("--drive"), QStringLiteral("1")},
       tx("повторный параметр: %1").arg(QStringLiteral("--drive"))},
      {{QStringLiteral("lookup"), QStringLiteral("--image"), disc.cuePath, QStringLiteral("-x")},
       tx("неизвестный параметр: %1").arg(QStringLiteral("-x"))},
      {{QStringLiteral("drives"), QStringLiteral("--all")},
       tx("неизвестный параметр: %1").arg(QStringLiteral("--all"))},
  };
  for (const auto& c : cases) {
    const CliResult r = runCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
    // Searched for as a part of stderr, so cases that fill %1 with an empty string check the words
    // before the name alone.
    EXPECT_TRUE(r.err.contains(c.fault)) << c.args.join(' ').toStdString() << "\n"
                                         << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
  }
  // Looked at after the last case: a single refused command that had begun to write would leave
  // something in the shared output folder.
  EXPECT_TRUE(QDir(out.path()).isEmpty()) << "nothing was ripped";
}

TEST(CliDrives, UnusableImagesAreToldInTheProgramsWordsAndShiftNoNumbers) {
  // A copy of the program with its own "discs" folder: a good image after two broken ones (a
  // lacks its sound file).
  QTemporaryDir home;
  const QString cli = home.filePath(QStringLiteral("velkor-cli"));
  // QFile::copy keeps the permissions, so the copy can be executed.
  ASSERT_TRUE(QFile::copy(cliPath(), cli));
  const QString discs = home.filePath(QStringLiteral("discs/"));
  ASSERT_TRUE(QDir().mkpath(discs));
  ASSERT_TRUE(writeDiscImage(discs + QStringLiteral("a.cue"), {{true, sinePcm(44100, 1000)}}));
  // writeDiscImage made the sheet together with its sound file; removing the latter leaves a sheet
  // that points to nothing.
  ASSERT_TRUE(QFile::remove(discs + QStringLiteral("a.bin")));
  // b opens but holds no disc: its sound file is empty.
  ASSERT_TRUE(writeFileBytes(discs + QStringLiteral("b.cue"),
                             "FILE \"b.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"));
  ASSERT_TRUE(writeFileBytes(discs + QStringLiteral("b.bin"), {}));
  ASSERT_TRUE(writeDiscImage(discs + QStringLiteral("c.cue"), {{true, sinePcm(44100, 1000)}}));

  // runCli would start the program beside the tests; the copy, with its own discs folder, needs
  // Spawned.
  Spawned drives(cli, {QStringLiteral("drives")});
  ASSERT_TRUE(WIFEXITED(drives.wait()));
  const QStringList lines = QString::fromUtf8(drives.out).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  // Numbers start at 0 and the image comes after whatever drives the machine has. With one drive
  // there are two lines and the image is number 1; had the broken images used up numbers, it would
  // be 3.
  const QString number = QString::number(lines.size() - 1);
  EXPECT_EQ(lines.last(), number + u'\t' + tx("CdioDrive", "Образ диска %1").arg("c.cue"));
  EXPECT_FALSE(drives.out.contains("a.cue") || drives.out.contains("b.cue"));
  // Each told in one line of the program's own, nothing of libcdio's.
  EXPECT_EQ(QString::fromUtf8(drives.err).split(u'\n', Qt::SkipEmptyParts),
            QStringList({QStringLiteral("velkor-cli: ") +
                             tx("образ диска %1: файла %2 нет в папке листа")
                                 .arg(discs + QStringLiteral("a.cue"), QStringLiteral("a.bin")),
                         QStringLiteral("velkor-cli: ") +
                             tx("в образе диска %1 нет пригодного диска (файл дорожек короче, "
                                "чем описывает CUE-файл)")
                                 .arg(discs + QStringLiteral("b.cue"))}))
      << drives.err.toStdString();

  // The image by its number or by its path, as scripts prefer.
  for (const QString& drive : {number, discs + QStringLiteral("c.cue")}) {
    // Both spellings must open the same image: the number printed by the drives command and the
    // path of the sheet.
    Spawned info(cli, {QStringLiteral("info"), QStringLiteral("--drive"), drive});
    const int status = info.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << drive.toStdString();
    EXPECT_TRUE(info.out.startsWith("01\tTrack 01\t00:01")) << info.out.toStdString();
  }
}

// Takes the options in each command's help as the measure. The completion must offer exactly that
// set, and both manual pages must contain each of its options.
TEST(CliDocs, ManualPageAndCompletionKnowEveryOptionOfTheHelp) {
  const QString completion = QStringLiteral(VELKOR_DATA_SOURCE "/velkor-cli.bash");
  static const QRegularExpression kOption(QStringLiteral("--[a-z0-9-]+"));
  for (const QString& command :
       {QStringLiteral("info"), QStringLiteral("lookup"), QStringLiteral("rip"),
        QStringLiteral("drives"), QStringLiteral("verify"), QStringLiteral("offset find")}) {
    // "offset find" is a command of two words and has to reach the program as two arguments.
    const QStringList words = command.split(u' ');
    const CliResult help = runCli(words + QStringList{QStringLiteral("--help")});
    // --help is put in beforehand, so it is expected of the completion even where the help text
    // does not list it; a second mention goes with removeDuplicates.
    QStringList options{QStringLiteral("--help")};
    for (const auto& m : kOption.globalMatch(help.out)) options << m.captured();
    // What bash offers after "velkor-cli COMMAND --".
    Spawned bash(QStringLiteral("/bin/bash"),
                 {QStringLiteral("-c"),
                  QStringLiteral("source \"$0\"; COMP_WORDS=(velkor-cli %1 --); COMP_CWORD=%2; "
                                 "_velkor_cli; printf '%s\\n' \"${COMPREPLY[@]}\"")
                      .arg(command)
                      .arg(words.size() + 1),
                  completion});
    // The script got the completion file as $0. COMP_CWORD is the index of the word being
    // completed: 2 for "velkor-cli info --", 3 for "velkor-cli offset find --", that is
    // words.size() + 1.
    bash.wait();
    QStringList offered = QString::fromUtf8(bash.out).split(u'\n', Qt::SkipEmptyParts);
    // The help may name an option several times in its text. The offered words are left as they
    // are, so an option offered twice fails.
    options.removeDuplicates();
    options.sort();
    offered.sort();
    // Sorted and joined, the lists are compared in both directions: an option missing from the
    // completion fails as well as one it has too many. The joined text also makes a failure
    // readable.
    EXPECT_EQ(offered.join(u' ').toStdString(), options.join(u' ').toStdString())
        << command.toStdString() << bash.err.toStdString();
    for (const ManualPage& page : kManualPages) {
      const QString manual = manualText(page);
      // An unreadable or empty page stops here with its path, before a failure is told for each
      // option.
      ASSERT_FALSE(manual.isEmpty()) << page.path;
      for (const QString& option : options)
        EXPECT_TRUE(manual.contains(option)) << option.toStdString() << " not in " << page.path;
    }
  }
}

TEST(CliDocs, CompletionOffersDiscImagesAfterImage) {
  QTemporaryDir dir;
  // One sheet, its sound file and an unrelated text: of these files only the sheet may be offered.
  for (const char* name : {"a.cue", "a.bin", "notes.txt"})
    ASSERT_TRUE(writeFileBytes(dir.filePath(QString::fromLatin1(name)), "x"));
  // A folder has to be offered too, since sheets may lie deeper.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("more")));
  // $0 is the completion file and $1 the folder. The word being completed has index 3, right after
  // --image, and ends in a slash, so the folder's content is asked for.
  Spawned bash(QStringLiteral("/bin/bash"),
               {QStringLiteral("-c"),
                QStringLiteral("source \"$0\"; COMP_WORDS=(velkor-cli rip --image \"$1/\"); "
                               "COMP_CWORD=3; _velkor_cli; printf '%s\\n' \"${COMPREPLY[@]}\""),
                QStringLiteral(VELKOR_DATA_SOURCE "/velkor-cli.bash"), dir.path()});
  bash.wait();
  QStringList offered = QString::fromUtf8(bash.out).split(u'\n', Qt::SkipEmptyParts);
  offered.sort();
  EXPECT_EQ(offered, QStringList({dir.filePath(QStringLiteral("a.cue")),
                                  dir.filePath(QStringLiteral("more"))}))
      << bash.err.toStdString();
}

TEST(CliDocs, ManualPageNamesTheDeclaredOptionsAndNoOthers) {
  // The option list is made from the declarations; the prose around it (synopsis, commands,
  // settings) is written by hand and must keep up with them.
  static const QRegularExpression kOption(QStringLiteral(R"((?<![\w-])--?[a-z][a-z0-9-]*)"));
  QStringList declared;
  for (const OptionDeclaration& option : optionDeclarations()) {
    declared << QString::fromLatin1(option.name);
    // The off and offShort spellings are null for options without them.
    if (option.off) declared << QString::fromLatin1(option.off);
    if (option.offShort) declared << QString::fromLatin1(option.offShort);
  }
  declared.sort();
  for (const ManualPage& page : kManualPages) {
    const QString manual = manualText(page);
    ASSERT_FALSE(manual.isEmpty()) << page.path;
    QStringList named;
    for (const auto& m : kOption.globalMatch(manual)) named << m.captured();
    // The page may repeat an option, so its list is thinned out. The declared list is not: a
    // spelling declared twice would show as a difference.
    named.removeDuplicates();
    named.sort();
    // Equal lists mean that the page lacks no declared option and names none that is not declared,
    // be it in the prose or in the option list.
    EXPECT_EQ(named.join(u' ').toStdString(), declared.join(u' ').toStdString()) << page.path;
  }
}

TEST(CliDocs, TheEnglishManualPageTellsOfTheOptionsInEnglish) {
  // Its option texts come from the catalogue: one it lacks would show in Russian.
  const QString manual = manualText(kManualPages[0]);
  const qsizetype from = manual.indexOf(QStringLiteral(".SH OPTIONS"));
  ASSERT_GE(from, 0);
  // The section ends before the next heading. The line break in the search text matters: without
  // it the search, which starts at from, would find this section's own heading and give an empty
  // text.
  const QString options = manual.mid(from, manual.indexOf(QStringLiteral("\n.SH "), from) - from);
  // Takes in the rest of the word around a Cyrillic letter, so a failure shows a word that can be
  // looked up.
  static const QRegularExpression kCyrillic(QStringLiteral("\\S*\\p{Cyrillic}\\S*"));
  const QRegularExpressionMatch russian = kCyrillic.match(options);
  EXPECT_FALSE(russian.hasMatch()) << russian.captured().toStdString();
}

TEST(CliDocs, ManualPagesRenderWithoutWarnings) {
  for (const QString& page : {QStringLiteral(VELKOR_BUILD_ROOT "/velkor-cli.1"),
                              QStringLiteral(VELKOR_BUILD_ROOT "/ru/velkor-cli.1"),
                              QStringLiteral(VELKOR_DATA_SOURCE "/velkor.1"),
                              QStringLiteral(VELKOR_DATA_SOURCE "/velkor.ru.1"),
                              QStringLiteral(VELKOR_DATA_SOURCE "/velkor-mkdisc.1"),
                              QStringLiteral(VELKOR_DATA_SOURCE "/velkor-mkdisc.ru.1")}) {
    // man(1) reads the page's coding line and hands groff its warnings on; the locale is one
    // every system has, so that man itself has nothing to say.
    Spawned man(QStringLiteral("/usr/bin/env"),
                {QStringLiteral("LC_ALL=C.UTF-8"), QStringLiteral("MANWIDTH=80"),
                 QStringLiteral("man"), QStringLiteral("--warnings"), QStringLiteral("-E"),
                 QStringLiteral("UTF-8"), QStringLiteral("-l"), page});
    const int status = man.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << page.toStdString();
    // Even a single warning fails, since the whole of stderr must be empty. The text is compared
    // as std::string, which the test library prints readably.
    EXPECT_EQ(man.err.toStdString(), "") << page.toStdString();
    // A page that comes out empty would also be free of warnings, so some text is asked for.
    EXPECT_GT(man.out.count('\n'), 10) << page.toStdString();
  }
}

TEST(CliDocs, ManualPageNamesEverySettingOfTheReadme) {
  // The README's table of the keys the command line reads is the list; the manual page names
  // each key under its section (a ".B [section]" line, then its text up to the next one).
  const QString readme =
      QString::fromUtf8(readFileBytes(QStringLiteral(VELKOR_DATA_SOURCE "/../README.md")));
  // Finds a section heading such as .B [FLAC], with or without quotes around it, and captures the
  // name. The multiline option lets ^ and $ match at each line.
  static const QRegularExpression kSection(QStringLiteral(R"(^\.B "?\[([^\]]+)\]"?$)"),
                                           QRegularExpression::MultilineOption);
  // Finds a table row whose first cell is one name in backquotes and captures the second cell. The
  // table's header, whose first cell has no backquotes, does not match.
  static const QRegularExpression kRow(QStringLiteral(R"(^\s*\| `([^`]+)` \| ([^|]+) \|)"),
                                       QRegularExpression::MultilineOption);
  static const QRegularExpression kKey(QStringLiteral("`([A-Za-z0-9]+)`"));
  for (const ManualPage& page : kManualPages) {
    const QString manual = manualText(page);
    const qsizetype from = manual.indexOf(QString::fromUtf8(page.settingsHeading));
    ASSERT_GE(from, 0) << page.path;
    const QString settings =
        manual.mid(from, manual.indexOf(QStringLiteral("\n.SH "), from) - from);
    QMap<QString, QString> sections;
    QList<QRegularExpressionMatch> headings;
    for (const auto& m : kSection.globalMatch(settings)) headings << m;
    // A section's text runs from the end of its heading to the start of the next one, or to the
    // end of the settings part for the last. This ties a key to its own section: found under
    // another heading, it does not count.
    for (qsizetype i = 0; i < headings.size(); ++i) {
      const qsizetype end =
          i + 1 < headings.size() ? headings[i + 1].capturedStart() : settings.size();
      sections[headings[i].captured(1)] =
          settings.mid(headings[i].capturedEnd(), end - headings[i].capturedEnd());
    }

    int rows = 0;
    for (const auto& row : kRow.globalMatch(readme)) {
      ++rows;
      const QString section = row.captured(1);
      EXPECT_TRUE(sections.contains(section))
          << page.path << ": no section [" << section.toStdString() << "]";
      // The second cell may hold several keys, each in backquotes. The word boundaries keep a
      // longer name from standing in for a key: "Levels" does not satisfy "Level". For an unknown
      // section value() gives an empty text, so its keys are reported as well.
      for (const auto& key : kKey.globalMatch(row.captured(2)))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\b%1\\b").arg(key.captured(1)))
                        .match(sections.value(section))
                        .hasMatch())
            << page.path << ": [" << section.toStdString() << "] " << key.captured(1).toStdString();
    }
    // If the table's layout changed and kRow matched nothing, the loop above would pass without a
    // check; the count catches that.
    EXPECT_GE(rows, 10) << "the README's table was read";
  }
}
