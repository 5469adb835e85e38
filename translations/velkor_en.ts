<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>AccurateRip</name>
    <message>
        <source>файл базы обрезан</source>
        <translation>database file is truncated</translation>
    </message>
    <message>
        <source>файл базы не для этого диска</source>
        <translation>database file is not for this disc</translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation>no connection</translation>
    </message>
    <message>
        <source>ошибка сервера: %1</source>
        <translation>server error: %1</translation>
    </message>
    <message>
        <source>совпадает (достоверность %1)</source>
        <translation>accurately ripped (confidence %1)</translation>
    </message>
    <message>
        <source>диска нет в базе</source>
        <translation>disc not in database</translation>
    </message>
    <message>
        <source>не проверялась (%1)</source>
        <translation>not checked (%1)</translation>
    </message>
    <message>
        <source>не совпадает (в базе: достоверность до %1)</source>
        <translation>no match (database: confidence up to %1)</translation>
    </message>
    <message>
        <source>тишина — не проверяется</source>
        <translation>silence — not checked</translation>
    </message>
    <message>
        <source>дорожки нет в базе</source>
        <translation>track not in database</translation>
    </message>
    <message>
        <source>ответ длиннее %1&#xa0;байт</source>
        <translation>reply longer than %1&#xa0;bytes</translation>
    </message>
</context>
<context>
    <name>CddbExchange</name>
    <message>
        <source>прокси: %1</source>
        <translation>proxy: %1</translation>
    </message>
    <message>
        <source>пользователь: %1 пароль: *</source>
        <translation>user: %1 password: *</translation>
    </message>
    <message>
        <source>схема авторизации: %1</source>
        <translation>authentication scheme: %1</translation>
    </message>
    <message>
        <source>Ошибка подключения к серверу!</source>
        <translation>Cannot connect to the server!</translation>
    </message>
    <message>
        <source>Соединение с сервером %1 (%2)…</source>
        <translation>Connecting to server %1 (%2)…</translation>
    </message>
    <message>
        <source>Сервер %1 на связи, ждём его ответа…</source>
        <translation>Connected to server %1, waiting for its reply…</translation>
    </message>
    <message>
        <source>Отключение от сервера %1…</source>
        <translation>Disconnecting from server %1…</translation>
    </message>
    <message>
        <source>Связь с сервером %1 закрыта.</source>
        <translation>Connection to server %1 closed.</translation>
    </message>
    <message>
        <source>Поиск адреса прокси-сервера %1 для сервера %2…</source>
        <translation>Looking up proxy server %1 for server %2…</translation>
    </message>
    <message>
        <source>Поиск адреса сервера %1…</source>
        <translation>Looking up server %1…</translation>
    </message>
    <message>
        <source>Сервер CDDB %1 ответил ошибкой «%2». Проверьте сервер и прокси в настройках CDDB или повторите поиск позже.</source>
        <translation>CDDB server %1 replied with the error “%2”. Check the server and proxy in the CDDB settings or search again later.</translation>
    </message>
    <message>
        <source>Сервер CDDB %1 оборвал обмен (%2). Повторите поиск позже или выберите другой сервер в настройках CDDB.</source>
        <translation>CDDB server %1 broke off the exchange (%2). Search again later or choose another server in the CDDB settings.</translation>
    </message>
    <message>
        <source>Ответ сервера CDDB %1 длиннее %2&#xa0;байт. Выберите другой сервер в настройках CDDB.</source>
        <translation>The reply of CDDB server %1 is longer than %2&#xa0;bytes. Choose another server in the CDDB settings.</translation>
    </message>
</context>
<context>
    <name>CddbLookup</name>
    <message>
        <source>При запросе произошла ошибка подключения к серверу CDDB (-1)
Возможно, соединение с интернетом не установлено</source>
        <translation>Could not connect to the CDDB server (-1)
The Internet connection may be down</translation>
    </message>
    <message>
        <source>При запросе сервер CDDB вернул неопределенные данные (-2)</source>
        <translation>The CDDB server returned undefined data (-2)</translation>
    </message>
    <message>
        <source>Данные о диске не найдены на сервере CDDB (-3)</source>
        <translation>Disc not found on the CDDB server (-3)</translation>
    </message>
    <message>
        <source>Данные о диске на нейдены на сервере CDDB (-4)</source>
        <translation>Disc not found on the CDDB server (-4)</translation>
    </message>
    <message>
        <source>Сервер CDDB вернул нераспознанные данные (-5)</source>
        <translation>The CDDB server returned unrecognized data (-5)</translation>
    </message>
    <message>
        <source>Данные о диске на нейдены на сервере CDDB (-6)</source>
        <translation>Disc not found on the CDDB server (-6)</translation>
    </message>
    <message>
        <source>Сервер CDDB вернул нераспознанные данные (-7)</source>
        <translation>The CDDB server returned unrecognized data (-7)</translation>
    </message>
    <message>
        <source>Запрос данных с сервера...</source>
        <translation>Querying the server...</translation>
    </message>
    <message>
        <source>Получение данных с сервера...</source>
        <translation>Fetching data from the server...</translation>
    </message>
</context>
<context>
    <name>CdioDrive</name>
    <message>
        <source>в образе диска %1 нет пригодного диска (диск вмещает не более 100 минут)</source>
        <translation>disc image %1 holds no usable disc (a disc holds at most 100 minutes)</translation>
    </message>
    <message>
        <source>образ диска %1 не обычный файл</source>
        <translation>disc image %1 is not a regular file</translation>
    </message>
    <message>
        <source>образ диска %1 не открывается</source>
        <translation>disc image %1 cannot be opened</translation>
    </message>
    <message>
        <source>в образе диска %1 нет пригодного диска (файл дорожек короче, чем описывает CUE-файл)</source>
        <translation>disc image %1 holds no usable disc (the track file is shorter than the CUE file describes)</translation>
    </message>
    <message>
        <source>в образе диска %1 нет пригодного диска</source>
        <translation>disc image %1 holds no usable disc</translation>
    </message>
    <message>
        <source>Образ диска %1</source>
        <translation>Disc image %1</translation>
    </message>
</context>
<context>
    <name>CheckLogCommand</name>
    <message>
        <source>нужен один файл журнала</source>
        <translation>one log file is needed</translation>
    </message>
    <message>
        <source>не читается журнал: %1</source>
        <translation>cannot read the log: %1</translation>
    </message>
    <message>
        <source>Журнал изменён после записи или это не журнал Velkor: %1</source>
        <translation>The log was changed after it was written, or it is not a Velkor log: %1</translation>
    </message>
    <message>
        <source>Журнал не изменён после записи: %1</source>
        <translation>The log is unchanged since it was written: %1</translation>
    </message>
</context>
<context>
    <name>CliDriveOptions</name>
    <message>
        <source>нет параметра --drive или --image</source>
        <translation>missing option --drive or --image</translation>
    </message>
    <message>
        <source>нет файла настроек: %1</source>
        <translation>no settings file: %1</translation>
    </message>
    <message>
        <source>нет привода %1</source>
        <translation>no drive %1</translation>
    </message>
    <message>
        <source>Диск не готов</source>
        <translation>The disc is not ready</translation>
    </message>
    <message>
        <source>--secure: auto, always или off</source>
        <translation>--secure: auto, always or off</translation>
    </message>
</context>
<context>
    <name>CliOptionList</name>
    <message>
        <source>SOURCE: cddb, musicbrainz или musicbrainz,cddb (по умолчанию [Lookup] Source)</source>
        <translation>SOURCE: cddb, musicbrainz or musicbrainz,cddb (default: [Lookup] Source)</translation>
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
    <message>
        <source>Язык сообщений команды, справки по использованию, отчёта и журнала:
.B ru
(русский) или
.B en
(английский), вместо
.B &quot;[Other Config] Language&quot;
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
английский для любой другой). Может стоять и перед командой.</source>
        <translation>The language of the command&apos;s messages, usage, report and log:
.B ru
(Russian) or
.B en
(English), over the settings file&apos;s
.B &quot;[Other Config] Language&quot;
(of the file
.B \-\-settings
names, else of the default one) and the locale (the first set of
.BR LC_ALL ,
.B LC_MESSAGES
and
.BR LANG :
Russian when it names Russian, when it is unset, and for
.B C
and
.BR POSIX ;
English for any other). It may also stand before the command.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 и %2 вместе</source>
        <translation>%1 and %2 cannot be used together</translation>
    </message>
    <message>
        <source>повторный параметр: %1</source>
        <translation>repeated option: %1</translation>
    </message>
    <message>
        <source>нет значения для %1</source>
        <translation>no value for %1</translation>
    </message>
    <message>
        <source>неизвестный параметр: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>%1: число от %2 до %3</source>
        <translation>%1: a number from %2 to %3</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>подробнее: velkor-cli --help</source>
        <translation>details: velkor-cli --help</translation>
    </message>
</context>
<context>
    <name>CliProgress</name>
    <message>
        <source>Захват</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Обработка</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Сжатие</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>%1: дорожка %2 (%3 из %4), файл %5%, всего %6%, %7, осталось %8</source>
        <translation>%1: track %2 (%3 of %4), file %5%, total %6%, %7, %8 left</translation>
    </message>
</context>
<context>
    <name>CliUsage</name>
    <message>
        <source>использование:</source>
        <translation>usage:</translation>
    </message>
</context>
<context>
    <name>CoverArt</name>
    <message>
        <source>обложка не получена: %1</source>
        <translation>cover not fetched: %1</translation>
    </message>
    <message>
        <source>не читается файл обложки: %1</source>
        <translation>cannot read the cover file: %1</translation>
    </message>
    <message>
        <source>обложка больше 8&#xa0;МБ</source>
        <translation>cover larger than 8&#xa0;MB</translation>
    </message>
    <message>
        <source>обложка не в формате JPEG или PNG</source>
        <translation>cover is neither JPEG nor PNG</translation>
    </message>
    <message>
        <source>обложка слишком велика или повреждена</source>
        <translation>cover too large or damaged</translation>
    </message>
    <message>
        <source>обложка не читается</source>
        <translation>cover cannot be read</translation>
    </message>
    <message>
        <source>в архиве обложек нет обложки этого релиза</source>
        <translation>the cover archive has no cover for this release</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>образ диска %1 не открывается</source>
        <translation>disc image %1 cannot be opened</translation>
    </message>
    <message>
        <source>образ диска %1: лист не называет файл образа (нет строки FILE)</source>
        <translation>disc image %1: the sheet names no image file (no FILE line)</translation>
    </message>
    <message numerus="yes">
        <source>образ диска %1: лист называет %n файлов, а открывается только образ из одного файла BINARY</source>
        <translation>
            <numerusform>disc image %1: the sheet names %n file, but only an image of a single BINARY file can be opened</numerusform>
            <numerusform>disc image %1: the sheet names %n files, but only an image of a single BINARY file can be opened</numerusform>
        </translation>
    </message>
    <message>
        <source>образ диска %1: лист называет файл %2 типа %3, а открывается только образ из одного файла BINARY</source>
        <translation>disc image %1: the sheet names file %2 of type %3, but only an image of a single BINARY file can be opened</translation>
    </message>
    <message>
        <source>образ диска %1: файл %2 лежит не в папке листа</source>
        <translation>disc image %1: file %2 is not in the sheet&apos;s folder</translation>
    </message>
    <message>
        <source>образ диска %1: файла %2 нет в папке листа</source>
        <translation>disc image %1: file %2 is missing from the sheet&apos;s folder</translation>
    </message>
    <message>
        <source>образ диска %1: %2 не обычный файл</source>
        <translation>disc image %1: %2 is not a regular file</translation>
    </message>
</context>
<context>
    <name>DiscCandidate</name>
    <message>
        <source>точно</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>не то число треков</source>
        <translation>track count differs</translation>
    </message>
    <message>
        <source>похоже</source>
        <translation>similar</translation>
    </message>
    <message>
        <source>по длинам</source>
        <translation>by lengths</translation>
    </message>
    <message>
        <source>CDDB (сервер %1, категория %2, диск %3)</source>
        <translation>CDDB (server %1, category %2, disc %3)</translation>
    </message>
    <message>
        <source>MusicBrainz (сервер %1, выпуск %2)</source>
        <translation>MusicBrainz (server %1, release %2)</translation>
    </message>
    <message>
        <source>CD-Text диска</source>
        <translation>the disc&apos;s CD-Text</translation>
    </message>
    <message>
        <source>введены вручную</source>
        <translation>typed in by hand</translation>
    </message>
    <message>
        <source>%1, изменены вручную</source>
        <translation>%1, edited by hand</translation>
    </message>
</context>
<context>
    <name>DiscChoiceDialog</name>
    <message>
        <source>Выбор диска</source>
        <translation>Choose disc</translation>
    </message>
    <message>
        <source>Найдено несколько дисков. Выберите тот, что в приводе:</source>
        <translation>Several discs were found. Choose the one in the drive:</translation>
    </message>
    <message>
        <source>Enter или двойной щелчок — взять выбранный диск, Esc — ни один</source>
        <translation>Enter or double-click: take the selected disc; Esc: take none</translation>
    </message>
    <message>
        <source>№</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Исполнитель — Альбом</source>
        <translation>Artist — Album</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Страна</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Треков</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>Совпадение</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Заполнить таблицу данными выбранного диска</source>
        <translation>Fill the table with the selected disc&apos;s data</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Оставить таблицу как есть</source>
        <translation>Leave the table as it is</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Треки выбранного диска</source>
        <translation>Tracks of the selected disc</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Исполнитель</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Треки станут известны после выбора</source>
        <translation>The tracks are fetched once the disc is chosen</translation>
    </message>
    <message>
        <source>Обложка выбранного диска из архива обложек</source>
        <translation>The selected disc&apos;s cover from the cover archive</translation>
    </message>
    <message>
        <source>Нет обложки</source>
        <translation>No cover</translation>
    </message>
    <message>
        <source>Обложка загружается…</source>
        <translation>Loading cover…</translation>
    </message>
</context>
<context>
    <name>DriveOffsets</name>
    <message>
        <source>список смещений приводов длиннее %1 байт</source>
        <translation>drive offset list longer than %1 bytes</translation>
    </message>
    <message>
        <source>список смещений приводов обрезан</source>
        <translation>drive offset list is truncated</translation>
    </message>
    <message>
        <source>в списке смещений приводов нет ни одного привода</source>
        <translation>drive offset list holds no drive</translation>
    </message>
    <message>
        <source>Смещение в списке AccurateRip: %1 (отправок: %2)</source>
        <translation>Offset in the AccurateRip list: %1 (submissions: %2)</translation>
    </message>
    <message>
        <source>список смещений приводов ещё не получен</source>
        <translation>drive offset list not fetched yet</translation>
    </message>
    <message>
        <source>список смещений приводов AccurateRip не получен: %1</source>
        <translation>AccurateRip drive offset list not fetched: %1</translation>
    </message>
    <message>
        <source>список смещений приводов не сохранён: %1</source>
        <translation>drive offset list not saved: %1</translation>
    </message>
</context>
<context>
    <name>EncoderPool</name>
    <message>
        <source>No output file for &quot;%1&quot;</source>
        <translation>No output file for &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileEncoder</name>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Cannot create file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>FinalReport</name>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>FlacFormat</name>
    <message>
        <source>Ошибка FLAC: %1 (%2)</source>
        <translation>FLAC error: %1 (%2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Write error</translation>
    </message>
</context>
<context>
    <name>FlacSettings</name>
    <message>
        <source>FLAC уровень %1</source>
        <translation>FLAC level %1</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>другая программа</source>
        <translation>another program</translation>
    </message>
    <message>
        <source>В папку %1 уже пишет другой прогон: %2</source>
        <translation>Another run is already writing into folder %1: %2</translation>
    </message>
    <message>
        <source>Невозможно создать папку %1</source>
        <translation>Cannot create folder %1</translation>
    </message>
    <message>
        <source>Невозможно создать файл блокировки %1</source>
        <translation>Cannot create lock file %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Velkor! Справка</source>
        <translation>Velkor! Help</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Указатель</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Искать:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>HiddenTrack</name>
    <message>
        <source>Скрытая дорожка</source>
        <translation>Hidden track</translation>
    </message>
</context>
<context>
    <name>HtmlHelpViewer</name>
    <message>
        <source>Warning!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Unable to view HTML help (*.chm). Update windows help system. Get new &quot;HHCTRL.OCX&quot; library.</source>
        <translation>Unable to view HTML help (*.chm). Update windows help system. Get new &quot;HHCTRL.OCX&quot; library.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Файл настроек %1 записан в кодировке UTF-8 (строка %2), а программа читает его в Windows-1251: такие разделы, ключи и значения не распознаются. Сохраните файл в кодировке Windows-1251.</source>
        <translation>The settings file %1 is written in UTF-8 (line %2), but the program reads it as Windows-1251: such sections, keys and values are not recognized. Save the file in Windows-1251.</translation>
    </message>
</context>
<context>
    <name>LameSettings</name>
    <message>
        <source>MP3 VBR %1 стерео</source>
        <translation>MP3 VBR %1 stereo</translation>
    </message>
    <message>
        <source>MP3 %1kbit/s стерео</source>
        <translation>MP3 %1kbit/s stereo</translation>
    </message>
    <message>
        <source>%1 (качество LAME %2, не ниже %3&#xa0;кбит/с)</source>
        <translation>%1 (LAME quality %2, at least %3&#xa0;kbit/s)</translation>
    </message>
</context>
<context>
    <name>LookupCommand</name>
    <message>
        <source>--source: cddb, musicbrainz или musicbrainz,cddb</source>
        <translation>--source: cddb, musicbrainz or musicbrainz,cddb</translation>
    </message>
    <message>
        <source>--pick: номер кандидата, от 1</source>
        <translation>--pick: a candidate&apos;s number, from 1</translation>
    </message>
    <message>
        <source>нет кандидата %1: найдено %2</source>
        <translation>no candidate %1: %2 found</translation>
    </message>
</context>
<context>
    <name>Mp3Format</name>
    <message>
        <source>beInitStream failed %1</source>
        <translation>beInitStream failed %1</translation>
    </message>
    <message>
        <source>beEncodeChunk failed %1</source>
        <translation>beEncodeChunk failed %1</translation>
    </message>
    <message>
        <source>Write Error</source>
        <translation>Write error</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Write error</translation>
    </message>
</context>
<context>
    <name>MusicBrainz</name>
    <message>
        <source>Сервер MusicBrainz перегружен и просит повторить запрос позже</source>
        <translation>The MusicBrainz server is overloaded and asks to try again later</translation>
    </message>
    <message>
        <source>Сервер MusicBrainz ответил: %1</source>
        <translation>The MusicBrainz server replied: %1</translation>
    </message>
    <message>
        <source>При запросе произошла ошибка подключения к серверу MusicBrainz
Возможно, соединение с интернетом не установлено</source>
        <translation>Could not connect to the MusicBrainz server
The Internet connection may be down</translation>
    </message>
    <message>
        <source>Сервер MusicBrainz не ответил до конца: %1</source>
        <translation>The MusicBrainz server did not reply in full: %1</translation>
    </message>
    <message>
        <source>Запрос данных с сервера MusicBrainz...</source>
        <translation>Querying the MusicBrainz server...</translation>
    </message>
    <message>
        <source>Поиск диска по длинам треков на MusicBrainz...</source>
        <translation>Searching MusicBrainz for the disc by track lengths...</translation>
    </message>
    <message>
        <source>Сервер MusicBrainz вернул нераспознанные данные</source>
        <translation>The MusicBrainz server returned unrecognized data</translation>
    </message>
    <message>
        <source>Данные о диске не найдены на сервере MusicBrainz</source>
        <translation>Disc not found on the MusicBrainz server</translation>
    </message>
    <message>
        <source>Ответ сервера MusicBrainz длиннее %1&#xa0;байт</source>
        <translation>The MusicBrainz server&apos;s reply is longer than %1&#xa0;bytes</translation>
    </message>
</context>
<context>
    <name>NamingSchemes</name>
    <message>
        <source>Путь\Исполнитель - Альбом\## - Название.ext</source>
        <translation>Path\Artist - Album\## - Title.ext</translation>
    </message>
    <message>
        <source>Путь\Исполнитель - Альбом\Исполнитель - Название.ext</source>
        <translation>Path\Artist - Album\Artist - Title.ext</translation>
    </message>
    <message>
        <source>Путь\Исполнитель - Альбом\Название.ext</source>
        <translation>Path\Artist - Album\Title.ext</translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Альбом\## - Название.ext</source>
        <translation>Path\Artist\Album\## - Title.ext</translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Альбом\Исполнитель - Название.ext</source>
        <translation>Path\Artist\Album\Artist - Title.ext</translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Альбом\Название.ext</source>
        <translation>Path\Artist\Album\Title.ext</translation>
    </message>
    <message>
        <source>Путь\Исполнитель\## - Название.ext</source>
        <translation>Path\Artist\## - Title.ext</translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Исполнитель - Название.ext</source>
        <translation>Path\Artist\Artist - Title.ext</translation>
    </message>
    <message>
        <source>Путь\Исполнитель\Название.ext</source>
        <translation>Path\Artist\Title.ext</translation>
    </message>
    <message>
        <source>Путь\Исполнитель - Название.ext</source>
        <translation>Path\Artist - Title.ext</translation>
    </message>
</context>
<context>
    <name>NewFile</name>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл больше, чем позволяет система</source>
        <translation>file larger than the system allows</translation>
    </message>
    <message>
        <source>диск открыт только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>OffsetCommand</name>
    <message>
        <source>Записано в файл настроек: [Drive %1] ReadOffset=%2</source>
        <translation>Written to the settings file: [Drive %1] ReadOffset=%2</translation>
    </message>
    <message>
        <source>offset: нужна команда find</source>
        <translation>offset: the command find is needed</translation>
    </message>
    <message>
        <source>Сохранить его для привода: добавьте --save или впишите в файл настроек [Drive %1] ReadOffset=%2</source>
        <translation>To keep it for the drive: add --save or write [Drive %1] ReadOffset=%2 into the settings file</translation>
    </message>
</context>
<context>
    <name>OffsetSearch</name>
    <message>
        <source>Смещение чтения: %1 (AccurateRip подтвердил дорожек: %2 из %3)</source>
        <translation>Read offset: %1 (tracks AccurateRip confirmed: %2 of %3)</translation>
    </message>
    <message>
        <source>Смещение не найдено: ни при одном смещении от %1 до %2 AccurateRip не подтвердил больше одной дорожки</source>
        <translation>Offset not found: at no offset from %1 to %2 did AccurateRip confirm more than one track</translation>
    </message>
    <message>
        <source>Диска нет в базе AccurateRip: смещение ищется по диску, который в ней есть</source>
        <translation>Disc not in the AccurateRip database: find the offset with a disc that is in it</translation>
    </message>
    <message>
        <source>AccurateRip не ответил: %1</source>
        <translation>AccurateRip did not reply: %1</translation>
    </message>
    <message>
        <source>Для поиска смещения нужен диск хотя бы с двумя аудио-дорожками</source>
        <translation>Finding the offset needs a disc with at least two audio tracks</translation>
    </message>
    <message>
        <source>Поиск смещения прерван</source>
        <translation>Offset search stopped</translation>
    </message>
</context>
<context>
    <name>OpusFormat</name>
    <message>
        <source>Ошибка Opus: %1 (%2)</source>
        <translation>Opus error: %1 (%2)</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Write error</translation>
    </message>
</context>
<context>
    <name>OpusSettings</name>
    <message>
        <source>Opus VBR %1kbit/s</source>
        <translation>Opus VBR %1kbit/s</translation>
    </message>
</context>
<context>
    <name>OutputFormat</name>
    <message>
        <source>Read Error</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Изображения JPEG и PNG (*.jpg *.jpeg *.png)</source>
        <translation>JPEG and PNG images (*.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>RiffObject</name>
    <message>
        <source>Невозможно открыть файл</source>
        <translation>Cannot open file</translation>
    </message>
    <message>
        <source>Невозможно создать файл</source>
        <translation>Cannot create file</translation>
    </message>
    <message>
        <source>Ошибка записи в файл</source>
        <translation>Error writing file</translation>
    </message>
    <message>
        <source>Ошибка записи в файл «%1»: %2</source>
        <translation>Error writing file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>RipCommand</name>
    <message>
        <source>нет параметра %1</source>
        <translation>missing option %1</translation>
    </message>
    <message>
        <source>Укажите исполнителя</source>
        <translation>Specify the artist</translation>
    </message>
    <message>
        <source>Укажите название альбома</source>
        <translation>Specify the album title</translation>
    </message>
    <message>
        <source>--source и --pick только с --lookup</source>
        <translation>--source and --pick only with --lookup</translation>
    </message>
    <message>
        <source>--resume только со сжатием в MP3</source>
        <translation>--resume only with MP3 compression</translation>
    </message>
    <message>
        <source>--bitrate: одно из %1</source>
        <translation>--bitrate: one of %1</translation>
    </message>
    <message>
        <source>на диске нет дорожки %1</source>
        <translation>the disc has no track %1</translation>
    </message>
    <message>
        <source>дорожка %1 не аудио-дорожка</source>
        <translation>track %1 is not an audio track</translation>
    </message>
    <message>
        <source>неверный список дорожек: %1</source>
        <translation>invalid track list: %1</translation>
    </message>
    <message>
        <source>Укажите исполнителя: поиск не дал его</source>
        <translation>Specify the artist: the lookup did not find it</translation>
    </message>
    <message>
        <source>Укажите название альбома: поиск не дал его</source>
        <translation>Specify the album title: the lookup did not find it</translation>
    </message>
    <message>
        <source>не читается файл названий: %1</source>
        <translation>cannot read the titles file: %1</translation>
    </message>
    <message>
        <source>Уже есть, пропущено: %1</source>
        <translation>Already there, skipped: %1</translation>
    </message>
    <message>
        <source>--resume только с журналом ([Log] WriteLog=1)</source>
        <translation>--resume only with the log ([Log] WriteLog=1)</translation>
    </message>
    <message>
        <source>в папку %1 пишет %2; жду, пока он закончит</source>
        <translation>%2 is writing into %1; waiting for it to finish</translation>
    </message>
    <message>
        <source>--format: список из mp3, flac, opus</source>
        <translation>--format: a list of mp3, flac, opus</translation>
    </message>
</context>
<context>
    <name>RipRun</name>
    <message>
        <source>Velkor! Запись ID3 (этап 3/3)</source>
        <translation>Velkor! Writing ID3 tags (stage 3/3)</translation>
    </message>
    <message>
        <source>ПРЕРВАНО</source>
        <translation>STOPPED</translation>
    </message>
    <message>
        <source>Дорожка %1 не захвачена: %2</source>
        <translation>Track %1 not captured: %2</translation>
    </message>
    <message>
        <source>ЗАХВАТ ДАННЫХ</source>
        <translation>CAPTURE</translation>
    </message>
    <message>
        <source>Ошибка создания папки: %1</source>
        <translation>Cannot create folder: %1</translation>
    </message>
    <message>
        <source>На диске осталось менее 100 Мб</source>
        <translation>Less than 100 MB left on the disk</translation>
    </message>
    <message>
        <source>Дорожка %1 не аудио-дорожка, пропущена</source>
        <translation>Track %1 is not an audio track, skipped</translation>
    </message>
    <message>
        <source>ПРОВЕРКА AccurateRip</source>
        <translation>AccurateRip CHECK</translation>
    </message>
    <message>
        <source>проверка выключена</source>
        <translation>check turned off</translation>
    </message>
    <message>
        <source>нет диска</source>
        <translation>no disc</translation>
    </message>
    <message>
        <source>дорожка прочитана не полностью</source>
        <translation>track not read in full</translation>
    </message>
    <message>
        <source>Дорожка %1: CRC %2, AccurateRip: %3</source>
        <translation>Track %1: CRC %2, AccurateRip: %3</translation>
    </message>
    <message>
        <source>ОБРАБОТКА ЗВУКА</source>
        <translation>SOUND PROCESSING</translation>
    </message>
    <message>
        <source>Не найден файл %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись ID3v1 в &quot;%1&quot;</source>
        <translation>Error: cannot write ID3v1 to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись ID3v2 в &quot;%1&quot;</source>
        <translation>Error: cannot write ID3v2 to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Файл не сохранён: %1</source>
        <translation>File not saved: %1</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл %1</source>
        <translation>Cannot save file %1</translation>
    </message>
    <message>
        <source>ЗАПИСЬ ID3</source>
        <translation>WRITING ID3 TAGS</translation>
    </message>
    <message>
        <source>Ошибка: не найден файл &quot;%1&quot;</source>
        <translation>Error: file &quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>УДАЛЕНИЕ ФАЙЛОВ</source>
        <translation>DELETING FILES</translation>
    </message>
    <message>
        <source>СЖАТИЕ ДАННЫХ</source>
        <translation>COMPRESSION</translation>
    </message>
    <message>
        <source>Velkor! Сжатие данных (этап 3/3)</source>
        <translation>Velkor! Compression (stage 3/3)</translation>
    </message>
    <message>
        <source>СТАРТ</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Дорожки не выбраны</source>
        <translation>No tracks selected</translation>
    </message>
    <message>
        <source>Недостаточно места на диске для выбранных дорожек</source>
        <translation>Not enough disk space for the selected tracks</translation>
    </message>
    <message>
        <source>Всего файлов: %1</source>
        <translation>Total files: %1</translation>
    </message>
    <message>
        <source>ФИНИШ</source>
        <translation>FINISH</translation>
    </message>
    <message>
        <source>Ошибок: %1</source>
        <translation>Errors: %1</translation>
    </message>
    <message>
        <source>Уже есть, будет заменён: %1</source>
        <translation>Already there, will be replaced: %1</translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись ID3v1 в &quot;%1&quot;: %2</source>
        <translation>Error: cannot write ID3v1 to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись ID3v2 в &quot;%1&quot;: %2</source>
        <translation>Error: cannot write ID3v2 to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Оставлен файл %1: не все его сжатые файлы записаны</source>
        <translation>Kept file %1: not all of its compressed files were written</translation>
    </message>
    <message>
        <source>Невозможно записать файл %1: %2</source>
        <translation>Cannot write file %1: %2</translation>
    </message>
    <message>
        <source>Дорожка %1 записана на диске с предыскажениями (pre-emphasis); звук в файлах оставлен как на диске</source>
        <translation>Track %1 is recorded on the disc with pre-emphasis; the files keep the sound as it is on the disc</translation>
    </message>
    <message>
        <source>Дорожка %1: ни одно из %2 чтений не совпало с другим, различаются байты %3</source>
        <translation>Track %1: none of the %2 reads matched another, bytes %3 differ</translation>
    </message>
    <message>
        <source>Дорожка %1: совпали чтения: %2 из %3</source>
        <translation>Track %1: matching reads: %2 of %3</translation>
    </message>
    <message>
        <source>ПОВТОРНОЕ ЧТЕНИЕ</source>
        <translation>REREAD</translation>
    </message>
    <message>
        <source>Обложка не записана: %1</source>
        <translation>Cover not written: %1</translation>
    </message>
    <message>
        <source>Невозможно записать обложку %1: %2</source>
        <translation>Cannot write cover %1: %2</translation>
    </message>
    <message>
        <source>Дорожка %1: качество чтения %2</source>
        <translation>Track %1: read quality %2</translation>
    </message>
    <message>
        <source>Ошибка: невозможна запись тегов в «%1»</source>
        <translation>Error: cannot write tags to “%1”</translation>
    </message>
    <message>
        <source>дорожки 00 в базе AccurateRip нет</source>
        <translation>track 00 is not in the AccurateRip database</translation>
    </message>
    <message>
        <source>Дорожка %1 записана на диске с предыскажениями (pre-emphasis); в файлах обработанного звука они сняты</source>
        <translation>Track %1 is recorded on the disc with pre-emphasis; the files of processed sound have it removed</translation>
    </message>
</context>
<context>
    <name>RunCueSheet</name>
    <message>
        <source>Невозможно записать CUE-файл %1: %2</source>
        <translation>Cannot write CUE file %1: %2</translation>
    </message>
</context>
<context>
    <name>RunLog</name>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Обработка звука: %1</source>
        <translation>Sound processing: %1</translation>
    </message>
    <message>
        <source>  тишина в начале срезается: %1, в конце: %2, уровень до максимума: %3</source>
        <translation>  trim silence at the start: %1, at the end: %2, raise the level to maximum: %3</translation>
    </message>
    <message>
        <source>Сжатие: %1</source>
        <translation>Compression: %1</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Контрольные суммы описывают звук, как он прочитан с диска; обработка звука изменила файлы.</source>
        <translation>The checksums describe the sound as read from the disc; sound processing changed the files.</translation>
    </message>
    <message>
        <source>Контрольные суммы описывают звук, как он прочитан с диска.</source>
        <translation>The checksums describe the sound as read from the disc.</translation>
    </message>
    <message>
        <source>не проверялась</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>Дорожка %1</source>
        <translation>Track %1</translation>
    </message>
    <message>
        <source>  Файл: %1</source>
        <translation>  File: %1</translation>
    </message>
    <message>
        <source>  Длина: %1</source>
        <translation>  Length: %1</translation>
    </message>
    <message>
        <source>Отчёт:</source>
        <translation>Report:</translation>
    </message>
    <message>
        <source>  Итог: записана без ошибок</source>
        <translation>  Result: written without errors</translation>
    </message>
    <message>
        <source>  Итог: сохранена с прежнего прогона</source>
        <translation>  Result: kept from an earlier run</translation>
    </message>
    <message>
        <source>  Итог: записана с ошибкой</source>
        <translation>  Result: written with an error</translation>
    </message>
    <message>
        <source>  Итог: не записана</source>
        <translation>  Result: not written</translation>
    </message>
    <message>
        <source>Невозможно записать список %1: %2</source>
        <translation>Cannot write playlist %1: %2</translation>
    </message>
    <message>
        <source>Невозможно записать журнал %1: %2</source>
        <translation>Cannot write log %1: %2</translation>
    </message>
    <message>
        <source>Скорость чтения: %1x</source>
        <translation>Read speed: %1x</translation>
    </message>
    <message>
        <source>Скорость чтения: наибольшая</source>
        <translation>Read speed: maximum</translation>
    </message>
    <message>
        <source>Исполнитель альбома: %1</source>
        <translation>Album artist: %1</translation>
    </message>
    <message>
        <source>Альбом: %1</source>
        <translation>Album: %1</translation>
    </message>
    <message>
        <source>Год: %1</source>
        <translation>Year: %1</translation>
    </message>
    <message>
        <source>Жанр: %1</source>
        <translation>Genre: %1</translation>
    </message>
    <message>
        <source>Оглавление диска:</source>
        <translation>Disc table of contents:</translation>
    </message>
    <message>
        <source>звук</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>данные</source>
        <translation>data</translation>
    </message>
    <message>
        <source>  Конец диска: сектор %1</source>
        <translation>  Lead-out: sector %1</translation>
    </message>
    <message>
        <source>  Совпала AccurateRip v%1, достоверность %2</source>
        <translation>  Accurately ripped (AccurateRip v%1, confidence %2)</translation>
    </message>
    <message>
        <source>%1 (достоверность %2)</source>
        <translation>%1 (confidence %2)</translation>
    </message>
    <message>
        <source>  В базе AccurateRip: %1</source>
        <translation>  In the AccurateRip database: %1</translation>
    </message>
    <message>
        <source>Библиотеки: libcdio %1, LAME %2, libFLAC %3</source>
        <translation>Libraries: libcdio %1, LAME %2, libFLAC %3</translation>
    </message>
    <message>
        <source>  Название: %1</source>
        <translation>  Title: %1</translation>
    </message>
    <message>
        <source>Прогон прерван.</source>
        <translation>Run stopped.</translation>
    </message>
    <message>
        <source>Все дорожки проверены AccurateRip</source>
        <translation>All tracks confirmed by AccurateRip</translation>
    </message>
    <message>
        <source>Не подтверждены AccurateRip дорожки: %1</source>
        <translation>Tracks not confirmed by AccurateRip: %1</translation>
    </message>
    <message>
        <source>  Предыскажения (pre-emphasis): есть</source>
        <translation>  Pre-emphasis: yes</translation>
    </message>
    <message>
        <source>Повторное чтение: %1, до %2 чтений сверх двух при расхождении</source>
        <translation>Reread: %1, up to %2 reads beyond two when reads differ</translation>
    </message>
    <message>
        <source>Номер каталога (MCN): %1</source>
        <translation>Catalog number (MCN): %1</translation>
    </message>
    <message>
        <source>  Дорожка |   Начало | Длина    | Первый сектор | Последний сектор | Вид   | Пауза перед</source>
        <translation>  Track   |    Start | Length   |  First sector |      Last sector | Type  | Pregap</translation>
    </message>
    <message>
        <source>  CRC проверки: %1</source>
        <translation>  Test CRC: %1</translation>
    </message>
    <message>
        <source>  Ни одно из %1 чтений не совпало с другим, различаются байты %2</source>
        <translation>  None of the %1 reads matched another, bytes %2 differ</translation>
    </message>
    <message>
        <source>  Совпали чтения: %1 из %2</source>
        <translation>  Matching reads: %1 of %2</translation>
    </message>
    <message>
        <source>  Качество чтения: %1</source>
        <translation>  Read quality: %1</translation>
    </message>
    <message>
        <source>Источник названий: %1</source>
        <translation>Source of names: %1</translation>
    </message>
    <message>
        <source>Привод: %1, смещение чтения: %2&#xa0;сэмплов</source>
        <translation>Drive: %1, read offset: %2&#xa0;samples</translation>
    </message>
    <message>
        <source>    длина %1, %2&#xa0;байт</source>
        <translation>    length %1, %2&#xa0;bytes</translation>
    </message>
    <message>
        <source>  Пик: %1&#xa0;%</source>
        <translation>  Peak: %1&#xa0;%</translation>
    </message>
    <message>
        <source>  предыскажения (pre-emphasis) снимаются с дорожек, помеченных PRE</source>
        <translation>  pre-emphasis is removed from the tracks flagged PRE</translation>
    </message>
    <message>
        <source>  Предыскажения (pre-emphasis): есть, сняты в файлах обработанного звука</source>
        <translation>  Pre-emphasis: yes, removed in the files of processed sound</translation>
    </message>
    <message>
        <source>  Громкость: %1&#xa0;LUFS, истинный пик: %2&#xa0;dBTP</source>
        <translation>  Loudness: %1&#xa0;LUFS, true peak: %2&#xa0;dBTP</translation>
    </message>
</context>
<context>
    <name>RunResults</name>
    <message>
        <source>Дорожка %1 не записана</source>
        <translation>Track %1 not written</translation>
    </message>
    <message>
        <source>Дорожка %1 записана с потерями</source>
        <translation>Track %1 written with read errors</translation>
    </message>
    <message>
        <source>Дорожка %1 записана</source>
        <translation>Track %1 written</translation>
    </message>
    <message>
        <source>Прогон прерван</source>
        <translation>Run stopped</translation>
    </message>
    <message>
        <source>Прогон завершён с ошибками</source>
        <translation>Run finished with errors</translation>
    </message>
    <message>
        <source>Прогон завершён без ошибок</source>
        <translation>Run finished without errors</translation>
    </message>
    <message>
        <source>Записано дорожек: %1 из %2</source>
        <translation>Tracks written: %1 of %2</translation>
    </message>
    <message>
        <source>AccurateRip: не проверялись</source>
        <translation>AccurateRip: not checked</translation>
    </message>
    <message>
        <source>Совпали с AccurateRip: %1 (достоверность от %2)</source>
        <translation>Accurately ripped: %1 (lowest confidence %2)</translation>
    </message>
    <message>
        <source>Совпали с AccurateRip: 0</source>
        <translation>Accurately ripped: 0</translation>
    </message>
    <message>
        <source>Нет в базе AccurateRip: %1</source>
        <translation>Not in the AccurateRip database: %1</translation>
    </message>
    <message>
        <source>Ошибок: %1</source>
        <translation>Errors: %1</translation>
    </message>
</context>
<context>
    <name>RunResume</name>
    <message>
        <source>у другой дорожки то же имя файла</source>
        <translation>another track has the same file name</translation>
    </message>
    <message>
        <source>на месте файла не обычный файл</source>
        <translation>what stands at the file&apos;s name is not a regular file</translation>
    </message>
    <message>
        <source>нет журнала прежнего прогона</source>
        <translation>no log of an earlier run</translation>
    </message>
    <message>
        <source>прежний прогон шёл с другого диска или с другими настройками</source>
        <translation>the earlier run was from another disc or with other settings</translation>
    </message>
    <message>
        <source>журнал прежнего прогона не показывает её записанной без ошибок</source>
        <translation>the earlier run&apos;s log does not show it written without errors</translation>
    </message>
    <message>
        <source>Дорожка %1 будет записана заново: %2</source>
        <translation>Track %1 will be ripped again: %2</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>%1, звук как на диске (без обработки)</source>
        <translation>%1, sound as on the disc (unprocessed)</translation>
    </message>
    <message>
        <source>%1, обработанный звук</source>
        <translation>%1, processed sound</translation>
    </message>
</context>
<context>
    <name>StageProgress</name>
    <message>
        <source>Размер: %1 Мб</source>
        <translation>Size: %1 MB</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 из %2, осталось %3</source>
        <translation>%1 of %2, %3 left</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>Информация о программе</source>
        <translation>About Velkor!</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Velkor! v1.21, 24 сентября 2003 года</source>
        <translation>Velkor! v1.21, September 24, 2003</translation>
    </message>
    <message>
        <source>© 2003, разработчики Velkor!</source>
        <translation>© 2003, the Velkor! developers</translation>
    </message>
    <message>
        <source>Свободная программа: её можно распространять и изменять
на условиях GNU GPL версии 3 или любой более поздней
(GPL-3.0-or-later). Она поставляется без каких-либо гарантий.</source>
        <translation>Free software: you can redistribute and modify it
under the terms of the GNU GPL version 3 or any later
version (GPL-3.0-or-later). It comes with no warranty at all.</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Программу написали и поддерживают разработчики Velkor!</source>
        <translation>Written and maintained by the Velkor! developers</translation>
    </message>
    <message>
        <source>Копирайты</source>
        <translation>Copyrights</translation>
    </message>
    <message>
        <source>LAME MP3 encoder:</source>
        <translation>LAME MP3 encoder:</translation>
    </message>
    <message>
        <source>© 1998, Michael Cheng</source>
        <translation>© 1998, Michael Cheng</translation>
    </message>
    <message>
        <source>© 1999–2001, Mark Taylor</source>
        <translation>© 1999–2001, Mark Taylor</translation>
    </message>
    <message>
        <source>© 1999–2007, The LAME Project</source>
        <translation>© 1999–2007, The LAME Project</translation>
    </message>
    <message>
        <source>libcdio (чтение CD):</source>
        <translation>libcdio (CD reading):</translation>
    </message>
    <message>
        <source>© 2001, Herbert Valerio Riedel; © 2003–2014, Rocky Bernstein</source>
        <translation>© 2001, Herbert Valerio Riedel; © 2003–2014, Rocky Bernstein</translation>
    </message>
    <message>
        <source>SDL2 (вывод звука):</source>
        <translation>SDL2 (sound output):</translation>
    </message>
    <message>
        <source>© 1997–2023, Sam Lantinga</source>
        <translation>© 1997–2023, Sam Lantinga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Справка Velkor!</source>
        <translation>Velkor! Help</translation>
    </message>
    <message>
        <source>О программе и лицензии</source>
        <translation>About the program and its license</translation>
    </message>
</context>
<context>
    <name>TCDPlayer</name>
    <message>
        <source>Velkor! Плеер</source>
        <translation>Velkor! Player</translation>
    </message>
    <message>
        <source>Номер дорожки</source>
        <translation>Track number</translation>
    </message>
    <message>
        <source>Предыдущая дорожка</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <source>Воспроизведение</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Ускоренное воспроизведение</source>
        <translation>Fast forward</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Следующая дорожка</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Время воспроизведения</source>
        <translation>Playing time</translation>
    </message>
    <message>
        <source>Выбор дорожки</source>
        <translation>Choose a track</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Громкость</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Остановить и выйти</source>
        <translation>Stop and exit</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Нет аудио-данных</source>
        <translation>No audio data</translation>
    </message>
    <message>
        <source>Ошибка воспроизведения</source>
        <translation>Playback error</translation>
    </message>
    <message>
        <source>Остановлено</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Ожидание данных</source>
        <translation>Waiting for data</translation>
    </message>
    <message>
        <source>Приостановлено</source>
        <translation>Paused</translation>
    </message>
</context>
<context>
    <name>TCompat</name>
    <message>
        <source>Velkor! Совместимость</source>
        <translation>Velkor! Compatibility</translation>
    </message>
    <message>
        <source>Совместимые устройства:</source>
        <translation>Compatible drives:</translation>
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
        <translation>ASUS DVD-ROM E616 vZ.0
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
TEAC CD-W552E</translation>
    </message>
    <message>
        <source>Несовместимые устройства:</source>
        <translation>Incompatible drives:</translation>
    </message>
    <message>
        <source>MITSUMI FX820S!
ATAPI 24x vU41N</source>
        <translation>MITSUMI FX820S!
ATAPI 24x vU41N</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>TDriveInfo</name>
    <message>
        <source>Информация</source>
        <translation>Drive Information</translation>
    </message>
    <message>
        <source>Свойства привода</source>
        <translation>Drive properties</translation>
    </message>
    <message>
        <source>CD-R</source>
        <translation>CD-R</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>CD-RW</source>
        <translation>CD-RW</translation>
    </message>
    <message>
        <source>CD-R/RW 2</source>
        <translation>CD-R/RW 2</translation>
    </message>
    <message>
        <source>DVD-ROM</source>
        <translation>DVD-ROM</translation>
    </message>
    <message>
        <source>DVD-R</source>
        <translation>DVD-R</translation>
    </message>
    <message>
        <source>DVD-RAM</source>
        <translation>DVD-RAM</translation>
    </message>
    <message>
        <source>Режим 2.1</source>
        <translation>Mode 2 Form 1</translation>
    </message>
    <message>
        <source>Режим 2.2</source>
        <translation>Mode 2 Form 2</translation>
    </message>
    <message>
        <source>Мультисессия</source>
        <translation>Multisession</translation>
    </message>
    <message>
        <source>CD-Audio</source>
        <translation>CD-Audio</translation>
    </message>
    <message>
        <source>&quot;Аккуратное чтение&quot;</source>
        <translation>“Accurate stream”</translation>
    </message>
    <message>
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message>
        <source>Управление дверью</source>
        <translation>Tray control</translation>
    </message>
    <message>
        <source>Управление замком</source>
        <translation>Lock control</translation>
    </message>
    <message>
        <source>Скорость чтения (кб/с)</source>
        <translation>Read speed (KB/s)</translation>
    </message>
    <message>
        <source>Объем кэша (кб)</source>
        <translation>Cache size (KB)</translation>
    </message>
    <message>
        <source>Смещение чтения (сэмплов)</source>
        <translation>Read offset (samples)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Чем больше &quot;Да&quot; и меньше &quot;Нет&quot;, тем лучше...
Что тут еще можно сказать...</source>
        <translation>The more “Yes” and the fewer “No”, the better...
What else is there to say...</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Смещение чтения</source>
        <translation>Read offset</translation>
    </message>
    <message>
        <source>%1
Поставить его в поле? OK сохранит его для привода.</source>
        <translation>%1
Put it in the field? OK saves it for the drive.</translation>
    </message>
</context>
<context>
    <name>TEditID3</name>
    <message>
        <source>Velkor! Редактор ID3</source>
        <translation>Velkor! ID3 Editor</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Исполнитель:</source>
        <translation>Artist:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Альбом:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Год:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Жанр:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>В этом окне можно задать индивидуальные
данные для каждой дорожки отдельно</source>
        <translation>In this window you can set the data
of each track separately</translation>
    </message>
    <message>
        <source>Дорожка %1</source>
        <translation>Track %1</translation>
    </message>
</context>
<context>
    <name>TFinalReport</name>
    <message>
        <source>Velkor! Процесс завершен!</source>
        <translation>Velkor! Finished!</translation>
    </message>
    <message>
        <source>Отчет</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Итоги</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Открыть журнал</source>
        <translation>Open Log</translation>
    </message>
</context>
<context>
    <name>TFreeDBConfig</name>
    <message>
        <source>Velkor! Конфигурация CDDB сервера</source>
        <translation>Velkor! CDDB Server Settings</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Выберите CDDB сервер</source>
        <translation>Choose a CDDB server</translation>
    </message>
    <message>
        <source>E-mail (для приветствия серверу):</source>
        <translation>E-mail (to greet the server):</translation>
    </message>
    <message>
        <source>Источник названий</source>
        <translation>Title source</translation>
    </message>
    <message>
        <source>Кнопка CDDB спрашивает:</source>
        <translation>The CDDB button asks:</translation>
    </message>
    <message>
        <source>Где искать названия диска</source>
        <translation>Where to look up the disc titles</translation>
    </message>
    <message>
        <source>CDDB</source>
        <translation>CDDB</translation>
    </message>
    <message>
        <source>MusicBrainz</source>
        <translation>MusicBrainz</translation>
    </message>
    <message>
        <source>MusicBrainz, затем CDDB</source>
        <translation>MusicBrainz, then CDDB</translation>
    </message>
    <message>
        <source>Сервер MusicBrainz:</source>
        <translation>MusicBrainz server:</translation>
    </message>
    <message>
        <source>Адрес сервера MusicBrainz</source>
        <translation>MusicBrainz server address</translation>
    </message>
    <message>
        <source>Прокси</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Использовать прокси</source>
        <translation>Use a proxy</translation>
    </message>
    <message>
        <source>Сервер:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Требуется авторизация</source>
        <translation>Authentication required</translation>
    </message>
    <message>
        <source>Схема:</source>
        <translation>Scheme:</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Digest</source>
        <translation>Digest</translation>
    </message>
    <message>
        <source>Имя пользователя:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>lineedit-password-character: 42;</source>
        <translation>lineedit-password-character: 42;</translation>
    </message>
    <message>
        <source>Отклик</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>Ответ сервера</source>
        <translation>Server reply</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Проверка связи</source>
        <translation>Test the connection</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Статистика сервера</source>
        <translation>Server statistics</translation>
    </message>
    <message>
        <source>Зеркала</source>
        <translation>Mirrors</translation>
    </message>
    <message>
        <source>Запрос доступных серверов</source>
        <translation>Get the list of available servers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Не сохранять изменения</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TGoCDDB</name>
    <message>
        <source>Обмен данными с CDDB сервером</source>
        <translation>Exchanging Data with the CDDB Server</translation>
    </message>
</context>
<context>
    <name>TGrabProcess</name>
    <message>
        <source>Velkor! Захват данных (этап 1/3)</source>
        <translation>Velkor! Capture (stage 1/3)</translation>
    </message>
    <message>
        <source>WAV-файл</source>
        <translation>WAV file</translation>
    </message>
    <message>
        <source>background: palette(window);</source>
        <translation>background: palette(window);</translation>
    </message>
    <message>
        <source>Процесс</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Всего:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Текущий файл:</source>
        <translation>Current file:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TLameConfig</name>
    <message>
        <source>Velkor! Конфигурация компрессора MP3</source>
        <translation>Velkor! MP3 Encoder Settings</translation>
    </message>
    <message>
        <source>Установки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Тип битрейта</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Постоянный битрейт</source>
        <translation>Constant bitrate</translation>
    </message>
    <message>
        <source>Постоянный</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Переменный битрейт</source>
        <translation>Variable bitrate</translation>
    </message>
    <message>
        <source>Переменный</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Кодирование</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Качество сжатия:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Качество сжатия</source>
        <translation>Compression quality</translation>
    </message>
    <message>
        <source>Удалять исходные WAV-файлы по завершению кодирования</source>
        <translation>Delete the source WAV files when encoding is finished</translation>
    </message>
    <message>
        <source>Удалять исходные WAV-файлы по завершению</source>
        <translation>Delete the source WAV files when finished</translation>
    </message>
    <message>
        <source>Сохранять информацию в ID3v1 тэгах</source>
        <translation>Store the information in ID3v1 tags</translation>
    </message>
    <message>
        <source>Заполнять ID3v1 тэги</source>
        <translation>Write ID3v1 tags</translation>
    </message>
    <message>
        <source>Сохранять информацию в ID3v2 тэгах</source>
        <translation>Store the information in ID3v2 tags</translation>
    </message>
    <message>
        <source>Заполнять ID3v2 тэги</source>
        <translation>Write ID3v2 tags</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Не сохранять изменения</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Форматы</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>Сжимать в MP3 с установками выше</source>
        <translation>Encode to MP3 with the settings above</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Сохранять звук без потерь в FLAC (архив диска)</source>
        <translation>Keep the sound lossless in FLAC (an archive of the disc)</translation>
    </message>
    <message>
        <source>FLAC, уровень сжатия:</source>
        <translation>FLAC, compression level:</translation>
    </message>
    <message>
        <source>Файлы FLAC получают звук как на диске, даже когда звук обрабатывается</source>
        <translation>FLAC files get the sound as it is on the disc, even when the sound is processed</translation>
    </message>
    <message>
        <source>FLAC всегда без обработки</source>
        <translation>FLAC always unprocessed</translation>
    </message>
    <message>
        <source>Сжимать в Opus (переменный битрейт)</source>
        <translation>Encode to Opus (variable bitrate)</translation>
    </message>
    <message>
        <source>Opus, кбит/с:</source>
        <translation>Opus, kbit/s:</translation>
    </message>
</context>
<context>
    <name>TLameProcess</name>
    <message>
        <source>Velkor! Компрессор (этап 3/3)</source>
        <translation>Velkor! Compression (stage 3/3)</translation>
    </message>
    <message>
        <source>MP3-файл</source>
        <translation>MP3 file</translation>
    </message>
    <message>
        <source>OutFileName</source>
        <translation>OutFileName</translation>
    </message>
    <message>
        <source>Процесс</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Всего:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Текущий файл:</source>
        <translation>Current file:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сжатие: %1</source>
        <translation>Compression: %1</translation>
    </message>
</context>
<context>
    <name>TOtherConfig</name>
    <message>
        <source>Velkor! Дополнительные настройки</source>
        <translation>Velkor! Advanced Settings</translation>
    </message>
    <message>
        <source>Папки и имена файлов</source>
        <translation>Folders and file names</translation>
    </message>
    <message>
        <source>Пример:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Язык:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы</source>
        <translation>The language changes at the next start</translation>
    </message>
</context>
<context>
    <name>TSplash</name>
    <message>
        <source>Гружусь...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>вер. 1.21 от 24 сентября 2003 года</source>
        <translation>version 1.21, September 24, 2003</translation>
    </message>
</context>
<context>
    <name>TWaveProcess</name>
    <message>
        <source>Velkor! Обработка (этап 2/3)</source>
        <translation>Velkor! Processing (stage 2/3)</translation>
    </message>
    <message>
        <source>WAV-файл</source>
        <translation>WAV file</translation>
    </message>
    <message>
        <source>background: palette(window);</source>
        <translation>background: palette(window);</translation>
    </message>
    <message>
        <source>Процесс</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Всего:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Текущий файл:</source>
        <translation>Current file:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TWaveProcessConfig</name>
    <message>
        <source>Настройка обработки звука</source>
        <translation>Sound Processing Settings</translation>
    </message>
    <message>
        <source>Обрезание тишины</source>
        <translation>Silence trimming</translation>
    </message>
    <message>
        <source>Обрезать в начале</source>
        <translation>Trim at the start</translation>
    </message>
    <message>
        <source>Удалять тишину в начале файла</source>
        <translation>Remove the silence at the start of the file</translation>
    </message>
    <message>
        <source>Обрезать в конце</source>
        <translation>Trim at the end</translation>
    </message>
    <message>
        <source>Удалять тишину в конце файла</source>
        <translation>Remove the silence at the end of the file</translation>
    </message>
    <message>
        <source>Выравнивание громкости</source>
        <translation>Normalization</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Не выравнивать громкость</source>
        <translation>Do not normalize the loudness</translation>
    </message>
    <message>
        <source>По максимальному уровню</source>
        <translation>To the peak level</translation>
    </message>
    <message>
        <source>Выравнивать громкость по максимальному уровню</source>
        <translation>Normalize the loudness to the peak level</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Не сохранять изменения</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Velkor!</source>
        <translation>Velkor!</translation>
    </message>
    <message>
        <source>CD-устройство</source>
        <translation>CD drive</translation>
    </message>
    <message>
        <source>Текущий CD-привод</source>
        <translation>Current CD drive</translation>
    </message>
    <message>
        <source>Статус привода</source>
        <translation>Drive status</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Информация о приводе</source>
        <translation>Drive information</translation>
    </message>
    <message>
        <source>CD-носитель</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Исполнитель:</source>
        <translation>Artist:</translation>
    </message>
    <message>
        <source>Альбом:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Год:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Введите исполнителя</source>
        <translation>Enter the artist</translation>
    </message>
    <message>
        <source>Введите альбом</source>
        <translation>Enter the album</translation>
    </message>
    <message>
        <source>Введите год</source>
        <translation>Enter the year</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Сброс всех данных в первоначальное положение</source>
        <translation>Reset all data to its initial state</translation>
    </message>
    <message>
        <source>CDDB</source>
        <translation>CDDB</translation>
    </message>
    <message>
        <source>Получить данные с CDDB сервера</source>
        <translation>Get the data from the CDDB server</translation>
    </message>
    <message>
        <source>Выбрать все</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Выбрать все дорожки для копирования</source>
        <translation>Select all tracks for ripping</translation>
    </message>
    <message>
        <source>Сброс выдел.</source>
        <translation>Select None</translation>
    </message>
    <message>
        <source>Очистить выбор дорожек</source>
        <translation>Clear the track selection</translation>
    </message>
    <message>
        <source>Плеер</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>CD плеер</source>
        <translation>CD player</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Исполнитель</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Альбом</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Жанр</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Обработка звука</source>
        <translation>Sound processing</translation>
    </message>
    <message>
        <source>Параметры обработки звука</source>
        <translation>Sound processing settings</translation>
    </message>
    <message>
        <source>Настроить</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Настроить параметры обработки звука</source>
        <translation>Configure the sound processing</translation>
    </message>
    <message>
        <source>Сжатие звука</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Параметры компрессора</source>
        <translation>Encoder settings</translation>
    </message>
    <message>
        <source>Настроить компрессор</source>
        <translation>Configure the encoder</translation>
    </message>
    <message>
        <source>CDDB сервер</source>
        <translation>CDDB server</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Текущий сервер CDDB</source>
        <translation>Current CDDB server</translation>
    </message>
    <message>
        <source>Настроить сервер CDDB</source>
        <translation>Configure the CDDB server</translation>
    </message>
    <message>
        <source>СТАРТ</source>
        <translation>RIP</translation>
    </message>
    <message>
        <source>Начать процесс копирования</source>
        <translation>Start ripping</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Информация о программе</source>
        <translation>About Velkor!</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Информация</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>CD-&amp;устройство</source>
        <translation>&amp;Drive Information</translation>
    </message>
    <message>
        <source>&amp;Совместимость</source>
        <translation>&amp;Compatibility</translation>
    </message>
    <message>
        <source>CDDB &amp;сервер</source>
        <translation>CDDB &amp;Server</translation>
    </message>
    <message>
        <source>&amp;Обработка звука</source>
        <translation>Sound &amp;Processing</translation>
    </message>
    <message>
        <source>С&amp;жатие звука</source>
        <translation>&amp;Compression</translation>
    </message>
    <message>
        <source>&amp;Дополнительно</source>
        <translation>&amp;Advanced</translation>
    </message>
    <message>
        <source>&amp;Справочная</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About Velkor!</translation>
    </message>
    <message>
        <source>Невозможно инициализировать аудио-систему</source>
        <translation>Cannot initialize the audio system</translation>
    </message>
    <message>
        <source>Это Ваш первый запуск Velkor!
Пожалуйста, ознакомтесь с уроками
по использованию программы.</source>
        <translation>This is your first start of Velkor!
Please have a look at the tutorials
on using the program.</translation>
    </message>
    <message>
        <source>Не найдено совместимых CD-приводов</source>
        <translation>No compatible CD drives found</translation>
    </message>
    <message>
        <source>Диск в приводе</source>
        <translation>Disc in drive</translation>
    </message>
    <message>
        <source>Дверца открыта</source>
        <translation>Tray open</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analyzing</translation>
    </message>
    <message>
        <source>Диск не готов</source>
        <translation>The disc is not ready</translation>
    </message>
    <message>
        <source>Нет дорожек на диске</source>
        <translation>There are no tracks on the disc</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Вы потеряете все введенные вручную данные
Хотите продолжить?</source>
        <translation>You will lose all data entered by hand.
Do you want to continue?</translation>
    </message>
    <message>
        <source>обрезание тишины (с обеих сторон)</source>
        <translation>trim silence (both ends)</translation>
    </message>
    <message>
        <source>обрезание тишины (в начале)</source>
        <translation>trim silence (start)</translation>
    </message>
    <message>
        <source>обрезание тишины (в конце)</source>
        <translation>trim silence (end)</translation>
    </message>
    <message>
        <source>громкость</source>
        <translation>normalize</translation>
    </message>
    <message>
        <source>Отключено</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>удаление WAV</source>
        <translation>delete WAV</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Установить &quot;%1&quot; для всех дорожек?</source>
        <translation>Set “%1” for all tracks?</translation>
    </message>
    <message>
        <source>Укажите исполнителя</source>
        <translation>Specify the artist</translation>
    </message>
    <message>
        <source>Укажите название альбома</source>
        <translation>Specify the album title</translation>
    </message>
    <message>
        <source>Укажите папку для сохранения результатов</source>
        <translation>Choose the folder for the results</translation>
    </message>
    <message>
        <source>В файлы MP3 пишутся два тега: ID3v1 в кодировке Windows-1251 для старых проигрывателей и ID3v2 в Юникоде, кириллицу которого показывает любой проигрыватель. Выбрать теги можно в настройках компрессора.</source>
        <translation>MP3 files get two tags: ID3v1 in the Windows-1251 encoding for old players, and ID3v2 in Unicode, whose Cyrillic every player shows. The tags can be chosen in the encoder settings.</translation>
    </message>
    <message>
        <source>Обложка альбома: из архива обложек или своя (кнопка «Обложка» или файл, перетащенный на окно)</source>
        <translation>Album cover: from the cover archive or your own (the “Cover” button or a file dropped on the window)</translation>
    </message>
    <message>
        <source>Обложка</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Выбрать свою обложку альбома (JPEG или PNG)</source>
        <translation>Choose your own album cover (JPEG or PNG)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Убрать обложку: файлы будут без неё</source>
        <translation>Remove the cover: the files will have none</translation>
    </message>
    <message>
        <source>Обложка не принята: %1</source>
        <translation>Cover not accepted: %1</translation>
    </message>
    <message>
        <source>Выберите обложку альбома</source>
        <translation>Choose the album cover</translation>
    </message>
</context>
<context>
    <name>TrackCapture</name>
    <message>
        <source>Невозможно создать файл</source>
        <translation>Cannot create file</translation>
    </message>
    <message>
        <source>Диск не готов.</source>
        <translation>Disc not ready.</translation>
    </message>
    <message>
        <source>Неправильно указан номер дорожки.</source>
        <translation>Invalid track number.</translation>
    </message>
    <message>
        <source>Указана не аудио-дорожка.
Дорожка %1 пропущена.</source>
        <translation>Not an audio track.
Track %1 skipped.</translation>
    </message>
    <message>
        <source>Ошибка захвата аудио-дорожки.</source>
        <translation>Error capturing the audio track.</translation>
    </message>
    <message>
        <source>Дорожка %1 прочитана не полностью: не хватает %2&#xa0;байт из %3 (%4&#xa0;сек.). В файле сохранено то, что удалось прочитать.</source>
        <translation>Track %1 not read in full: %2&#xa0;bytes of %3 missing (%4&#xa0;s). The file holds what could be read.</translation>
    </message>
    <message>
        <source>Дорожка %1 прочитана с ошибками: %2&#xa0;сект. (%3&#xa0;сек.) не удалось прочитать точно, возможно, диск поцарапан. Файл записан целиком, но в этих местах возможны щелчки.</source>
        <translation>Track %1 read with errors: %2&#xa0;sectors (%3&#xa0;s) could not be read exactly; the disc may be scratched. The file is written whole, but may click at those places.</translation>
    </message>
</context>
<context>
    <name>VerifyCommand</name>
    <message>
        <source>диск есть в базе</source>
        <translation>disc in database</translation>
    </message>
    <message>
        <source>диска нет в базе</source>
        <translation>disc not in database</translation>
    </message>
    <message>
        <source>не проверялся (%1)</source>
        <translation>not checked (%1)</translation>
    </message>
    <message>
        <source>Точно: %1 из %2, AccurateRip: %3</source>
        <translation>Accurate: %1 of %2, AccurateRip: %3</translation>
    </message>
    <message>
        <source>на диске нет аудио-дорожек</source>
        <translation>the disc has no audio tracks</translation>
    </message>
</context>
<context>
    <name>WaveFormat</name>
    <message>
        <source>Ошибка чтения файла</source>
        <translation>Error reading file</translation>
    </message>
</context>
<context>
    <name>WaveProcessor</name>
    <message>
        <source>Нет 16-битных звуковых данных в файле</source>
        <translation>No 16-bit audio data in file</translation>
    </message>
    <message>
        <source>Невозможно заменить файл</source>
        <translation>Cannot replace file</translation>
    </message>
    <message>
        <source>Усиление громкости: %1X</source>
        <translation>Gain: %1X</translation>
    </message>
    <message>
        <source>Тишина в начале: %1 сек.</source>
        <translation>Silence at the start: %1 s</translation>
    </message>
    <message>
        <source>Тишина в конце: %1 сек.</source>
        <translation>Silence at the end: %1 s</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>нет команды</source>
        <translation>no command</translation>
    </message>
    <message>
        <source>неизвестная команда: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>--version без других параметров: %1</source>
        <translation>--version takes no other options: %1</translation>
    </message>
    <message>
        <source>--lang: ru или en</source>
        <translation>--lang: ru or en</translation>
    </message>
</context>
<context>
    <name>mkdisc</name>
    <message>
        <source>не читается файл %1</source>
        <translation>cannot read file %1</translation>
    </message>
    <message>
        <source>%1: не целое число сэмплов (16 бит, стерео: по 4 байта)</source>
        <translation>%1: not a whole number of samples (16-bit stereo: 4 bytes each)</translation>
    </message>
    <message>
        <source>нет параметров</source>
        <translation>no options</translation>
    </message>
    <message>
        <source>неверные параметры: %1</source>
        <translation>invalid options: %1</translation>
    </message>
    <message>
        <source>нет значения у %1</source>
        <translation>no value for %1</translation>
    </message>
    <message>
        <source>неверный код ISRC: %1</source>
        <translation>invalid ISRC code: %1</translation>
    </message>
    <message>
        <source>за параметрами дорожки нет её файла</source>
        <translation>track options are not followed by the track&apos;s file</translation>
    </message>
    <message>
        <source>неверный номер каталога: %1</source>
        <translation>invalid catalog number: %1</translation>
    </message>
    <message>
        <source>использование:
  velkor-mkdisc [--shift N] --demo OUT.cue
  velkor-mkdisc [--catalog КОД] [--shift N] OUT.cue [ПАРАМЕТРЫ ДОРОЖКИ] TRACK...
    --shift N: звук диска сдвинут на N сэмплов, как его читает привод со смещением N
    TRACK: файл PCM, 16 бит, стерео, 44100 Гц, или data:ФАЙЛ
    параметры дорожки (перед ней): --isrc КОД, --pre (предыскажения), --dcp (копирование разрешено), --pregap ФАЙЛ (PCM паузы перед дорожкой; перед первой — скрытая дорожка)
  velkor-mkdisc --help | --version</source>
        <translation>usage:
  velkor-mkdisc [--shift N] --demo OUT.cue
  velkor-mkdisc [--catalog CODE] [--shift N] OUT.cue [TRACK OPTIONS] TRACK...
    --shift N: the disc&apos;s audio is shifted by N samples, as a drive with read offset N reads it
    TRACK: a PCM file, 16-bit, stereo, 44100 Hz, or data:FILE
    track options (before the track): --isrc CODE, --pre (pre-emphasis), --dcp (copying permitted), --pregap FILE (PCM of the pregap before the track; before the first, a hidden track)
  velkor-mkdisc --help | --version</translation>
    </message>
    <message>
        <source>--shift: целое число от -5000 до 5000</source>
        <translation>--shift: a whole number from -5000 to 5000</translation>
    </message>
</context>
</TS>
