// Three balls on a raised board tile, drawn straight in palette indices.
#include "Icon.h"

#include "ByteWriter.h"
#include "Canvas.h"

#include <algorithm>
#include <array>

namespace assets {

namespace {

constexpr int kSize = 32;

enum Colour : std::uint8_t {
    Black, White, Grey, Face,
    Red, DarkRed, LightRed, Green, DarkGreen, LightGreen, Blue, DarkBlue, LightBlue,
    Unused13, Unused14, Unused15,
};

constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0}, {255, 255, 255}, {128, 128, 128}, {192, 192, 255},
    {255, 0, 0}, {150, 0, 0}, {255, 150, 150}, {0, 220, 0}, {0, 120, 0}, {160, 255, 160},
    {0, 0, 255}, {0, 0, 140}, {130, 130, 255}, {}, {}, {},
}};

using Image = std::array<std::array<std::uint8_t, kSize>, kSize>; // [y][x]

void DrawBall(Image& image, double cx, double cy, Colour base, Colour dark, Colour light)
{
    constexpr double r = 6.0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double dd = dx * dx + dy * dy;
            if (dd >= r * r)
                continue;
            std::uint8_t c = base;
            // Light comes from the upper left: a white glint in a pale patch there, a shaded crescent opposite.
            const double gx = dx + 2.0, gy = dy + 2.0;
            const double sx = dx + 1.5, sy = dy + 1.5;
            const double glint = gx * gx + gy * gy;
            if (dd >= (r - 1.0) * (r - 1.0))
                c = Black;
            else if (glint < 1.0)
                c = White;
            else if (glint < 2.3 * 2.3)
                c = light;
            else if (sx * sx + sy * sy >= (r - 0.6) * (r - 0.6))
                c = dark;
            image[y][x] = c;
        }
    }
}

Image Draw()
{
    Image image;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int fromLight = std::min(x, y);
            const int fromDark = std::min(kSize - 1 - x, kSize - 1 - y);
            image[y][x] = (fromLight >= 2 && fromDark >= 2) ? Face : fromLight < fromDark ? White : Grey;
        }
    }
    DrawBall(image, 16.0, 10.0, Red, DarkRed, LightRed);
    DrawBall(image, 9.0, 22.0, Blue, DarkBlue, LightBlue);
    DrawBall(image, 23.0, 22.0, Green, DarkGreen, LightGreen);
    return image;
}

} // namespace

// ICONDIR, one ICONDIRENTRY, then the image: BITMAPINFOHEADER with the height doubled for the two
// masks, the 16-entry palette, the 4-bit colour rows and the 1-bit transparency rows, both bottom-up.
std::vector<std::uint8_t> MakeIcon()
{
    const Image image = Draw();
    constexpr std::uint32_t colourRow = kSize / 2;          // two pixels a byte, already a multiple of four
    constexpr std::uint32_t maskRow = ((kSize + 31) / 32) * 4; // one bit a pixel, rows padded to four bytes
    constexpr std::uint32_t imageBytes = (colourRow + maskRow) * kSize;
    constexpr std::uint32_t headerBytes = 40 + 16 * 4;
    constexpr std::uint32_t imageOffset = 6 + 16;

    ByteWriter out;
    out.u16(0); // reserved
    out.u16(1); // icon
    out.u16(1); // one image
    out.u8(kSize);
    out.u8(kSize);
    out.u8(16); // colours
    out.u8(0);
    out.u16(1); // planes
    out.u16(4); // bits per pixel
    out.u32(headerBytes + imageBytes);
    out.u32(imageOffset);

    out.u32(40);
    out.s32(kSize);
    out.s32(kSize * 2);
    out.u16(1);
    out.u16(4);
    out.u32(0); // BI_RGB
    out.u32(imageBytes);
    out.s32(0);
    out.s32(0);
    out.u32(16);
    out.u32(0);
    for (const Rgb& c : kPalette) {
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        out.u8(0);
    }
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; x += 2)
            out.u8(static_cast<std::uint8_t>(image[y][x] << 4 | image[y][x + 1]));
    for (int y = kSize - 1; y >= 0; --y) // the tile fills the square: nothing is transparent
        for (std::uint32_t i = 0; i < maskRow; ++i)
            out.u8(0);
    return out.bytes();
}

} // namespace assets
