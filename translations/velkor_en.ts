<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>AccurateRip</name>
    <message>
        <source>файл базы обрезан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл базы не для этого диска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка сервера: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>совпадает (достоверность %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>диска нет в базе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не проверялась (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не совпадает (в базе: достоверность до %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тишина — не проверяется</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дорожки нет в базе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ответ длиннее %1&#xa0;байт</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CddbExchange</name>
    <message>
        <source>прокси: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пользователь: %1 пароль: *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>схема авторизации: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка подключения к серверу!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соединение с сервером %1 (%2)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер %1 на связи, ждём его ответа…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отключение от сервера %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь с сервером %1 закрыта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск адреса прокси-сервера %1 для сервера %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск адреса сервера %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер CDDB %1 ответил ошибкой «%2». Проверьте сервер и прокси в настройках CDDB или повторите поиск позже.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер CDDB %1 оборвал обмен (%2). Повторите поиск позже или выберите другой сервер в настройках CDDB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ сервера CDDB %1 длиннее %2&#xa0;байт. Выберите другой сервер в настройках CDDB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CddbLookup</name>
    <message>
        <source>При запросе произошла ошибка подключения к серверу CDDB (-1)
Возможно, соединение с интернетом не установлено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При запросе сервер CDDB вернул неопределенные данные (-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные о диске не найдены на сервере CDDB (-3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные о диске на нейдены на сервере CDDB (-4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер CDDB вернул нераспознанные данные (-5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные о диске на нейдены на сервере CDDB (-6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер CDDB вернул нераспознанные данные (-7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос данных с сервера...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получение данных с сервера...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CdioDrive</name>
    <message>
        <source>в образе диска %1 нет пригодного диска (диск вмещает не более 100 минут)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>образ диска %1 не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>образ диска %1 не открывается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в образе диска %1 нет пригодного диска (файл дорожек короче, чем описывает CUE-файл)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в образе диска %1 нет пригодного диска</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckLogCommand</name>
    <message>
        <source>нужен один файл журнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не читается журнал: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журнал изменён после записи или это не журнал Velkor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журнал не изменён после записи: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliDriveOptions</name>
    <message>
        <source>нет параметра --drive или --image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет файла настроек: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет привода %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диск не готов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--secure: auto, always или off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliOptionList</name>
    <message>
        <source>SOURCE: cddb, musicbrainz или musicbrainz,cddb (по умолчанию [Lookup] Source)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер привода, под которым его показывает
.BR drives ,
путь к устройству, например
.IR /dev/sr0 ,
или путь к образу диска
.IR .cue .</source>
        <translation>A drive number as
.B drives
lists it, a device path such as
.IR /dev/sr0 ,
or the path of a
.I .cue
image.</translation>
    </message>
    <message>
        <source>Образ диска
.I .cue
с одноимённым файлом
.IR .bin .</source>
        <translation>A
.I .cue
disc image with its
.I .bin
file of the same name.</translation>
    </message>
    <message>
        <source>Папка, в которую записывается альбом.</source>
        <translation>The folder the album goes into.</translation>
    </message>
    <message>
        <source>Исполнитель и альбом всех дорожек; ни тот, ни другой не может быть пустым. Оба нужны, если
не задан
.BR \-\-lookup .</source>
        <translation>Artist and album of every track; neither may be blank. Both are needed unless
.B \-\-lookup
is given.</translation>
    </message>
    <message>
        <source>Берёт исполнителя, альбом, год, жанр и названия из поиска (так, как это делает команда
.B lookup
с теми же
.BI \-\-source &quot; SOURCE&quot;
и
.BI \-\-pick &quot; K&quot;\fR);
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
заданные вместе с ним, берутся вместо найденных.</source>
        <translation>Takes artist, album, year, genre and titles from a lookup (as the
.B lookup
command does it, with the same
.BI \-\-source &quot; SOURCE&quot;
and
.BI \-\-pick &quot; K&quot;\fR);
a track of a compilation keeps its own artist. From
.BR cddb :
artist, album and titles, and the genre normalised to the ID3 genre table (the year stays
empty). From
.BR musicbrainz :
artist, album, titles, the year of the release, each track&apos;s own artist where it differs from
the album&apos;s, and the release&apos;s first genre that the ID3 genre table knows (else none).
.BR \-\-artist ,
.BR \-\-album ,
.BR \-\-year ,
.B \-\-genre
and
.B \-\-titles
given beside it win over the lookup&apos;s.</translation>
    </message>
    <message>
        <source>Год и жанр всех дорожек.</source>
        <translation>Year and genre of every track.</translation>
    </message>
    <message>
        <source>Файл в UTF-8 с одним названием на строку в порядке диска. Пробелы вокруг названия
отбрасываются; пустая строка оставляет название, которое даёт диск.</source>
        <translation>A UTF-8 file with one title per line in disc order. Blanks around a title are dropped; an
empty line keeps the disc&apos;s own title.</translation>
    </message>
    <message>
        <source>Лицевая обложка альбома: изображение JPEG или PNG, которое сохраняется как
.B cover.jpg
рядом с файлами и встраивается в каждый из них, как велит
.BR &quot;[Cover] Mode&quot; ,
вместо той, что хранит Cover Art Archive для выпуска MusicBrainz. Изображение не в формате
JPEG или PNG, не поддающееся декодированию или слишком большое отклоняется с сообщением.</source>
        <translation>The album&apos;s front cover: a JPEG or PNG image, stored as
.B cover.jpg
beside the files and embedded in each, as
.B &quot;[Cover] Mode&quot;
says, in place of the one the Cover Art Archive holds for a MusicBrainz release. An image that
is not JPEG or PNG, that cannot be decoded or that is too large is refused with a message.</translation>
    </message>
    <message>
        <source>Копируемые дорожки: номера и диапазоны, например
.B 1,3,5
или
.BR 1\-3,5 ;
без этого параметра копируются все звуковые дорожки. Дорожка данных отклоняется.</source>
        <translation>The tracks to rip: numbers and ranges, such as
.B 1,3,5
or
.BR 1\-3,5 ;
all audio tracks when absent. A data track is refused.</translation>
    </message>
    <message>
        <source>Схема именования, от 0 до 9 (0:
.IR &quot;Исполнитель - Альбом/## - Название.mp3&quot; ).</source>
        <translation>The naming scheme, 0 to 9 (0:
.IR &quot;Artist - Album/## - Title.mp3&quot; ).</translation>
    </message>
    <message>
        <source>Обрезать тишину и поднимать уровень или нет.</source>
        <translation>Trim the silence and raise the level, or not.</translation>
    </message>
    <message>
        <source>Снимать предыскажения с дорожек, которые диск помечает флагом PRE, при обработке звука
(то есть с
.BR \-\-process )
или нет, вместо значения
.B &quot;[WaveProcess] DeEmphasis&quot;
в файле настроек (выключено, если там не 1): кривая коррекции 50/15 микросекунд, около
\-10\ дБ на верхнем краю полосы. Файлы FLAC сохраняют звук диска, пока включён
.BR &quot;[FLAC] Unprocessed&quot; ;
отчёт и журнал говорят, где предыскажения сняты.</source>
        <translation>Undo the pre-emphasis of the tracks the disc flags PRE as part of the sound processing
(so with
.BR \-\-process ),
or not, over the settings file&apos;s
.BR &quot;[WaveProcess] DeEmphasis&quot;
(off unless it is 1): the 50/15 microsecond de-emphasis curve, about \-10\ dB at the top of
the band. The FLAC files keep the disc&apos;s audio while
.B &quot;[FLAC] Unprocessed&quot;
is on; the report and the log say where it was undone.</translation>
    </message>
    <message>
        <source>Сжимать в MP3 или оставлять только файлы WAVE.</source>
        <translation>Compress to MP3, or keep the WAVE files only.</translation>
    </message>
    <message>
        <source>Форматы, записываемые из одного захвата: список через запятую из
.BR mp3 ,
.B flac
и
.B opus
(например,
.BR mp3,flac ),
вместо значений
.BR &quot;[Output] MP3&quot; ,
.B FLAC
и
.B Opus
в файле настроек. Файлы каждой дорожки лежат рядом под одним именем, с расширением своего
формата.</source>
        <translation>The formats written from the one capture, a comma-separated list of
.BR mp3 ,
.B flac
and
.B opus
(such as
.BR mp3,flac ),
over the settings file&apos;s
.BR &quot;[Output] MP3&quot; ,
.B FLAC
and
.BR Opus .
Each track&apos;s files lie side by side, named alike, with the format&apos;s extension.</translation>
    </message>
    <message>
        <source>Уровень сжатия FLAC, от 0 (быстрее всего) до 8 (меньше всего), вместо
.BR &quot;[FLAC] Level&quot; .</source>
        <translation>The FLAC compression level, 0 (fastest) to 8 (smallest), over
.BR &quot;[FLAC] Level&quot; .</translation>
    </message>
    <message>
        <source>Средний битрейт Opus в кбит/с (переменный битрейт), вместо
.BR &quot;[Opus] Bitrate&quot; .</source>
        <translation>The Opus average bitrate in kbit/s (variable bitrate), over
.BR &quot;[Opus] Bitrate&quot; .</translation>
    </message>
    <message>
        <source>Постоянный битрейт в кбит/с: 64, 80, 96, 112, 128, 160, 192, 224, 256 или 320.</source>
        <translation>Constant bitrate in kbit/s: 64, 80, 96, 112, 128, 160, 192, 224, 256 or 320.</translation>
    </message>
    <message>
        <source>Переменный битрейт на одной из десяти ступеней программы (ступеней окна настроек
кодировщика), названной по качеству VBR кодировщика LAME
.IR Q ,
которое она задаёт: от 9 (ступень QMIN) до 0 (ступень QMAX). У каждой ступени есть и нижняя
граница, постоянный битрейт той же ступени: Q 9 не меньше 64 кбит/с, 8 не меньше 80, 7 не
меньше 96, 6 не меньше 112, 5 не меньше 128, 4 не меньше 160, 3 не меньше 192, 2 не меньше
224, 1 не меньше 256, 0 не меньше 320 (то есть по сути постоянные 320 кбит/с); каждая
ступень поднимается до 320 кбит/с. Это не только собственный переключатель качества
кодировщика: нижняя граница делает файлы лучших ступеней больше. Журнал называет ступень,
качество и нижнюю границу.</source>
        <translation>Variable bitrate at one of the program&apos;s ten steps, the steps of the encoder settings
window, named by the LAME VBR quality
.I Q
it sets: 9 (step QMIN) to 0 (step QMAX). Each step also has a floor, the constant bitrate of
the same step: Q 9 at least 64 kbit/s, 8 at least 80, 7 at least 96, 6 at least 112, 5 at
least 128, 4 at least 160, 3 at least 192, 2 at least 224, 1 at least 256, 0 at least 320
(so in effect a constant 320 kbit/s); every step goes up to 320 kbit/s. This is not the
encoder&apos;s own quality switch alone: the floor makes the files of the better steps larger. The
log names the step, the quality and the floor.</translation>
    </message>
    <message>
        <source>Записывать теги ID3 версии 1 и версии 2 или нет.</source>
        <translation>Write the ID3 version 1 and version 2 tags, or not.</translation>
    </message>
    <message>
        <source>Оставлять файлы WAVE после сжатия или удалять те, чей файл MP3 готов.</source>
        <translation>Keep the WAVE files after compression, or delete those whose MP3 file is complete.</translation>
    </message>
    <message>
        <source>Копировать скрытую дорожку перед дорожкой 1 (звук в паузе перед дорожкой 1, который
находит
.BR info )
как дорожку 00 вместе с дорожкой 1 или нет, вместо значения
.B &quot;[Drive &lt;description&gt;] RipHiddenTrack&quot;
в файле настроек (включено, если там не 0). Пауза из цифровой тишины дорожкой не бывает.</source>
        <translation>Rip the hidden track before track 1 (audio in track 1&apos;s pregap, found by
.BR info )
as track 00 with track 1, or not, over the settings file&apos;s
.BR &quot;[Drive &lt;description&gt;] RipHiddenTrack&quot;
(on unless it is 0). A pregap of digital silence is never a track.</translation>
    </message>
    <message>
        <source>Оставляет дорожки, которые закончило прежнее копирование в ту же папку, как после
остановленного или убитого копирования, и копирует остальные. Дорожка остаётся, только если
журнал прежнего копирования показывает, что она сделана с этого диска (те же идентификаторы
диска) с теми же настройками кодировщика, обработки и смещения чтения и закончена без ошибки,
а её файл \(em обычный файл под именем из журнала (не символическая ссылка); её теги
записываются заново через копию. Любая другая дорожка копируется заново, и отчёт говорит
почему. Журнал и список воспроизведения тогда охватывают весь альбом, оставленные дорожки
помечены как таковые. Дорожки, которым схема именования даёт одно и то же имя, копируются
заново. Нужен журнал
.RB ( &quot;[Log] WriteLog&quot; ).</source>
        <translation>Keeps the tracks an earlier rip into the same folder finished, as after a rip that was
stopped or killed, and rips the others. A track is kept only when the earlier rip&apos;s log
shows it made from this disc (the same disc ids) with the same encoder, processing and read
offset settings, finished without an error, and its file is a regular file under the name the
log gives (not a symbolic link); its tags are written again through a copy. Any other track
is ripped again, and the report says why. The log and the playlist then cover the whole
album, the kept tracks marked as such. Tracks that the naming scheme gives the same name are
ripped again. Needs the log
.RB ( &quot;[Log] WriteLog&quot; ).</translation>
    </message>
    <message>
        <source>Если в ту же папку вывода пишет другое копирование, ждать его окончания, а не отказываться
сразу.</source>
        <translation>When another rip writes into the same output folder, wait until it ends instead of
refusing at once.</translation>
    </message>
    <message>
        <source>Показывать строку хода работы в стандартном потоке ошибок, даже если это не терминал; или
молчать: выводить только ошибки (ни строки хода работы, ни строк отчёта в стандартном выводе,
ни итога). По умолчанию строка хода работы показывается только на терминале: этап, дорожка,
проценты файла и всего копирования (обработка и сжатие, сделанные, пока захват ещё читает,
считаются сделанными), скорость относительно реального времени и оставшееся время; она
перерисовывается не чаще десяти раз в секунду.</source>
        <translation>Show the progress line on standard error even when it is not a terminal; or be quiet:
print errors only (no progress line, no report lines on standard output, no summary). By
default the progress line is shown on a terminal only: stage, track, the file&apos;s and the whole
run&apos;s percentage (the processing and compression done while the capture still reads count
as done), speed as a multiple of real time and the time left, redrawn at most ten times a
second.</translation>
    </message>
    <message>
        <source>Смещение чтения привода в сэмплах (rip и verify), вместо значения
.B &quot;[Drive &lt;description&gt;] ReadOffset&quot;
в файле настроек.</source>
        <translation>The drive&apos;s read offset in samples (rip and verify), over the settings file&apos;s
.BR &quot;[Drive &lt;description&gt;] ReadOffset&quot; .</translation>
    </message>
    <message>
        <source>Скорость чтения привода в x (1x \(em 176\ 400 байт звука в секунду), 0 \(em его наибольшая
скорость, до 100 (rip и verify), вместо значения
.B &quot;[Drive &lt;description&gt;] Speed&quot;
в файле настроек. Настоящему приводу она задаётся в начале чтения каждой дорожки; образ
диска читается в среднем не быстрее.</source>
        <translation>The drive&apos;s read speed in x, 1x being 176\ 400 bytes of audio a second, 0 its top speed, up to
100 (rip and verify), over the settings file&apos;s
.BR &quot;[Drive &lt;description&gt;] Speed&quot; .
A real drive is set to it as each track&apos;s reading starts; a disc image is read no faster
than that on average.</translation>
    </message>
    <message>
        <source>Как дорожки читаются второй раз (rip), вместо значения
.B &quot;[Drive &lt;description&gt;] SecureMode&quot;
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
различались.</source>
        <translation>How tracks are read a second time (rip), over the settings file&apos;s
.BR &quot;[Drive &lt;description&gt;] SecureMode&quot; :
.B auto
reads again every track AccurateRip does not confirm,
.B always
reads every track twice,
.B off
reads each once. Where two reads differ, the track is read again up to
.B MaxRereads
more times (3 unless the drive&apos;s section sets it) and the CRC two reads gave wins; a track no
two reads of which agree is an error, with the byte ranges that differed.</translation>
    </message>
    <message>
        <source>Записывает смещение чтения, найденное
.BR &quot;offset find&quot; ,
в файл настроек как
.B &quot;[Drive &lt;description&gt;] ReadOffset&quot;
привода; без него команда говорит, как это смещение сохранить.</source>
        <translation>Writes the read offset
.B &quot;offset find&quot;
found into the settings file as the drive&apos;s
.BR &quot;[Drive &lt;description&gt;] ReadOffset&quot; ;
without it the command says how to keep it.</translation>
    </message>
    <message>
        <source>Сколько файлов сжимается одновременно, от 0 (столько, сколько у машины ядер) до 99 (rip),
вместо значения
.B &quot;[MP3 encoder] Threads&quot;
в файле настроек. Пока захват читает дальше, эти потоки уже обрабатывают и сжимают
прочитанные им дорожки.</source>
        <translation>Files compressed at once, 0 (as many as the machine has cores) to 99 (rip), over the settings
file&apos;s
.BR &quot;[MP3 encoder] Threads&quot; .
While the capture reads on, these workers already process and compress the tracks it has read.</translation>
    </message>
    <message>
        <source>Файл настроек, который читается; он должен существовать.</source>
        <translation>The settings file to read; it must exist.</translation>
    </message>
    <message>
        <source>Выводит справку по использованию в стандартный вывод.</source>
        <translation>Prints the usage on standard output.</translation>
    </message>
    <message>
        <source>Выводит версию; другие аргументы не принимаются.</source>
        <translation>Prints the version; it takes no other argument.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 и %2 вместе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>повторный параметр: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет значения для %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестный параметр: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: число от %2 до %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>подробнее: velkor-cli --help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliProgress</name>
    <message>
        <source>Захват</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обработка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сжатие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: дорожка %2 (%3 из %4), файл %5%, всего %6%, %7, осталось %8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliUsage</name>
    <message>
        <source>использование:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverArt</name>
    <message>
        <source>обложка не получена: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не читается файл обложки: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обложка больше 8&#xa0;МБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обложка не в формате JPEG или PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обложка слишком велика или повреждена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обложка не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в архиве обложек нет обложки этого релиза</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>образ диска %1 не открывается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>образ диска %1: лист не называет файл образа (нет строки FILE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>образ диска %1: лист называет %n файлов, а открывается только образ из одного файла BINARY</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>образ диска %1: лист называет файл %2 типа %3, а открывается только образ из одного файла BINARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>образ диска %1: файл %2 лежит не в папке листа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>образ диска %1: файла %2 нет в папке листа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>образ диска %1: %2 не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscCandidate</name>
    <message>
        <source>точно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не то число треков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>похоже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по длинам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDDB (сервер %1, категория %2, диск %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MusicBrainz (сервер %1, выпуск %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-Text диска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>введены вручную</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, изменены вручную</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscChoiceDialog</name>
    <message>
        <source>Выбор диска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найдено несколько дисков. Выберите тот, что в приводе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter или двойной щелчок — взять выбранный диск, Esc — ни один</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнитель — Альбом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Год</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Совпадение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить таблицу данными выбранного диска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оставить таблицу как есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треки выбранного диска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треки станут известны после выбора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обложка выбранного диска из архива обложек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет обложки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обложка загружается…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriveOffsets</name>
    <message>
        <source>список смещений приводов длиннее %1 байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>список смещений приводов обрезан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в списке смещений приводов нет ни одного привода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смещение в списке AccurateRip: %1 (отправок: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>список смещений приводов ещё не получен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>список смещений приводов AccurateRip не получен: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>список смещений приводов не сохранён: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncoderPool</name>
    <message>
        <source>No output file for &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileEncoder</name>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinalReport</name>
    <message>
        <source>Ошибка: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlacFormat</name>
    <message>
        <source>Ошибка FLAC: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlacSettings</name>
    <message>
        <source>FLAC уровень %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>другая программа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В папку %1 уже пишет другой прогон: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно создать папку %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно создать файл блокировки %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Velkor! Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указатель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Искать:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HiddenTrack</name>
    <message>
        <source>Скрытая дорожка</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlHelpViewer</name>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to view HTML help (*.chm). Update windows help system. Get new &quot;HHCTRL.OCX&quot; library.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Файл настроек %1 записан в кодировке UTF-8 (строка %2), а программа читает его в Windows-1251: такие разделы, ключи и значения не распознаются. Сохраните файл в кодировке Windows-1251.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LameSettings</name>
    <message>
        <source>MP3 VBR %1 стерео</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 %1kbit/s стерео</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (качество LAME %2, не ниже %3&#xa0;кбит/с)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupCommand</name>
    <message>
        <source>--source: cddb, musicbrainz или musicbrainz,cddb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pick: номер кандидата, от 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет кандидата %1: найдено %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mp3Format</name>
    <message>
        <source>beInitStream failed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beEncodeChunk failed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicBrainz</name>
    <message>
        <source>Сервер MusicBrainz перегружен и просит повторить запрос позже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер MusicBrainz ответил: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При запросе произошла ошибка подключения к серверу MusicBrainz
Возможно, соединение с интернетом не установлено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер MusicBrainz не ответил до конца: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос данных с сервера MusicBrainz...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск диска по длинам треков на MusicBrainz...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер MusicBrainz вернул нераспознанные данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные о диске не найдены на сервере MusicBrainz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ сервера MusicBrainz длиннее %1&#xa0;байт</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamingSchemes</name>
    <message>
        <source>Путь\Исполнитель - Альбом\## - Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь\Исполнитель - Альбом\Исполнитель - Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь\Исполнитель - Альбом\Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Альбом\## - Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Альбом\Исполнитель - Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Альбом\Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь\Исполнитель\## - Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Исполнитель - Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь\Исполнитель - Название.ext</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>на диске нет места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл больше, чем позволяет система</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>диск открыт только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OffsetCommand</name>
    <message>
        <source>Записано в файл настроек: [Drive %1] ReadOffset=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offset: нужна команда find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить его для привода: добавьте --save или впишите в файл настроек [Drive %1] ReadOffset=%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OffsetSearch</name>
    <message>
        <source>Смещение чтения: %1 (AccurateRip подтвердил дорожек: %2 из %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смещение не найдено: ни при одном смещении от %1 до %2 AccurateRip не подтвердил больше одной дорожки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диска нет в базе AccurateRip: смещение ищется по диску, который в ней есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccurateRip не ответил: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для поиска смещения нужен диск хотя бы с двумя аудио-дорожками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск смещения прерван</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpusFormat</name>
    <message>
        <source>Ошибка Opus: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpusSettings</name>
    <message>
        <source>Opus VBR %1kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFormat</name>
    <message>
        <source>Read Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Изображения JPEG и PNG (*.jpg *.jpeg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RiffObject</name>
    <message>
        <source>Невозможно открыть файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно создать файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи в файл «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RipCommand</name>
    <message>
        <source>нет параметра %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите исполнителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите название альбома</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--source и --pick только с --lookup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--resume только со сжатием в MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--bitrate: одно из %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на диске нет дорожки %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дорожка %1 не аудио-дорожка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный список дорожек: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите исполнителя: поиск не дал его</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите название альбома: поиск не дал его</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не читается файл названий: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уже есть, пропущено: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--resume только с журналом ([Log] WriteLog=1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в папку %1 пишет %2; жду, пока он закончит</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format: список из mp3, flac, opus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RipRun</name>
    <message>
        <source>Velkor! Запись ID3 (этап 3/3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПРЕРВАНО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1 не захвачена: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗАХВАТ ДАННЫХ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка создания папки: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На диске осталось менее 100 Мб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1 не аудио-дорожка, пропущена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПРОВЕРКА AccurateRip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>проверка выключена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет диска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дорожка прочитана не полностью</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1: CRC %2, AccurateRip: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОБРАБОТКА ЗВУКА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не найден файл %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись ID3v1 в &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись ID3v2 в &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не сохранён: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно сохранить файл %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗАПИСЬ ID3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: не найден файл &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>УДАЛЕНИЕ ФАЙЛОВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СЖАТИЕ ДАННЫХ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velkor! Сжатие данных (этап 3/3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТАРТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожки не выбраны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостаточно места на диске для выбранных дорожек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всего файлов: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ФИНИШ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибок: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уже есть, будет заменён: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись ID3v1 в &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись ID3v2 в &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оставлен файл %1: не все его сжатые файлы записаны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно записать файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1 записана на диске с предыскажениями (pre-emphasis); звук в файлах оставлен как на диске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1: ни одно из %2 чтений не совпало с другим, различаются байты %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1: совпали чтения: %2 из %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПОВТОРНОЕ ЧТЕНИЕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обложка не записана: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно записать обложку %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1: качество чтения %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись тегов в «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дорожки 00 в базе AccurateRip нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1 записана на диске с предыскажениями (pre-emphasis); в файлах обработанного звука они сняты</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunCueSheet</name>
    <message>
        <source>Невозможно записать CUE-файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обработка звука: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  тишина в начале срезается: %1, в конце: %2, уровень до максимума: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сжатие: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контрольные суммы описывают звук, как он прочитан с диска; обработка звука изменила файлы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контрольные суммы описывают звук, как он прочитан с диска.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не проверялась</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Файл: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Длина: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчёт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Итог: записана без ошибок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Итог: сохранена с прежнего прогона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Итог: записана с ошибкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Итог: не записана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно записать список %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно записать журнал %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость чтения: %1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость чтения: наибольшая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнитель альбома: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Альбом: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Год: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жанр: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оглавление диска:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>звук</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Конец диска: сектор %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Совпала AccurateRip v%1, достоверность %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (достоверность %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  В базе AccurateRip: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Библиотеки: libcdio %1, LAME %2, libFLAC %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Название: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прогон прерван.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все дорожки проверены AccurateRip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не подтверждены AccurateRip дорожки: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Предыскажения (pre-emphasis): есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторное чтение: %1, до %2 чтений сверх двух при расхождении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер каталога (MCN): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Дорожка |   Начало | Длина    | Первый сектор | Последний сектор | Вид   | Пауза перед</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  CRC проверки: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ни одно из %1 чтений не совпало с другим, различаются байты %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Совпали чтения: %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Качество чтения: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник названий: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привод: %1, смещение чтения: %2&#xa0;сэмплов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Громкость: %1&#xa0;LUFS, истинный пик: %2ꃛTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    длина %1, %2&#xa0;байт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Пик: %1&#xa0;%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  предыскажения (pre-emphasis) снимаются с дорожек, помеченных PRE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Предыскажения (pre-emphasis): есть, сняты в файлах обработанного звука</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Дорожка %1 не записана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1 записана с потерями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1 записана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прогон прерван</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прогон завершён с ошибками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прогон завершён без ошибок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записано дорожек: %1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AccurateRip: не проверялись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Совпали с AccurateRip: %1 (достоверность от %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Совпали с AccurateRip: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет в базе AccurateRip: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибок: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunResume</name>
    <message>
        <source>у другой дорожки то же имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на месте файла не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет журнала прежнего прогона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>прежний прогон шёл с другого диска или с другими настройками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>журнал прежнего прогона не показывает её записанной без ошибок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1 будет записана заново: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>%1, звук как на диске (без обработки)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, обработанный звук</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StageProgress</name>
    <message>
        <source>Размер: %1 Мб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 из %2, осталось %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>Информация о программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velkor! v1.21, 24 сентября 2003 года</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2003, разработчики Velkor!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свободная программа: её можно распространять и изменять
на условиях GNU GPL версии 3 или любой более поздней
(GPL-3.0-or-later). Она поставляется без каких-либо гарантий.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программу написали и поддерживают разработчики Velkor!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копирайты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAME MP3 encoder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 1998, Michael Cheng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 1999–2001, Mark Taylor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 1999–2007, The LAME Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libcdio (чтение CD):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2001, Herbert Valerio Riedel; © 2003–2014, Rocky Bernstein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDL2 (вывод звука):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 1997–2023, Sam Lantinga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка Velkor!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе и лицензии</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCDPlayer</name>
    <message>
        <source>Velkor! Плеер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер дорожки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая дорожка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Воспроизведение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоренное воспроизведение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая дорожка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время воспроизведения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбор дорожки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Громкость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить и выйти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет аудио-данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка воспроизведения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановлено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидание данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Приостановлено</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompat</name>
    <message>
        <source>Velkor! Совместимость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Совместимые устройства:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASUS DVD-ROM E616 vZ.0
ASUS CRW-4012A v1.0
ASUS S400/А v1.6h
CWA88D Arrgo (CIS Technology) 48/16/48 CD-RW
LG CD-ROM CRD 8522B
LG HL-DT-ST CD-RW GCE-8481B
MATSHITA CD-ROM CR-588
MITSUMI CR-487ETE v0019
MITSUMI SR244W1
MSI CD-RW MS-8340
NEC CD-3002A vC000
NEC CD-RW NR-9100A v2.12
NEC NR-7800A
NEC NR - 7900A
SAMSUNG SC-152L
SONY CDU 4811 PYOA
TEAC-524EK v.1.0E
TEAC CD-524EA
TEAC CD-W540E
TEAC CD-W552E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Несовместимые устройства:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MITSUMI FX820S!
ATAPI 24x vU41N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDriveInfo</name>
    <message>
        <source>Информация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свойства привода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-RW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-R/RW 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-ROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD-RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим 2.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим 2.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мультисессия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Аккуратное чтение&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление дверью</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Управление замком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость чтения (кб/с)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объем кэша (кб)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смещение чтения (сэмплов)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чем больше &quot;Да&quot; и меньше &quot;Нет&quot;, тем лучше...
Что тут еще можно сказать...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смещение чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Поставить его в поле? OK сохранит его для привода.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditID3</name>
    <message>
        <source>Velkor! Редактор ID3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнитель:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Альбом:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Год:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жанр:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В этом окне можно задать индивидуальные
данные для каждой дорожки отдельно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFinalReport</name>
    <message>
        <source>Velkor! Процесс завершен!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итоги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть журнал</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFreeDBConfig</name>
    <message>
        <source>Velkor! Конфигурация CDDB сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите CDDB сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail (для приветствия серверу):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник названий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кнопка CDDB спрашивает:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Где искать названия диска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MusicBrainz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MusicBrainz, затем CDDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер MusicBrainz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес сервера MusicBrainz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокси</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать прокси</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Требуется авторизация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Схема:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя пользователя:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lineedit-password-character: 42;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отклик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ответ сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка связи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистика сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зеркала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос доступных серверов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не сохранять изменения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGoCDDB</name>
    <message>
        <source>Обмен данными с CDDB сервером</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGrabProcess</name>
    <message>
        <source>Velkor! Захват данных (этап 1/3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV-файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: palette(window);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Процесс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всего:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущий файл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLameConfig</name>
    <message>
        <source>Velkor! Конфигурация компрессора MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип битрейта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постоянный битрейт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Постоянный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переменный битрейт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переменный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Качество сжатия:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Качество сжатия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалять исходные WAV-файлы по завершению кодирования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалять исходные WAV-файлы по завершению</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранять информацию в ID3v1 тэгах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнять ID3v1 тэги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранять информацию в ID3v2 тэгах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнять ID3v2 тэги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не сохранять изменения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Форматы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сжимать в MP3 с установками выше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранять звук без потерь в FLAC (архив диска)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC, уровень сжатия:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы FLAC получают звук как на диске, даже когда звук обрабатывается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC всегда без обработки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сжимать в Opus (переменный битрейт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus, кбит/с:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLameProcess</name>
    <message>
        <source>Velkor! Компрессор (этап 3/3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3-файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OutFileName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Процесс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всего:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущий файл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сжатие: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOtherConfig</name>
    <message>
        <source>Velkor! Дополнительные настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папки и имена файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пример:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplash</name>
    <message>
        <source>Гружусь...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вер. 1.21 от 24 сентября 2003 года</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWaveProcess</name>
    <message>
        <source>Velkor! Обработка (этап 2/3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV-файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: palette(window);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Процесс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всего:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущий файл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWaveProcessConfig</name>
    <message>
        <source>Настройка обработки звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обрезание тишины</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обрезать в начале</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалять тишину в начале файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обрезать в конце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалять тишину в конце файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выравнивание громкости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выравнивать громкость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По максимальному уровню</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выравнивать громкость по максимальному уровню</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не сохранять изменения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Velkor!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущий CD-привод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус привода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация о приводе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-носитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнитель:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Альбом:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Год:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите исполнителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите альбом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите год</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс всех данных в первоначальное положение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить данные с CDDB сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать все дорожки для копирования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сброс выдел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить выбор дорожек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плеер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD плеер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Альбом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Год</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жанр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обработка звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры обработки звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настроить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настроить параметры обработки звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сжатие звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры компрессора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настроить компрессор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDDB сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущий сервер CDDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настроить сервер CDDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СТАРТ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать процесс копирования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация о программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Информация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD-&amp;устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Совместимость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDDB &amp;сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Обработка звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С&amp;жатие звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Дополнительно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Справочная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно инициализировать аудио-систему</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это Ваш первый запуск Velkor!
Пожалуйста, ознакомтесь с уроками
по использованию программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не найдено совместимых CD-приводов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диск в приводе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дверца открыта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диск не готов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет дорожек на диске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы потеряете все введенные вручную данные
Хотите продолжить?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обрезание тишины (с обеих сторон)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обрезание тишины (в начале)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>обрезание тишины (в конце)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>громкость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отключено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>удаление WAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить &quot;%1&quot; для всех дорожек?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите исполнителя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите название альбома</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите папку для сохранения результатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файлы MP3 пишутся два тега: ID3v1 в кодировке Windows-1251 для старых проигрывателей и ID3v2 в Юникоде, кириллицу которого показывает любой проигрыватель. Выбрать теги можно в настройках компрессора.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обложка альбома: из архива обложек или своя (кнопка «Обложка» или файл, перетащенный на окно)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обложка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать свою обложку альбома (JPEG или PNG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Убрать обложку: файлы будут без неё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обложка не принята: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите обложку альбома</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackCapture</name>
    <message>
        <source>Невозможно создать файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диск не готов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неправильно указан номер дорожки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указана не аудио-дорожка.
Дорожка %1 пропущена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка захвата аудио-дорожки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1 прочитана не полностью: не хватает %2&#xa0;байт из %3 (%4&#xa0;сек.). В файле сохранено то, что удалось прочитать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дорожка %1 прочитана с ошибками: %2&#xa0;сект. (%3&#xa0;сек.) не удалось прочитать точно, возможно, диск поцарапан. Файл записан целиком, но в этих местах возможны щелчки.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyCommand</name>
    <message>
        <source>диск есть в базе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>диска нет в базе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не проверялся (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точно: %1 из %2, AccurateRip: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на диске нет аудио-дорожек</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveFormat</name>
    <message>
        <source>Ошибка чтения файла</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveProcessor</name>
    <message>
        <source>Нет 16-битных звуковых данных в файле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно заменить файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Усиление громкости: %1X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тишина в начале: %1 сек.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тишина в конце: %1 сек.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>нет команды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестная команда: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--version без других параметров: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mkdisc</name>
    <message>
        <source>не читается файл %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: не целое число сэмплов (16 бит, стерео: по 4 байта)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет параметров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверные параметры: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет значения у %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный код ISRC: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>за параметрами дорожки нет её файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный номер каталога: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>использование:
  velkor-mkdisc [--shift N] --demo OUT.cue
  velkor-mkdisc [--catalog КОД] [--shift N] OUT.cue [ПАРАМЕТРЫ ДОРОЖКИ] TRACK...
    --shift N: звук диска сдвинут на N сэмплов, как его читает привод со смещением N
    TRACK: файл PCM, 16 бит, стерео, 44100 Гц, или data:ФАЙЛ
    параметры дорожки (перед ней): --isrc КОД, --pre (предыскажения), --dcp (копирование разрешено), --pregap ФАЙЛ (PCM паузы перед дорожкой; перед первой — скрытая дорожка)
  velkor-mkdisc --help | --version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shift: целое число от -5000 до 5000</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
