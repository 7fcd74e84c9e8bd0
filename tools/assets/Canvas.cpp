// Pixel storage and the 8-bit bitmap writer.
#include "Canvas.h"

#include "ByteWriter.h"

#include <algorithm>
#include <cmath>

namespace assets {

// Holds the colour blend, the canvas's pixel store and fill, and the bitmap encoder that reads a
// finished canvas. Drawing goes through set and encoding through at, which share one row-by-row
// index into the pixel vector. The encoder leaves the canvas unchanged, so it can be called again
// after more drawing.
Rgb Mix(Rgb a, Rgb b, double t)
{
    const auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // The difference is taken as int, so it may be negative when the channel falls: 200 to 100
        // at t = 0.25 gives 175.
        const double v = x + (y - x) * t;
        // Halves round away from zero, so 10 to 20 at 0.25 is 12.5 and becomes 13. The clamp keeps
        // a t outside 0..1 from wrapping round in the byte.
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill)
{
}

// Covers columns x to x + w - 1 and rows y to y + h - 1; a zero or negative size draws nothing.
// The rectangle must lie inside the canvas, since set indexes the pixels directly.
void Canvas::fillRect(int x, int y, int w, int h, Rgb c)
{
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            set(col, row, c);
}

std::optional<std::vector<std::uint8_t>> EncodeBmp8(const Canvas& canvas)
{
    constexpr int kPaletteSize = 256;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(canvas.width()) * canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb c = canvas.at(x, y);
            auto found = std::find(palette.begin(), palette.end(), c);
            if (found == palette.end()) {
                if (palette.size() == kPaletteSize)
                    return std::nullopt;
                palette.push_back(c);
                found = palette.end() - 1;
            }
            indices[static_cast<std::size_t>(y) * canvas.width() + x] =
                static_cast<std::uint8_t>(found - palette.begin());
        }
    }

    const std::uint32_t stride = (static_cast<std::uint32_t>(canvas.width()) + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(canvas.height());
    // The palette is written at full length whatever the colour count, so the pixels start at 1078
    // for every picture.
    const std::uint32_t pixelOffset = 14 + 40 + kPaletteSize * 4;

    ByteWriter out;
    // BITMAPFILEHEADER
    out.tag("BM");
    out.u32(pixelOffset + imageSize);
    out.u16(0);
    out.u16(0);
    out.u32(pixelOffset);
    // BITMAPINFOHEADER
    out.u32(40);
    out.s32(canvas.width());
    out.s32(canvas.height()); // positive: rows stored bottom-up
    out.u16(1);               // planes
    out.u16(8);               // bits per pixel
    out.u32(0);               // BI_RGB
    out.u32(imageSize);
    out.s32(2835); // 72 dpi
    out.s32(2835);
    out.u32(kPaletteSize);
    out.u32(0);
    // RGBQUAD palette, unused entries black
    for (int i = 0; i < kPaletteSize; ++i) {
        const Rgb c = i < static_cast<int>(palette.size()) ? palette[i] : Rgb{};
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        out.u8(0);
    }
    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.width(); ++x)
            out.u8(indices[static_cast<std::size_t>(y) * canvas.width() + x]);
        for (std::uint32_t pad = canvas.width(); pad < stride; ++pad)
            out.u8(0);
    }
    return out.bytes();
}

} // namespace assets
