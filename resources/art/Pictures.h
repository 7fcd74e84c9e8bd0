// The 31 board and preview pictures, drawn natively for a device pixel ratio: empty tile, path mark, empty
// preview square, and per ball colour the ball, the landing marker, the preview ball and the selected ball.
#pragma once

#include "Canvas.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

enum class PictureKind {
    Cell,     // "Cell": the empty raised tile
    Path,     // "Path": the tile with the plus sign marking a ball's way
    Next,     // "Next": the empty preview square
    Ball,     // "Ball<Colour>"
    Dest,     // "Dest<Colour>": the small disc where a ball is about to land
    NextBall, // "Next<Colour>": the ball in the preview strip
    Curr,     // "Curr<Colour>": the selected ball, in a dashed frame
};

// Ratios are meant from 1 to 4; others draw as the nearest of the two (a ratio that is not a number as 1).
double SupportedRatio(double ratio);
// Side of a board tile and of a preview square in device pixels: 40 and 20 at ratio 1.
int TileSize(double ratio);
int PreviewSize(double ratio);

// colour indexes BallColours() (0 to 6, others clamped); Cell, Path and Next ignore it.
Canvas DrawPicture(PictureKind kind, int colour, double ratio);
// By resource name, e.g. "BallBlue"; nothing for a name that is not one of the 31.
std::optional<Canvas> DrawPicture(std::string_view name, double ratio);

struct Picture {
    std::string name; // resource name, also the file's base name
    Canvas canvas;
};

// All 31: "Cell", "Path", "Next", then per colour "Ball", "Dest", "Next" and "Curr" with its name.
std::vector<Picture> DrawPictures(double ratio);

} // namespace art
