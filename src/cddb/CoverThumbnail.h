#pragma once

#include <QByteArray>
#include <QString>

class QLabel;

// Shows image in label, scaled to the label's size, after the checks every cover passes
// (prepareCover). An empty or refused image leaves the label empty: false, with why in failure
// for a refused one.
bool showCoverThumbnail(QLabel& label, const QByteArray& image, QString& failure);
