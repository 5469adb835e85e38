#pragma once

#include <QString>

// Texts from tags and CDDB replies lose the characters with codes 0 to 32 (spaces and control
// characters) at their ends: trimControlEnd at the end only, trimControl at both ends. Other
// white space (such as a no-break space) is text and stays.
QString trimControlEnd(const QString& text);
QString trimControl(const QString& text);

// Characters that must not reach a terminal or a file name from outside text: the control
// characters (C0 with tab and line feed, DEL, C1), which a terminal obeys as commands, the
// line and paragraph separators (U+2028, U+2029), which end a line as a line feed does, and
// the bidirectional controls, which make a name display as another.
bool isUnsafeControl(QChar c);
// text with each such character replaced by replacement.
QString replaceUnsafeControls(const QString& text, QChar replacement);

// Text as it arrives from outside (a server's reply, CD-Text), made fit for every later use
// (the track table, tags, file names, the log, the playlist, a terminal): each line break,
// tab or other blank-like control becomes a blank, so that one value stays one line; the
// other unsafe characters (NUL, ESC, DEL, C1 controls, bidirectional controls) go.
QString cleanOutsideText(const QString& text);
