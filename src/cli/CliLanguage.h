#pragma once

#include <QStringList>

// The language velkor-cli speaks, found from its raw arguments before any text is made: the
// value of "--lang" ("--lang en" or "--lang=en", the first given), else "[Other Config]
// Language" of the settings file the command reads ("--settings INI" when that is a file, else
// the default one), else the locale (see chooseLanguage). badOption is set when --lang names
// neither language, a usage fault to tell once the language is installed; a --lang without a
// value is left to the option parser.
QString cliLanguage(const QStringList& args, bool& badOption);
