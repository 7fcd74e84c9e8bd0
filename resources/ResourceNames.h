// Embedded pictures and sounds, found by name without regard to letter case, and a decoder for the pictures.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace gemrow {

// The resource path of a bitmap ("BallBlue", "cell", ...) or a sound ("Select", "VICTORY", ...); empty when none.
QString BitmapResource(const QString& name);
QString SoundResource(const QString& name);
QString IconResource();

// Pixels of a decoded picture, 0xAARRGGBB (the layout of QImage::Format_ARGB32), top row first.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    QList<quint32> pixels; // empty when the file is not of the plain kinds below
};

// Our own assets are plain palette pictures; decoding them here spares the start-up Qt's image readers and
// their plugins. Anything else (compressed, true-colour, several images) comes back empty, for Qt to read.
// An uncompressed 1-, 4- or 8-bit bitmap file; every pixel opaque.
DecodedPicture DecodeBitmap(const QByteArray& file);
// An icon file of one 1-, 4- or 8-bit image; pixels its mask leaves out are transparent black.
DecodedPicture DecodeIcon(const QByteArray& file);

} // namespace gemrow
