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
