// Pixel surfaces the pictures are drawn on: RGB for the board pictures, RGBA for the icon.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

// Trivial, so whole canvases copy as plain memory; Rgb{} is black.
struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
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
    const std::vector<Rgb>& pixels() const { return m_pixels; } // rows top-down, no padding

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

class RgbaImage {
public:
    RgbaImage(int width, int height, Rgba fill);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgba at(int x, int y) const { return m_pixels[index(x, y)]; }
    void set(int x, int y, Rgba c) { m_pixels[index(x, y)] = c; }
    const std::vector<Rgba>& pixels() const { return m_pixels; } // rows top-down, no padding

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
};

} // namespace art
