// Tiles and balls in device pixels. The design is laid out on a 40-pixel tile and a 20-pixel preview
// square; widths scale and round to whole pixels so edges stay sharp, round shapes are computed at the
// final size.
#include "Pictures.h"

#include "BallColours.h"
#include "Disc.h"
#include "Marks.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kBlack{0, 0, 0};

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

// The landing marker: a small dot, or with marks on a disc just large enough for its mark to be read at 1x.
DiscCover DestCover(int size, Marks marks)
{
    const double scale = size / double(kTile);
    return CentredDisc(size, (marks == Marks::On ? 7 : 3) * scale, Whole(1, scale), false);
}

DiscCover NextBallCover(int size)
{
    return CentredDisc(size, 8 * (size / double(kPreview)), 0.0, true);
}

// A mark centred on a square canvas: about half the ball's diameter across, on the ball and the preview
// ball; on the landing marker as large as on the preview ball.
MarkCover CentredMark(int size, MarkShape shape, double reach)
{
    return MarkCover(size, size, shape, size / 2.0, size / 2.0, reach);
}

MarkCover BallMark(int size, MarkShape shape)
{
    return CentredMark(size, shape, 7 * (size / double(kTile)));
}

MarkCover DestMark(int size, MarkShape shape)
{
    return CentredMark(size, shape, 4.5 * (size / double(kTile)));
}

MarkCover NextBallMark(int size, MarkShape shape)
{
    return CentredMark(size, shape, 4.5 * (size / double(kPreview)));
}

// The mark a picture carries: none with marks off, and none on the tiles and the empty square.
std::optional<MarkCover> MarkOf(PictureKind kind, MarkShape shape, int tile, int preview, Marks marks)
{
    if (marks == Marks::Off)
        return std::nullopt;
    switch (kind) {
    case PictureKind::Ball:
    case PictureKind::Curr:
        return BallMark(tile, shape);
    case PictureKind::Dest:
        return DestMark(tile, shape);
    case PictureKind::NextBall:
        return NextBallMark(preview, shape);
    default:
        return std::nullopt;
    }
}

Canvas Painted(Canvas c, const DiscCover& disc, const std::optional<MarkCover>& mark, const BallColour& colour)
{
    disc.paint(c, colour.rgb);
    if (mark)
        mark->paint(c, colour.ink);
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

constexpr struct {
    PictureKind kind;
    const char* prefix;
} kColoured[] = {
    {PictureKind::Ball, "Ball"},
    {PictureKind::Dest, "Dest"},
    {PictureKind::NextBall, "Next"},
    {PictureKind::Curr, "Curr"},
};
constexpr int kPlain = 3; // Cell, Path and Next come first

} // namespace

double SupportedRatio(double ratio)
{
    return std::isnan(ratio) ? 1.0 : std::clamp(ratio, 1.0, 8.0);
}

int TileSize(double ratio)
{
    return static_cast<int>(std::lround(kTile * SupportedRatio(ratio)));
}

int PreviewSize(double ratio)
{
    return static_cast<int>(std::lround(kPreview * SupportedRatio(ratio)));
}

const std::array<PictureName, kPictureCount>& PictureNames()
{
    static const std::array<PictureName, kPictureCount> names = [] {
        std::array<PictureName, kPictureCount> table;
        table[0] = {"Cell", PictureKind::Cell, 0};
        table[1] = {"Path", PictureKind::Path, 0};
        table[2] = {"Next", PictureKind::Next, 0};
        int at = kPlain;
        for (int colour = 0; colour < kBallColourCount; ++colour)
            for (const auto& coloured : kColoured)
                table[at++] = {std::string(coloured.prefix) + BallColours()[colour].name, coloured.kind, colour};
        return table;
    }();
    return names;
}

int PictureIndex(PictureKind kind, int colour)
{
    switch (kind) {
    case PictureKind::Cell:
        return 0;
    case PictureKind::Path:
        return 1;
    case PictureKind::Next:
        return 2;
    default:
        break;
    }
    int group = 0;
    while (group < static_cast<int>(std::size(kColoured)) - 1 && kColoured[group].kind != kind)
        ++group;
    return kPlain + std::clamp(colour, 0, kBallColourCount - 1) * static_cast<int>(std::size(kColoured)) + group;
}

Canvas DrawPicture(PictureKind kind, int colour, double ratio, Marks marks)
{
    const BallColour& ball = BallColours()[std::clamp(colour, 0, kBallColourCount - 1)];
    const int tile = TileSize(ratio), preview = PreviewSize(ratio);
    const std::optional<MarkCover> mark = MarkOf(kind, ball.mark, tile, preview, marks);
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
    case PictureKind::Curr: {
        Canvas c = Painted(Tile(tile), BallCover(tile), mark, ball);
        if (kind == PictureKind::Curr)
            DrawSelectionFrame(c);
        return c;
    }
    case PictureKind::Dest:
        return Painted(Tile(tile), DestCover(tile, marks), mark, ball);
    case PictureKind::NextBall:
        return Painted(Canvas(preview, preview, kFace), NextBallCover(preview), mark, ball);
    }
    return Tile(tile); // a kind cast from an out-of-range number
}

std::optional<Canvas> DrawPicture(std::string_view name, double ratio, Marks marks)
{
    for (const PictureName& picture : PictureNames())
        if (picture.name == name)
            return DrawPicture(picture.kind, picture.colour, ratio, marks);
    return std::nullopt;
}

std::vector<Picture> DrawPictures(double ratio, Marks marks)
{
    // The seven colours share the tile and the discs' coverage and shading; only painting is per colour.
    const int size = TileSize(ratio), preview = PreviewSize(ratio);
    const Canvas tile = Tile(size), square(preview, preview, kFace);
    const DiscCover ball = BallCover(size), dest = DestCover(size, marks), nextBall = NextBallCover(preview);

    std::vector<Picture> pictures;
    pictures.reserve(kPictureCount);
    for (const PictureName& picture : PictureNames()) {
        const BallColour& colour = BallColours()[picture.colour];
        // The selected ball copies its ball, mark and all.
        const std::optional<MarkCover> mark =
            picture.kind == PictureKind::Curr ? std::nullopt : MarkOf(picture.kind, colour.mark, size, preview, marks);
        switch (picture.kind) {
        case PictureKind::Cell:
            pictures.push_back({picture.name, tile});
            break;
        case PictureKind::Path:
            pictures.push_back({picture.name, tile});
            DrawPathMark(pictures.back().canvas);
            break;
        case PictureKind::Next:
            pictures.push_back({picture.name, square});
            break;
        case PictureKind::Ball:
            pictures.push_back({picture.name, Painted(tile, ball, mark, colour)});
            break;
        case PictureKind::Dest:
            pictures.push_back({picture.name, Painted(tile, dest, mark, colour)});
            break;
        case PictureKind::NextBall:
            pictures.push_back({picture.name, Painted(square, nextBall, mark, colour)});
            break;
        case PictureKind::Curr: {
            // The ball of the same colour, with its mark, is already drawn.
            Canvas selected = pictures[PictureIndex(PictureKind::Ball, picture.colour)].canvas;
            DrawSelectionFrame(selected);
            pictures.push_back({picture.name, std::move(selected)});
            break;
        }
        }
    }
    return pictures;
}

} // namespace art
