// The colour table; the order is the colour numbers saved games and the engine use.
#include "BallColours.h"

namespace art {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

} // namespace

// The colours that are easiest to mix up carry figures that share fewest pixels, chosen by the colour-vision
// test's measure: green and yellow, red and brown, blue and pink for red-green blindness; cyan and green
// for blue-yellow blindness; blue and brown, red and pink, and cyan, green and yellow by lightness alone.
const std::array<BallColour, kBallColourCount>& BallColours()
{
    static constexpr std::array<BallColour, kBallColourCount> colours = {{
        {"Blue", {0, 0, 255}, MarkShape::Ring, kWhite},
        {"Cyan", {0, 255, 255}, MarkShape::Square, kBlack},
        {"Red", {255, 0, 0}, MarkShape::Diamond, kBlack},
        {"Green", {0, 255, 0}, MarkShape::Cross, kBlack},
        {"Yellow", {255, 255, 0}, MarkShape::Bar, kBlack},
        {"Pink", {255, 0, 255}, MarkShape::Star, kBlack},
        {"Brown", {128, 64, 0}, MarkShape::Triangle, kWhite},
    }};
    return colours;
}

} // namespace art
