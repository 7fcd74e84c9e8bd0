// Pixel storage and colour blending.
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Rgb Mix(Rgb a, Rgb b, double t)
{
    const auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // The bytes promote to int, so y - x may be negative: 255 towards 0 at t = 0.51 gives
        // 124.95, stored as 125.
        const double v = x + (y - x) * t;
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// The cast comes before the multiplication, so the area is not computed in int.
Canvas::Canvas(int width, int height, Rgb fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill)
{
}

// Nothing is clipped: the rectangle must lie inside the canvas. A zero w or h paints nothing.
void Canvas::fillRect(int x, int y, int w, int h, Rgb c)
{
    for (int row = y; row < y + h; ++row)
        std::fill_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(index(x, row)), w, c);
}

RgbaImage::RgbaImage(int width, int height, Rgba fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill)
{
}

} // namespace art
