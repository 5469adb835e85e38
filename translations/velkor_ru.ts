<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>AccurateRip</name>
    <message numerus="yes">
        <source>не совпадает (в базе %n вариантов)</source>
        <translation>
            <numerusform>не совпадает (в базе %n вариант)</numerusform>
            <numerusform>не совпадает (в базе %n варианта)</numerusform>
            <numerusform>не совпадает (в базе %n вариантов)</numerusform>
        </translation>
    </message>
</context>
</TS>
