// The colour table; the order is the colour numbers saved games and the engine use.
#include "BallColours.h"

namespace art {

const std::array<BallColour, kBallColourCount>& BallColours()
{
    static constexpr std::array<BallColour, kBallColourCount> colours = {{
        {"Blue", {0, 0, 255}},
        {"Cyan", {0, 255, 255}},
        {"Red", {255, 0, 0}},
        {"Green", {0, 255, 0}},
        {"Yellow", {255, 255, 0}},
        {"Pink", {255, 0, 255}},
        {"Brown", {128, 64, 0}},
    }};
    return colours;
}

} // namespace art
