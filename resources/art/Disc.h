// Discs with an antialiased edge, optionally outlined and shaded as a ball lit from the upper left.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <vector>

namespace art {

struct DiscShape {
    double cx, cy;  // centre, in pixels from the canvas's top-left corner
    double radius;  // outer edge, outline included
    double outline; // width of the black rim; 0 for none
    bool shaded;
};

// Which pixels a disc covers, how much of each, and the shading step of each: measured once, then
// painted in any colour, as the seven balls of one size share all of it but the colour.
// Edge pixels blend the background, the outline and the ball's own colour in a few fixed steps, which
// keeps each picture well inside a 256-colour palette. The edge stays one pixel wide at any size.
class DiscCover {
public:
    DiscCover(int width, int height, const DiscShape& shape);

    void paint(Canvas& c, Rgb colour) const;

private:
    struct Covered {
        int x, y;
        std::uint8_t in, ring; // of the 64 samples, those inside the body and those on the rim
        std::int8_t level;     // shading step of the pixel's centre
    };

    std::vector<Covered> m_covered;
    bool m_shaded;
    bool m_outlined;
};

} // namespace art
