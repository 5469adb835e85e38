#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

// The program is written in Russian: its texts are the source texts of its catalogues.
inline constexpr char kSourceLanguage[] = "ru";

// The words that name a language where the user chooses one ("[Other Config] Language",
// velkor-cli --lang): the system's, Russian, English.
inline constexpr char kLanguageAuto[] = "auto";
inline constexpr const char* kLanguageRussian = kSourceLanguage;
inline constexpr char kLanguageEnglish[] = "en";

// Installs, for language (an ISO 639 code such as "ru" or "en"), the program's own catalogue
// (velkor_<language>.qm, built into the program) and Qt's (qtbase_<language>.qm, from Qt's
// translations folder), in place of those an earlier call installed. The Russian catalogue
// holds only the plural forms of the source texts; it stays beneath any other language's, so
// that a text a catalogue leaves untranslated shows as written, plurals included. The
// catalogues are children of app and live as long as it does. False when the program has no
// catalogue for language.
bool installTranslations(QCoreApplication& app, const QString& language);

// The language the last installTranslations call installed (kSourceLanguage before any).
QString installedLanguage();
// The locale of that language, for the numbers the program shows and writes in its texts (a
// decimal comma in Russian, a point in English), so that they do not follow another language
// of the system's. Machine-readable output keeps QLocale::c().
QLocale installedLocale();

// The languages the program has catalogues for, the source language first.
QStringList programLanguages();
// Calls make once in each of programLanguages(), with that language's catalogues installed,
// then installs the running language's again: for reading back what the program wrote in any of
// its languages. Only while no other thread makes texts.
void inEachLanguage(const std::function<void()>& make);

// The language the program speaks: setting ("ru" or "en", as "[Other Config] Language" or a
// command-line option gives it) when it names one; otherwise ("auto", empty or anything else)
// the system locale's, the first set of LC_ALL, LC_MESSAGES and LANG: Russian when it names
// Russian, Russian when it is unset, "C", "C.UTF-8" or "POSIX" (the program's own language, so
// that scripts written against its Russian output keep working), English for any other.
QString chooseLanguage(const QString& setting);
