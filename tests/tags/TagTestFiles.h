#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Audio as an MP3 file carries it: MPEG-1 layer III frames (128 kbit/s, 44100 Hz, 417
// bytes each), their bodies filled with a pattern so that shifted or lost bytes show.
QByteArray mp3Audio(int frames);
