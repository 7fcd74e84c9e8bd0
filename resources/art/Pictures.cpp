// Tiles and balls in device pixels. The design is laid out on a 40-pixel tile and a 20-pixel preview
// square; widths scale and round to whole pixels so edges stay sharp, round shapes are computed at the
// final size.
#include "Pictures.h"

#include "BallColours.h"
#include "Disc.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr Rgb kFace{192, 192, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kBlack{0, 0, 0};

constexpr int kTile = 40;
constexpr int kPreview = 20;

// A width of the design in device pixels: a line never vanishes.
int Whole(double width, double scale)
{
    return std::max(1, static_cast<int>(std::lround(width * scale)));
}

// A raised tile: the face with a bevel, light on the top and left, dark on the bottom and right, the two
// meeting on the diagonal at the top-right and bottom-left corners.
Canvas Tile(int size)
{
    const int bevel = Whole(2, size / double(kTile));
    Canvas c(size, size, kFace);
    const auto edge = [&](int x, int y) {
        const int fromLight = std::min(x, y);                       // distance to the top or left edge
        const int fromDark = std::min(size - 1 - x, size - 1 - y); // distance to the bottom or right edge
        c.set(x, y, fromLight < fromDark ? kWhite : kGrey);
    };
    for (int y = 0; y < size; ++y) {
        const bool across = y < bevel || y >= size - bevel; // a row wholly in the bevel
        for (int x = 0; x < size; ++x) {
            if (!across && x == bevel)
                x = size - bevel; // skip the face
            edge(x, y);
        }
    }
    return c;
}

// Two bars crossing at their middles, 10 x 2 on the 40-pixel tile. The bars' length and thickness have
// the same parity, so the sign is symmetric even where it cannot sit exactly on the tile's centre.
void DrawPathMark(Canvas& c)
{
    const int size = c.width();
    const double scale = size / double(kTile);
    const int thick = Whole(2, scale);
    int length = static_cast<int>(std::lround(10 * scale));
    if ((length - thick) % 2 != 0)
        length += length < 10 * scale ? 1 : -1;
    const int along = (size - length) / 2, across = (size - thick) / 2;
    c.fillRect(along, across, length, thick, kGrey);
    c.fillRect(across, along, thick, length, kGrey);
}

// A disc centred on a square canvas, its radius nudged so its outermost points fall on pixel edges: a
// disc whose top row is only half covered looks soft.
DiscCover CentredDisc(int size, double radius, double outline, bool shaded)
{
    const double centre = size / 2.0;
    const double onEdge = std::max(1.0, std::round(centre + radius) - centre);
    return DiscCover(size, size, {centre, centre, onEdge, outline, shaded});
}

DiscCover BallCover(int size)
{
    const double scale = size / double(kTile);
    return CentredDisc(size, 13 * scale, Whole(1, scale), true);
}

DiscCover DestCover(int size)
{
    const double scale = size / double(kTile);
    return CentredDisc(size, 3 * scale, Whole(1, scale), false);
}

DiscCover NextBallCover(int size)
{
    return CentredDisc(size, 8 * (size / double(kPreview)), 0.0, true);
}

Canvas Painted(Canvas c, const DiscCover& disc, Rgb colour)
{
    disc.paint(c, colour);
    return c;
}

// A dashed frame just inside the tile's bevel, one pixel wide on the 40-pixel tile: its sides are cut
// into nine equal runs, dash and gap by turns, so every side starts and ends with a dash at a corner.
void DrawSelectionFrame(Canvas& c)
{
    const int size = c.width();
    const double scale = size / double(kTile);
    const int inset = Whole(2, scale), thick = Whole(1, scale);
    const int side = size - 2 * inset;
    constexpr int runs = 9;
    const int far = size - inset - thick; // first row or column of the bottom and right lines
    for (int run = 0; run < runs; run += 2) {
        const int from = inset + static_cast<int>(std::lround(run * side / double(runs)));
        const int to = inset + static_cast<int>(std::lround((run + 1) * side / double(runs)));
        c.fillRect(from, inset, to - from, thick, kBlack);
        c.fillRect(from, far, to - from, thick, kBlack);
        c.fillRect(inset, from, thick, to - from, kBlack);
        c.fillRect(far, from, thick, to - from, kBlack);
    }
}

struct Named {
    PictureKind kind;
    const char* prefix;
};

constexpr Named kColoured[] = {
    {PictureKind::Ball, "Ball"},
    {PictureKind::Dest, "Dest"},
    {PictureKind::NextBall, "Next"},
    {PictureKind::Curr, "Curr"},
};

} // namespace

double SupportedRatio(double ratio)
{
    return std::isnan(ratio) ? 1.0 : std::clamp(ratio, 1.0, 4.0);
}

int TileSize(double ratio)
{
    return static_cast<int>(std::lround(kTile * SupportedRatio(ratio)));
}

int PreviewSize(double ratio)
{
    return static_cast<int>(std::lround(kPreview * SupportedRatio(ratio)));
}

Canvas DrawPicture(PictureKind kind, int colour, double ratio)
{
    const Rgb rgb = BallColours()[std::clamp(colour, 0, kBallColourCount - 1)].rgb;
    const int tile = TileSize(ratio), preview = PreviewSize(ratio);
    switch (kind) {
    case PictureKind::Cell:
        return Tile(tile);
    case PictureKind::Path: {
        Canvas c = Tile(tile);
        DrawPathMark(c);
        return c;
    }
    case PictureKind::Next:
        return Canvas(preview, preview, kFace);
    case PictureKind::Ball:
        return Painted(Tile(tile), BallCover(tile), rgb);
    case PictureKind::Dest:
        return Painted(Tile(tile), DestCover(tile), rgb);
    case PictureKind::NextBall:
        return Painted(Canvas(preview, preview, kFace), NextBallCover(preview), rgb);
    case PictureKind::Curr: {
        Canvas c = Painted(Tile(tile), BallCover(tile), rgb);
        DrawSelectionFrame(c);
        return c;
    }
    }
    return Tile(tile); // a kind cast from an out-of-range number
}

std::optional<Canvas> DrawPicture(std::string_view name, double ratio)
{
    if (name == "Cell")
        return DrawPicture(PictureKind::Cell, 0, ratio);
    if (name == "Path")
        return DrawPicture(PictureKind::Path, 0, ratio);
    if (name == "Next")
        return DrawPicture(PictureKind::Next, 0, ratio);
    for (const Named& named : kColoured) {
        if (!name.starts_with(named.prefix))
            continue;
        const std::string_view colourName = name.substr(std::string_view(named.prefix).size());
        for (int colour = 0; colour < kBallColourCount; ++colour)
            if (colourName == BallColours()[colour].name)
                return DrawPicture(named.kind, colour, ratio);
    }
    return std::nullopt;
}

std::vector<Picture> DrawPictures(double ratio)
{
    // The seven colours share the tile and the discs' coverage and shading; only painting is per colour.
    const int size = TileSize(ratio), preview = PreviewSize(ratio);
    const Canvas tile = Tile(size), square(preview, preview, kFace);
    const DiscCover ball = BallCover(size), dest = DestCover(size), nextBall = NextBallCover(preview);

    std::vector<Picture> pictures;
    pictures.reserve(3 + 4 * kBallColourCount);
    pictures.push_back({"Cell", tile});
    pictures.push_back({"Path", tile});
    DrawPathMark(pictures.back().canvas);
    pictures.push_back({"Next", square});
    for (const BallColour& colour : BallColours()) {
        const std::string name = colour.name;
        pictures.push_back({"Ball" + name, Painted(tile, ball, colour.rgb)});
        Canvas selected = pictures.back().canvas;
        DrawSelectionFrame(selected);
        pictures.push_back({"Dest" + name, Painted(tile, dest, colour.rgb)});
        pictures.push_back({"Next" + name, Painted(square, nextBall, colour.rgb)});
        pictures.push_back({"Curr" + name, std::move(selected)});
    }
    return pictures;
}

} // namespace art
