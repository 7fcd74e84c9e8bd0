// The marks that tell the ball colours apart by shape alone: one plain figure per colour, drawn in ink over
// the ball's middle.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <vector>

namespace art {

// Whether the pictures carry the colours' marks.
enum class Marks { Off, On };

// Four outlines and three solid figures: two outlines cross at a few points only, and an outline and a
// solid figure share little, so any two marks differ in many pixels, not only at their corners.
enum class MarkShape {
    Ring,     // a circle's outline
    Square,   // a square's outline, standing on a side
    Diamond,  // a square's outline, standing on a corner
    Triangle, // a triangle's outline, pointing up
    Cross,    // two diagonal strokes
    Bar,      // a flat solid bar across
    Star,     // a solid five-pointed star pointing up
};

// Which pixels a mark covers and how much of each: measured once for a shape and size, then painted in any
// ink. Straight edges along the pixel grid are put on pixel edges, so they stay hard at any ratio; slanted
// and round edges blend in eight steps.
class MarkCover {
public:
    // The mark centred on (cx, cy), reaching about reach pixels from it up, down, left and right.
    MarkCover(int width, int height, MarkShape shape, double cx, double cy, double reach);

    void paint(Canvas& c, Rgb ink) const;

private:
    struct Covered {
        int x, y;
        std::uint8_t share; // of the 64 samples, those inside the mark
    };

    std::vector<Covered> m_covered;
};

} // namespace art
