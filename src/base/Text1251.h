#pragma once

#include <QByteArray>
#include <QString>

// Windows-1251 is the byte form of the settings file, ID3v1 fields and older tags.
// Characters it cannot hold become "?".
QByteArray toCp1251(const QString& text);
QString fromCp1251(const QByteArray& bytes);
// True when every character of the text has a Windows-1251 byte.
bool fitsCp1251(const QString& text);
