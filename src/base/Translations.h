#pragma once

#include <QString>

class QCoreApplication;

// The program is written in Russian: its texts are the source texts of its catalogues.
inline constexpr char kSourceLanguage[] = "ru";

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

// The language the program speaks: setting ("ru" or "en", as "[Other Config] Language" or a
// command-line option gives it) when it names one; otherwise ("auto", empty or anything else)
// the system locale's, the first set of LC_ALL, LC_MESSAGES and LANG: Russian when it names
// Russian, Russian when it is unset, "C", "C.UTF-8" or "POSIX" (the program's own language, so
// that scripts written against its Russian output keep working), English for any other.
QString chooseLanguage(const QString& setting);
