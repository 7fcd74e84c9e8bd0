// Plain palette bitmap files (".bmp"): the kind the board's pictures are stored as, decoded without Qt's
// image readers, which load every image plug-in at their first use.
#pragma once

#include <QByteArray>
#include <QList>

namespace gemrow {

// Pixels of a decoded picture, 0xAARRGGBB (the layout of QImage::Format_ARGB32), top row first.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    QList<quint32> pixels; // empty when the file is not of the plain kind below
};

// An uncompressed 1-, 4- or 8-bit bitmap file, rows bottom-up or top-down; every pixel opaque, an index past
// the stored palette black. Anything else (compressed, true-colour, cut short) comes back empty. Every offset
// is checked against the file's size before it is read.
DecodedPicture DecodeBitmap(const QByteArray& file);

} // namespace gemrow
