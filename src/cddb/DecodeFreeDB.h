#pragma once

#include <QString>
#include <QStringList>

// Reading a disc entry (the reply to "cddb read") from its lines, line 0 being the status
// line. Keys are compared with letter case. A long value goes on over several lines of the
// same key: their values are joined in order before anything is cut or trimmed.

// A value joined from its lines with the entry's escapes decoded: "\\" is a backslash, "\n"
// and "\t" (a line break, a tab) become a blank; any other backslash stays as it is.
QString unescapeEntryValue(const QString& value);
// True when there are at least two lines and line 0 starts with "210".
bool IsReadReply(const QStringList& lines);
// The "DTITLE" value before its first "/", trimmed; empty without a DTITLE line.
QString GetDiscArtist(const QStringList& lines);
// The "DTITLE" value after its first "/" (the whole value without one), trimmed.
QString GetDiscAlbum(const QStringList& lines);
// The "TTITLE<n>=" value, at most 255 characters, untrimmed; "Track " and the two-digit
// number n + 1 when there is none or it is empty.
QString GetTrackTitle(int n, const QStringList& lines);
