#pragma once

#include <QByteArray>

// The scrambled form of the proxy password: each byte XOR the high byte of a 16-bit running
// key that follows the plain text. Both routines keep the length; every byte value may occur.
// Unscramble(Scramble(x)) == x for every x.
QByteArray Scramble(const QByteArray& text);
QByteArray Unscramble(const QByteArray& stored);
