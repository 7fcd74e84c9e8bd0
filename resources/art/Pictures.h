// The 31 board and preview pictures, drawn natively for a device pixel ratio: empty tile, path mark, empty
// preview square, and per ball colour the ball, the landing marker, the preview ball and the selected ball;
// with or without the colours' marks. Also the one table of their names.
#pragma once

#include "Canvas.h"
#include "Marks.h"

#include <array>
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

inline constexpr int kPictureCount = 31;

// The plain face of every tile and preview square.
inline constexpr Rgb kFace{192, 192, 255};

struct PictureName {
    std::string name; // resource name, also the bitmap file's base name
    PictureKind kind;
    int colour; // 0 to 6 for the kinds with a colour, 0 for the others
};

// All 31 in the order the game loads them: "Cell", "Path", "Next", then per colour "Ball", "Dest", "Next"
// and "Curr" with its name.
const std::array<PictureName, kPictureCount>& PictureNames();
// Where a picture stands in that table; colour as in DrawPicture.
int PictureIndex(PictureKind kind, int colour);

// Ratios are meant from 1 to 8 (the game's 300 % on a desktop of ratio 2.5 is 7.5); others draw as the nearest
// of the two (a ratio that is not a number as 1).
double SupportedRatio(double ratio);
// Side of a board tile and of a preview square in logical pixels, which the pictures are designed at.
inline constexpr int kTile = 40;
inline constexpr int kPreview = 20;
// The same sides in device pixels: kTile and kPreview at ratio 1.
int TileSize(double ratio);
int PreviewSize(double ratio);

// colour indexes BallColours() (0 to 6, others clamped); Cell, Path and Next ignore it and look the same
// with marks on. With marks on, the ball, the selected ball and the preview ball carry their colour's mark,
// and the landing marker grows to carry it too.
Canvas DrawPicture(PictureKind kind, int colour, double ratio, Marks marks = Marks::Off);
// By resource name, e.g. "BallBlue"; nothing for a name that is not one of the 31.
std::optional<Canvas> DrawPicture(std::string_view name, double ratio, Marks marks = Marks::Off);

struct Picture {
    std::string name; // resource name, also the file's base name
    Canvas canvas;
};

// All 31, in the order of PictureNames().
std::vector<Picture> DrawPictures(double ratio, Marks marks = Marks::Off);

} // namespace art
