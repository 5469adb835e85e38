/*
 * Keeps two constant tables, one of options and one of commands, and answers lookups over them.
 * The tables are tied together by spelling alone: a command's layout string names its options
 * exactly as the option table does, and nothing here checks that they agree. A user of a layout
 * first has layoutTokens cut it into brackets, bars and names, then can pass each name to
 * findOption for its placeholder and "off" name. Nothing is changed after start-up, so the calls
 * may come in any order and the results point straight into the tables.
 */
#include "cli/CliOptionList.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {

// Row order matters: manualOptionList puts a withPrevious row into the head of the entry open
// before it, so --album must stay right after --artist. A row with neither manual nor
// withPrevious, such as --source, closes that entry and opens none. Rows sharing a head must all
// take a value or all take none, since entryHead picks the form from the first. The texts are roff
// in raw strings: a line starting with a dot is a request, so their line breaks count.
// QT_TRANSLATE_NOOP only marks a text; it is also the translation key, so an edited text needs its
// catalogue entry updated.
const OptionDeclaration kOptions[] = {
    {.name = "--drive",
     .value = "N",
     .manualValue = "DRIVE",
     .manual = QT_TRANSLATE_NOOP("CliOptionList", R"(Номер привода, под которым его показывает
.BR drives ,
путь к устройству, например
.IR /dev/sr0 ,
или путь к образу диска
.IR .cue .)")},
    {.name = "--image", .value = "PATH", .manual = QT_TRANSLATE_NOOP("CliOptionList", R"(Образ диска
.I .cue
с одноимённым файлом
.IR .bin .)")},
    {.name = "--out",
     .value = "DIR",
     .manual = QT_TRANSLATE_NOOP("CliOptionList", R"(Папка, в которую записывается альбом.)")},
    {.name = "--artist",
     .value = "TEXT",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Исполнитель и альбом всех дорожек; ни тот, ни другой не может быть пустым. Оба нужны, если
не задан
.BR \-\-lookup .)")},
    {.name = "--album", .value = "TEXT", .withPrevious = true},
    {.name = "--lookup",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Берёт исполнителя, альбом, год, жанр и названия из поиска (так, как это делает команда
.B lookup
с теми же
.BI \-\-source " SOURCE"
и
.BI \-\-pick " K"\fR);
дорожка сборника сохраняет своего исполнителя. Из
.BR cddb :
исполнитель, альбом и названия, а жанр приводится к таблице жанров ID3 (год остаётся
пустым). Из
.BR musicbrainz :
исполнитель, альбом, названия, год выпуска, собственный исполнитель каждой дорожки, где он
отличается от исполнителя альбома, и первый жанр выпуска, который знает таблица жанров ID3
(иначе никакого).
.BR \-\-artist ,
.BR \-\-album ,
.BR \-\-year ,
.B \-\-genre
и
.BR \-\-titles ,
заданные вместе с ним, берутся вместо найденных.)")},
    // The lookup command's text tells of these three.
    {.name = "--source", .value = "SOURCE"},
    {.name = "--pick", .value = "K"},
    {.name = "--list"},
    {.name = "--year",
     .value = "TEXT",
     .manual = QT_TRANSLATE_NOOP("CliOptionList", R"(Год и жанр всех дорожек.)")},
    {.name = "--genre", .value = "TEXT", .withPrevious = true},
    {.name = "--titles",
     .value = "FILE",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Файл в UTF-8 с одним названием на строку в порядке диска. Пробелы вокруг названия
отбрасываются; пустая строка оставляет название, которое даёт диск.)")},
    {.name = "--cover",
     .value = "FILE",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Лицевая обложка альбома: изображение JPEG или PNG, которое сохраняется как
.B cover.jpg
рядом с файлами и встраивается в каждый из них, как велит
.BR "[Cover] Mode" ,
вместо той, что хранит Cover Art Archive для выпуска MusicBrainz. Изображение не в формате
JPEG или PNG, не поддающееся декодированию или слишком большое отклоняется с сообщением.)")},
    {.name = "--tracks",
     .value = "LIST",
     .manual =
         QT_TRANSLATE_NOOP("CliOptionList", R"(Копируемые дорожки: номера и диапазоны, например
.B 1,3,5
или
.BR 1\-3,5 ;
без этого параметра копируются все звуковые дорожки. Дорожка данных отклоняется.)")},
    {.name = "--scheme",
     .value = "0-9",
     .manualValue = "N",
     .manual = QT_TRANSLATE_NOOP("CliOptionList", R"(Схема именования, от 0 до 9 (0:
.IR "Исполнитель - Альбом/## - Название.mp3" ).)")},
    {.name = "--process",
     .off = "--no-process",
     .manual =
         QT_TRANSLATE_NOOP("CliOptionList", R"(Обрезать тишину и поднимать уровень или нет.)")},
    {.name = "--deemphasis",
     .off = "--no-deemphasis",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Снимать предыскажения с дорожек, которые диск помечает флагом PRE, при обработке звука
(то есть с
.BR \-\-process )
или нет, вместо значения
.B "[WaveProcess] DeEmphasis"
в файле настроек (выключено, если там не 1): кривая коррекции 50/15 микросекунд, около
\-10\ дБ на верхнем краю полосы. Файлы FLAC сохраняют звук диска, пока включён
.BR "[FLAC] Unprocessed" ;
отчёт и журнал говорят, где предыскажения сняты.)")},
    {.name = "--mp3",
     .off = "--no-mp3",
     .manual =
         QT_TRANSLATE_NOOP("CliOptionList", R"(Сжимать в MP3 или оставлять только файлы WAVE.)")},
    {.name = "--format",
     .value = "LIST",
     .manual = QT_TRANSLATE_NOOP("CliOptionList",
                                 R"(Форматы, записываемые из одного захвата: список через запятую из
.BR mp3 ,
.B flac
и
.B opus
(например,
.BR mp3,flac ),
вместо значений
.BR "[Output] MP3" ,
.B FLAC
и
.B Opus
в файле настроек. Файлы каждой дорожки лежат рядом под одним именем, с расширением своего
формата.)")},
    {.name = "--flac-level",
     .value = "0-8",
     .manualValue = "N",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList", R"(Уровень сжатия FLAC, от 0 (быстрее всего) до 8 (меньше всего), вместо
.BR "[FLAC] Level" .)")},
    {.name = "--opus-bitrate",
     .value = "6-510",
     .manualValue = "N",
     .manual = QT_TRANSLATE_NOOP("CliOptionList",
                                 R"(Средний битрейт Opus в кбит/с (переменный битрейт), вместо
.BR "[Opus] Bitrate" .)")},
    {.name = "--bitrate",
     .value = "64-320",
     .manualValue = "N",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Постоянный битрейт в кбит/с: 64, 80, 96, 112, 128, 160, 192, 224, 256 или 320.)")},
    {.name = "--vbr",
     .value = "0-9",
     .manualValue = "Q",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Переменный битрейт на одной из десяти ступеней программы (ступеней окна настроек
кодировщика), названной по качеству VBR кодировщика LAME
.IR Q ,
которое она задаёт: от 9 (ступень QMIN) до 0 (ступень QMAX). У каждой ступени есть и нижняя
граница, постоянный битрейт той же ступени: Q 9 не меньше 64 кбит/с, 8 не меньше 80, 7 не
меньше 96, 6 не меньше 112, 5 не меньше 128, 4 не меньше 160, 3 не меньше 192, 2 не меньше
224, 1 не меньше 256, 0 не меньше 320 (то есть по сути постоянные 320 кбит/с); каждая
ступень поднимается до 320 кбит/с. Это не только собственный переключатель качества
кодировщика: нижняя граница делает файлы лучших ступеней больше. Журнал называет ступень,
качество и нижнюю границу.)")},
    {.name = "--id3v1",
     .off = "--no-id3v1",
     .manual =
         QT_TRANSLATE_NOOP("CliOptionList", R"(Записывать теги ID3 версии 1 и версии 2 или нет.)")},
    {.name = "--id3v2", .off = "--no-id3v2", .withPrevious = true},
    {.name = "--keep-wav",
     .off = "--delete-wav",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Оставлять файлы WAVE после сжатия или удалять те, чей файл MP3 готов.)")},
    {.name = "--htoa",
     .off = "--no-htoa",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Копировать скрытую дорожку перед дорожкой 1 (звук в паузе перед дорожкой 1, который
находит
.BR info )
как дорожку 00 вместе с дорожкой 1 или нет, вместо значения
.B "[Drive <description>] RipHiddenTrack"
в файле настроек (включено, если там не 0). Пауза из цифровой тишины дорожкой не бывает.)")},
    {.name = "--resume",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Оставляет дорожки, которые закончило прежнее копирование в ту же папку, как после
остановленного или убитого копирования, и копирует остальные. Дорожка остаётся, только если
журнал прежнего копирования показывает, что она сделана с этого диска (те же идентификаторы
диска) с теми же настройками кодировщика, обработки и смещения чтения и закончена без ошибки,
а её файл \(em обычный файл под именем из журнала (не символическая ссылка); её теги
записываются заново через копию. Любая другая дорожка копируется заново, и отчёт говорит
почему. Журнал и список воспроизведения тогда охватывают весь альбом, оставленные дорожки
помечены как таковые. Дорожки, которым схема именования даёт одно и то же имя, копируются
заново. Нужен журнал
.RB ( "[Log] WriteLog" ).)")},
    {.name = "--wait",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Если в ту же папку вывода пишет другое копирование, ждать его окончания, а не отказываться
сразу.)")},
    {.name = "--progress",
     .off = "--quiet",
     .offShort = "-q",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Показывать строку хода работы в стандартном потоке ошибок, даже если это не терминал; или
молчать: выводить только ошибки (ни строки хода работы, ни строк отчёта в стандартном выводе,
ни итога). По умолчанию строка хода работы показывается только на терминале: этап, дорожка,
проценты файла и всего копирования (обработка и сжатие, сделанные, пока захват ещё читает,
считаются сделанными), скорость относительно реального времени и оставшееся время; она
перерисовывается не чаще десяти раз в секунду.)")},
    {.name = "--offset",
     .value = "N",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList", R"(Смещение чтения привода в сэмплах (rip и verify), вместо значения
.B "[Drive <description>] ReadOffset"
в файле настроек.)")},
    {.name = "--speed",
     .value = "N",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Скорость чтения привода в x (1x \(em 176\ 400 байт звука в секунду), 0 \(em его наибольшая
скорость, до 100 (rip и verify), вместо значения
.B "[Drive <description>] Speed"
в файле настроек. Настоящему приводу она задаётся в начале чтения каждой дорожки; образ
диска читается в среднем не быстрее.)")},
    {.name = "--secure",
     .value = "MODE",
     .manual = QT_TRANSLATE_NOOP("CliOptionList",
                                 R"(Как дорожки читаются второй раз (rip), вместо значения
.B "[Drive <description>] SecureMode"
в файле настроек:
.B auto
перечитывает каждую дорожку, которую не подтверждает AccurateRip,
.B always
читает каждую дорожку дважды,
.B off
читает каждую один раз. Где два чтения расходятся, дорожка перечитывается ещё до
.B MaxRereads
раз (3, если раздел привода не задаёт иное), и побеждает CRC, который дали два чтения;
дорожка, никакие два чтения которой не совпали, \(em ошибка, с диапазонами байтов, которые
различались.)")},
    {.name = "--save",
     .manual = QT_TRANSLATE_NOOP("CliOptionList", R"(Записывает смещение чтения, найденное
.BR "offset find" ,
в файл настроек как
.B "[Drive <description>] ReadOffset"
привода; без него команда говорит, как это смещение сохранить.)")},
    {.name = "--threads",
     .value = "N",
     .manual = QT_TRANSLATE_NOOP(
         "CliOptionList",
         R"(Сколько файлов сжимается одновременно, от 0 (столько, сколько у машины ядер) до 99 (rip),
вместо значения
.B "[MP3 encoder] Threads"
в файле настроек. Пока захват читает дальше, эти потоки уже обрабатывают и сжимают
прочитанные им дорожки.)")},
    {.name = "--settings",
     .value = "INI",
     .manual = QT_TRANSLATE_NOOP("CliOptionList",
                                 R"(Файл настроек, который читается; он должен существовать.)")},
    {.name = "--lang",
     .value = "ru|en",
     .manualValue = "LANG",
     .manual =
         QT_TRANSLATE_NOOP("CliOptionList",
                           R"(Язык сообщений команды, справки по использованию, отчёта и журнала:
.B ru
(русский) или
.B en
(английский), вместо
.B "[Other Config] Language"
файла настроек (того, что называет
.BR \-\-settings ,
иначе файла по умолчанию) и локали (первой заданной из
.BR LC_ALL ,
.B LC_MESSAGES
и
.BR LANG :
русский, когда она называет русский, когда она не задана, и для
.B C
и
.BR POSIX ;
английский для любой другой). Может стоять и перед командой.)")},
    {.name = "-h",
     .manual = QT_TRANSLATE_NOOP("CliOptionList",
                                 R"(Выводит справку по использованию в стандартный вывод.)")},
    {.name = "--help", .withPrevious = true},
    {.name = "--version",
     .manual =
         QT_TRANSLATE_NOOP("CliOptionList", R"(Выводит версию; другие аргументы не принимаются.)")},
};

// Each enumerator of CliCommand needs one row. The array size is fixed, so a new command raises
// the 8 as well. In a layout, spaces separate the words and brackets touch the words they enclose;
// a bar needs a space on both sides, or it stays glued to its neighbours. Where a layout is built
// from several literals, each but the last ends in a space: without it "[--mp3][--settings]" would
// be one word, and layoutTokens would return "--mp3][--settings" as a name.
const std::array<CommandDeclaration, 8> kCommands = {{
    {CliCommand::Drives, "drives", "[--lang]"},
    {CliCommand::Info, "info", "(--drive | --image) [--lang]"},
    {CliCommand::Rip, "rip",
     "(--drive | --image) --out (--artist --album | --lookup [--source] [--pick]) [--year] "
     "[--genre] [--titles] [--cover] [--tracks] [--scheme] [--process] [--deemphasis] [--mp3] "
     "[--settings] "
     "[--progress] "
     "[--format] [--flac-level] [--opus-bitrate] [--bitrate | --vbr] [--id3v1] [--id3v2] "
     "[--htoa] [--keep-wav] [--resume] [--wait] [--offset] [--speed] [--secure] [--threads] "
     "[--lang]"},
    {CliCommand::Lookup, "lookup",
     "(--drive | --image) [--source] [--list | --pick] [--settings] [--lang]",
     QT_TRANSLATE_NOOP("CliOptionList",
                       "SOURCE: cddb, musicbrainz или musicbrainz,cddb (по умолчанию [Lookup] "
                       "Source)")},
    {CliCommand::Verify, "verify",
     "(--drive | --image) [--offset] [--speed] [--settings] [--progress] [--lang]"},
    {CliCommand::OffsetFind, "offset find",
     "(--drive | --image) [--save] [--settings] [--progress] [--lang]"},
    {CliCommand::CheckLog, "check-log", "FILE [--lang]"},
    {CliCommand::Program, "", "--help | --version"},
}};

}  // namespace

// The span views kOptions itself, so a pointer to a row stays valid for the whole run;
// manualOptionList collects such pointers while it builds a head.
std::span<const OptionDeclaration> optionDeclarations() { return kOptions; }

// Compares whole names, with case. Both sides of a pair lead to one row: "--no-mp3" returns the
// row of "--mp3", and "-q" that of "--progress", so a caller that must know which side was given
// asks isOff afterwards. "-h" and "--help" are separate rows and give different pointers. A joined
// form such as "--lang=en" matches nothing until the value is cut off.
const OptionDeclaration* findOption(QStringView name) {
  // The first match wins, so a name, "off" name or short form may occur once in the table; a later
  // row repeating it would not be found by that name.
  for (const OptionDeclaration& d : kOptions)
    if (d.isNamed(name)) return &d;
  // Layout pieces that are not options, such as "(", "|" or "FILE", end here as well as mistyped
  // names, so the result needs a null test.
  return nullptr;
}

// A name here can be two words ("offset find") or empty (the program's own row), so comparing a
// single argument with name does not find every command.
std::span<const CommandDeclaration> commandDeclarations() { return kCommands; }

// Relies on the command having a row in kCommands, as all eight enumerators do: the search result
// is dereferenced without a test for the end. Add the row together with a new enumerator.
const CommandDeclaration& commandDeclaration(CliCommand command) {
  // Searches by the command field instead of indexing with the enumerator, so rows can be
  // reordered for the usage without touching the enum.
  return *std::find_if(kCommands.begin(), kCommands.end(),
                       [&](const CommandDeclaration& c) { return c.command == command; });
}

// Splits the layout at spaces, then peels brackets off both ends of each word. "(--drive |
// --image) [--lang]" becomes "(", "--drive", "|", "--image", ")", "[", "--lang", "]". Whether the
// brackets balance is not checked, and names are not looked up.
QStringList layoutTokens(const CommandDeclaration& command) {
  QStringList tokens;
  // The word is a copy because the loops below shorten it. Skipping empty parts keeps a doubled
  // space from adding an empty word, and an empty layout gives an empty list.
  for (QString word : QString::fromLatin1(command.layout).split(u' ', Qt::SkipEmptyParts)) {
    // Closing brackets wait here, because they are peeled before the name is added but belong
    // after it.
    QStringList closing;
    // Each opening bracket becomes a token of its own, outermost first, which is already the order
    // of the text.
    while (word.startsWith(u'(') || word.startsWith(u'[')) {
      tokens << word.left(1);
      word.remove(0, 1);
    }
    // Stops at the first character from the right that is no closing bracket; an emptied word ends
    // the loop too.
    while (word.endsWith(u')') || word.endsWith(u']')) {
      // Peeling runs from right to left, so each bracket goes in front of those already taken.
      // "[--pick])" in the rip layout loses ")" first and then "]", and closing ends as "]", ")".
      // Appending would swap them and close the outer group before the inner one.
      closing.prepend(word.right(1));
      word.chop(1);
    }
    // A word made of brackets alone has nothing left at this point and must not add an empty
    // token. A bar is untouched by the peeling and is added here like a name.
    if (!word.isEmpty()) tokens << word;
    // Appends the elements of closing one by one, and nothing when the word had no closing
    // bracket.
    tokens << closing;
  }
  return tokens;
}
