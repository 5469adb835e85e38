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
ASUS S400/A v1.6h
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
