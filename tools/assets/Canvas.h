// An RGB drawing surface and its encoding as an 8-bit palettised Windows bitmap.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace assets {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Straight blend of two colours; t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);

class Canvas {
public:
    Canvas(int width, int height, Rgb fill);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb at(int x, int y) const { return m_pixels[index(x, y)]; }
    void set(int x, int y, Rgb c) { m_pixels[index(x, y)] = c; }
    void fillRect(int x, int y, int w, int h, Rgb c);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

// BITMAPFILEHEADER + BITMAPINFOHEADER (BI_RGB, 8 bpp), a full 256-entry palette, bottom-up rows padded
// to four bytes. The palette lists the colours in the order they first appear from the top-left, so the
// same picture always gives the same bytes; nothing when the picture holds more than 256 colours.
std::optional<std::vector<std::uint8_t>> EncodeBmp8(const Canvas& canvas);

} // namespace assets
