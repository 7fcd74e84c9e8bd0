// The icon's design on a 32-pixel square: a tile with a 2-pixel bevel, three balls of radius 6 with a
// black rim, a white glint in a pale patch towards the light and a shaded crescent away from it.
#include "Icon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace art {

namespace {

constexpr int kDesign = 32;

enum Tone { Black, White, Grey, Face, Red, DarkRed, LightRed, Green, DarkGreen, LightGreen, Blue, DarkBlue, LightBlue };

struct Ball {
    double dx, dy; // centre, from the middle of the 32-pixel design
    Tone base, dark, light;
};

constexpr Ball kBalls[] = {
    {0.0, -6.0, Red, DarkRed, LightRed},
    {-7.0, 6.0, Blue, DarkBlue, LightBlue},
    {7.0, 6.0, Green, DarkGreen, LightGreen},
};

// The regions of one ball in device pixels.
struct BallShape {
    double cx, cy;
    double radiusSq, innerSq; // the rim lies between the two
    double glintX, glintY, glintSq;
    double patchX, patchY, patchSq;
    double shadeX, shadeY, shadeSq; // outside this circle lies the crescent
    Tone base, dark, light;
};

// Whole-pixel radius and centres, so each ball is symmetric and the pair below mirror each other; a
// radius half-way between two rounds down, which keeps the balls apart at 24 pixels. Below 32 pixels
// the glint is one pixel, on a pixel's centre, where a circle the design's size would catch none; the
// pale patch keeps the design's place, so it stays on the lit side of the glint.
BallShape Shape(const Ball& ball, int size)
{
    const double scale = size / double(kDesign);
    const double r = std::ceil(6.0 * scale - 0.5);
    const double rim = std::max(1.0, double(std::lround(scale)));
    const double cx = size / 2 + std::lround(ball.dx * scale), cy = size / 2 + std::lround(ball.dy * scale);

    const double patchOffset = 2.0 * scale;
    double glintOffset = patchOffset, glint = 1.0 * scale;
    if (size < kDesign) {
        glintOffset = std::floor(2.0 * scale - 0.5) + 0.5;
        glint = std::max(glint, 0.5);
    }
    const double patch = 2.3 * scale, shade = r - 0.6 * scale;
    return {cx,
            cy,
            r * r,
            (r - rim) * (r - rim),
            cx - glintOffset,
            cy - glintOffset,
            glint * glint,
            cx - patchOffset,
            cy - patchOffset,
            patch * patch,
            cx - 1.5 * scale,
            cy - 1.5 * scale,
            shade * shade,
            ball.base,
            ball.dark,
            ball.light};
}

// The tone at a point, or nothing outside the ball.
std::optional<Tone> ToneAt(const BallShape& b, double px, double py)
{
    const double dx = px - b.cx, dy = py - b.cy;
    const double dd = dx * dx + dy * dy;
    if (dd >= b.radiusSq)
        return std::nullopt;
    if (dd >= b.innerSq)
        return Black;
    const double gx = px - b.glintX, gy = py - b.glintY;
    if (gx * gx + gy * gy < b.glintSq)
        return White;
    const double lx = px - b.patchX, ly = py - b.patchY;
    if (lx * lx + ly * ly < b.patchSq)
        return b.light;
    const double sx = px - b.shadeX, sy = py - b.shadeY;
    if (sx * sx + sy * sy >= b.shadeSq)
        return b.dark;
    return b.base;
}

Rgba Opaque(Rgb c)
{
    return {c.r, c.g, c.b, 255};
}

} // namespace

const std::vector<Rgb>& IconColours()
{
    static const std::vector<Rgb> colours = {
        {0, 0, 0},   {255, 255, 255}, {128, 128, 128}, {192, 192, 255}, {255, 0, 0},  {150, 0, 0},    {255, 150, 150},
        {0, 220, 0}, {0, 120, 0},     {160, 255, 160}, {0, 0, 255},     {0, 0, 140}, {130, 130, 255},
    };
    return colours;
}

RgbaImage DrawIcon(int size)
{
    size = std::clamp(size, 16, 256);
    const double scale = size / double(kDesign);
    const auto& tones = IconColours();

    const int bevel = std::max(1, static_cast<int>(std::lround(2 * scale)));
    RgbaImage image(size, size, Opaque(tones[Face]));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int fromLight = std::min(x, y);
            const int fromDark = std::min(size - 1 - x, size - 1 - y);
            if (fromLight < bevel || fromDark < bevel)
                image.set(x, y, Opaque(tones[fromLight < fromDark ? White : Grey]));
        }
    }

    // Small icons sample each pixel's centre, which keeps them as sharp as the 32-pixel design; larger ones
    // average a grid of samples so the round edges do not show steps.
    const int samples = size > kDesign ? 4 : 1;
    for (const Ball& ball : kBalls) {
        const BallShape shape = Shape(ball, size);
        const double reach = 6.0 * scale + 1.0;
        const int x0 = std::max(0, static_cast<int>(shape.cx - reach));
        const int x1 = std::min(size - 1, static_cast<int>(shape.cx + reach));
        const int y0 = std::max(0, static_cast<int>(shape.cy - reach));
        const int y1 = std::min(size - 1, static_cast<int>(shape.cy + reach));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Rgba under = image.at(x, y);
                int r = 0, g = 0, b = 0, hits = 0;
                for (int sy = 0; sy < samples; ++sy) {
                    for (int sx = 0; sx < samples; ++sx) {
                        const double px = x + (sx + 0.5) / samples, py = y + (sy + 0.5) / samples;
                        const std::optional<Tone> tone = ToneAt(shape, px, py);
                        const Rgba c = tone ? Opaque(tones[*tone]) : under;
                        r += c.r;
                        g += c.g;
                        b += c.b;
                        hits += tone ? 1 : 0;
                    }
                }
                if (hits == 0)
                    continue;
                const int n = samples * samples;
                image.set(x, y, {static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
                                 static_cast<std::uint8_t>((b + n / 2) / n), 255});
            }
        }
    }
    return image;
}

} // namespace art
