// The seven ball colours of the game, each with the mark that names it without colour.
#pragma once

#include "Canvas.h"
#include "Marks.h"

#include <array>

namespace art {

struct BallColour {
    const char* name; // as it appears in the picture names: "Blue", "Cyan", ...
    Rgb rgb;
    MarkShape mark;
    Rgb ink; // black on the light balls, white on the dark ones
};

constexpr int kBallColourCount = 7;

// In colour-number order 1 to 7.
const std::array<BallColour, kBallColourCount>& BallColours();

} // namespace art
