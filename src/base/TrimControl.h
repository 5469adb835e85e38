#pragma once

#include <QString>

// Texts from tags and CDDB replies lose the characters with codes 0 to 32 (spaces and control
// characters) at their ends: trimControlEnd at the end only, trimControl at both ends. Other
// white space (such as a no-break space) is text and stays.
QString trimControlEnd(const QString& text);
QString trimControl(const QString& text);
