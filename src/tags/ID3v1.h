#pragma once

#include <QString>

// The genre table: index = the genre byte of a version 1 tag, 0 to 147.
constexpr int GenreCount = 148;
extern const char* const GenreNames[GenreCount];
// The index of "Other", given to genre texts that match no name.
constexpr int OtherGenre = 12;

// The index of the name equal to text without regard to letter case; OtherGenre when none is.
int GenreIndex(const QString& text);
