// The seven ball colours of the game.
#pragma once

#include "Canvas.h"

#include <array>

namespace art {

struct BallColour {
    const char* name; // as it appears in the picture names: "Blue", "Cyan", ...
    Rgb rgb;
};

constexpr int kBallColourCount = 7;

// In colour-number order 1 to 7.
const std::array<BallColour, kBallColourCount>& BallColours();

} // namespace art
