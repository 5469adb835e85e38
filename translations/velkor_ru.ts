<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>CueSheet</name>
    <message numerus="yes">
        <source>образ диска %1: лист называет %n файлов, а открывается только образ из одного файла BINARY</source>
        <translation>
            <numerusform>образ диска %1: лист называет %n файл, а открывается только образ из одного файла BINARY</numerusform>
            <numerusform>образ диска %1: лист называет %n файла, а открывается только образ из одного файла BINARY</numerusform>
            <numerusform>образ диска %1: лист называет %n файлов, а открывается только образ из одного файла BINARY</numerusform>
        </translation>
    </message>
</context>
</TS>
