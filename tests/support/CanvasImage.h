// The drawing library's pixels as Qt holds them, converted here rather than by the game, to hold against what the
// game shows and what it ships.
#pragma once

#include "art/Canvas.h"

#include <QColor>
#include <QImage>

namespace gemrow::test {

inline QRgb ToQRgb(const art::Rgb& c)
{
    return qRgb(c.r, c.g, c.b);
}

inline QRgb ToQRgba(const art::Rgba& c)
{
    return qRgba(c.r, c.g, c.b, c.a);
}

// A picture as the drawing library drew it, pixel by pixel, to hold against what a grid shows.
inline QImage ToImage(const art::Canvas& canvas)
{
    QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            image.setPixel(x, y, ToQRgb(canvas.at(x, y)));
    return image;
}

} // namespace gemrow::test
