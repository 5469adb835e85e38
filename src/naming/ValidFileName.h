#pragma once

#include <QString>

// A name part from the track table made fit for a file name: each of the nine characters
// " * / : < > ? \ | and each control or bidirectional control character (isUnsafeControl)
// becomes "_"; everything else, dots and blanks included, stays. The result has the length of
// the text.
QString CleanFileName(const QString& text);
