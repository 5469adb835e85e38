#pragma once

#include <QString>

// The option list of the manual page (roff): one tagged paragraph for each option that has
// an entry, headed by its names and placeholders and those of the options sharing it, its
// text in the language of the installed catalogues.
QString manualOptionList();

// The manual page: its template with the line "@OPTIONS@" replaced by the option list.
QString manualPage(const QString& pageTemplate);
