// The 31 board and preview pictures: empty tile, path mark, empty preview square, and per colour the
// ball, the landing marker, the preview ball and the selected ball.
#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace assets {

struct BallColour {
    const char* name;
    Rgb rgb;
};

// The seven ball colours, in colour-number order 1 to 7.
const std::vector<BallColour>& BallColours();

struct Picture {
    std::string name; // resource name, also the file's base name
    Canvas canvas;
};

std::vector<Picture> DrawPictures();

} // namespace assets
