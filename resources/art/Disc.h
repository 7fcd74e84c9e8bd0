// Discs with an antialiased edge, optionally outlined and shaded as a ball lit from the upper left.
#pragma once

#include "Canvas.h"

namespace art {

struct Disc {
    double cx, cy;  // centre, in pixels from the canvas's top-left corner
    double radius;  // outer edge, outline included
    double outline; // width of the black rim; 0 for none
    Rgb colour;
    bool shaded;
};

// Edge pixels blend the background, the outline and the ball's own colour in a few fixed steps, which
// keeps each picture well inside a 256-colour palette. The edge stays one pixel wide at any size.
void DrawDisc(Canvas& c, const Disc& d);

} // namespace art
