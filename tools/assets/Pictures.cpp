// Pixel art of the tiles and balls. Tiles are 40 x 40, preview squares 20 x 20.
#include "Pictures.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

constexpr Rgb kFace{192, 192, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kBlack{0, 0, 0};

constexpr int kTile = 40;
constexpr int kPreview = 20;

// A raised tile: the face with a 2-pixel bevel, light on the top and left, dark on the bottom and
// right, the two meeting on the diagonal at the top-right and bottom-left corners.
Canvas Tile()
{
    Canvas c(kTile, kTile, kFace);
    constexpr int bevel = 2;
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const int fromLight = std::min(x, y);                       // distance to the top or left edge
            const int fromDark = std::min(kTile - 1 - x, kTile - 1 - y); // distance to the bottom or right edge
            if (fromLight >= bevel && fromDark >= bevel)
                continue;
            c.set(x, y, fromLight < fromDark ? kWhite : kGrey);
        }
    }
    return c;
}

// Brightness step of a point on a sphere lit from the upper left: 0 where the surface faces the viewer
// (so a ball's centre keeps its pure colour), negative into the shadow, positive into the highlight.
// (u, v) is the point in units of the radius.
int ShadeLevel(double u, double v)
{
    double rr = u * u + v * v;
    if (rr > 1.0) {
        const double scale = 1.0 / std::sqrt(rr);
        u *= scale;
        v *= scale;
        rr = 1.0;
    }
    const double z = std::sqrt(1.0 - rr);

    const double lightLen = std::sqrt(0.42 * 0.42 + 0.52 * 0.52 + 0.74 * 0.74);
    const double lx = -0.42 / lightLen, ly = -0.52 / lightLen, lz = 0.74 / lightLen;
    const double halfLen = std::sqrt(lx * lx + ly * ly + (lz + 1.0) * (lz + 1.0));
    const double hx = lx / halfLen, hy = ly / halfLen, hz = (lz + 1.0) / halfLen;

    constexpr double ambient = 0.3;
    const double diffuse = std::max(0.0, u * lx + v * ly + z * lz);
    const double brightness = (ambient + (1.0 - ambient) * diffuse) / (ambient + (1.0 - ambient) * lz);

    double specular = std::max(0.0, u * hx + v * hy + z * hz);
    for (int i = 0; i < 5; ++i) // to the 32nd power: a small, sharp highlight
        specular *= specular;

    const long level = std::lround((brightness - 1.0) * 10.0 + specular * 8.0);
    return static_cast<int>(std::clamp(level, -6L, 8L));
}

Rgb Shade(Rgb base, int level)
{
    if (level < 0)
        return Mix(base, kBlack, -level * 0.085);
    return Mix(base, kWhite, level * 0.1);
}

struct Disc {
    double cx, cy;
    double radius;  // outer edge, outline included
    double outline; // width of the black rim; 0 for none
    Rgb colour;
    bool shaded;
};

// Paints a disc with an antialiased edge. Edge pixels blend the background, the outline and the
// ball's own colour in a few fixed steps, which keeps each picture well inside a 256-colour palette.
void DrawDisc(Canvas& c, const Disc& d)
{
    constexpr int sub = 8; // sub-samples per pixel side
    const double inner = d.radius - d.outline;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            int in = 0, ring = 0;
            for (int sy = 0; sy < sub; ++sy) {
                for (int sx = 0; sx < sub; ++sx) {
                    const double px = x + (sx + 0.5) / sub - d.cx;
                    const double py = y + (sy + 0.5) / sub - d.cy;
                    const double rr = px * px + py * py;
                    if (rr < inner * inner)
                        ++in;
                    else if (rr < d.radius * d.radius)
                        ++ring;
                }
            }
            constexpr int all = sub * sub;
            if (in + ring == 0)
                continue;
            const double u = (x + 0.5 - d.cx) / inner;
            const double v = (y + 0.5 - d.cy) / inner;
            const Rgb body = d.shaded ? Shade(d.colour, ShadeLevel(u, v)) : d.colour;
            if (in == all) {
                c.set(x, y, body);
                continue;
            }
            const Rgb back = c.at(x, y);
            if (d.outline <= 0.0) {
                c.set(x, y, Mix(back, body, std::round(in * 8.0 / all) / 8.0));
                continue;
            }
            const double shareIn = std::round(in * 4.0 / all) / 4.0;
            const double shareOut = std::min(1.0 - shareIn, std::round((all - in - ring) * 8.0 / all) / 8.0);
            const auto channel = [&](std::uint8_t b, std::uint8_t f) {
                return static_cast<std::uint8_t>(std::lround(b * shareOut + f * shareIn)); // the rest is black
            };
            c.set(x, y, {channel(back.r, body.r), channel(back.g, body.g), channel(back.b, body.b)});
        }
    }
}

Canvas Path()
{
    Canvas c = Tile();
    // Two 10 x 2 bars crossing at the centre.
    c.fillRect(15, 19, 10, 2, kGrey);
    c.fillRect(19, 15, 2, 10, kGrey);
    return c;
}

Canvas Ball(Rgb colour)
{
    Canvas c = Tile();
    DrawDisc(c, {20.0, 20.0, 13.0, 1.0, colour, true});
    return c;
}

Canvas Dest(Rgb colour)
{
    Canvas c = Tile();
    DrawDisc(c, {20.0, 20.0, 3.0, 1.0, colour, false});
    return c;
}

Canvas NextBall(Rgb colour)
{
    Canvas c(kPreview, kPreview, kFace);
    DrawDisc(c, {10.0, 10.0, 8.0, 0.0, colour, true});
    return c;
}

// The ball with a dashed frame one pixel wide, two pixels inside the tile's edge: dashes and gaps of
// four pixels, each side starting with a dash at its corner (the 36-pixel side ends on a dash too).
Canvas Curr(Rgb colour)
{
    Canvas c = Ball(colour);
    constexpr int first = 2, last = kTile - 1 - 2;
    for (int p = first; p <= last; ++p) {
        if (((p - first) / 4) % 2 != 0)
            continue;
        c.set(p, first, kBlack);
        c.set(p, last, kBlack);
        c.set(first, p, kBlack);
        c.set(last, p, kBlack);
    }
    return c;
}

} // namespace

const std::vector<BallColour>& BallColours()
{
    static const std::vector<BallColour> colours = {
        {"Blue", {0, 0, 255}},   {"Cyan", {0, 255, 255}},  {"Red", {255, 0, 0}},     {"Green", {0, 255, 0}},
        {"Yellow", {255, 255, 0}}, {"Pink", {255, 0, 255}}, {"Brown", {128, 64, 0}},
    };
    return colours;
}

std::vector<Picture> DrawPictures()
{
    std::vector<Picture> pictures;
    pictures.push_back({"Cell", Tile()});
    pictures.push_back({"Path", Path()});
    pictures.push_back({"Next", Canvas(kPreview, kPreview, kFace)});
    for (const BallColour& colour : BallColours()) {
        const std::string name = colour.name;
        pictures.push_back({"Ball" + name, Ball(colour.rgb)});
        pictures.push_back({"Dest" + name, Dest(colour.rgb)});
        pictures.push_back({"Next" + name, NextBall(colour.rgb)});
        pictures.push_back({"Curr" + name, Curr(colour.rgb)});
    }
    return pictures;
}

} // namespace assets
