// The 8-bit bitmap writer.
#include "BmpWriter.h"

#include "ByteWriter.h"

#include <algorithm>

namespace assets {

// Turns a canvas into a complete bitmap file in memory, in two passes. The first walks the pixels
// row by row, gives each new colour the next palette slot and keeps one index byte per pixel. The
// second sends headers, palette and those indices through ByteWriter. Nothing needs patching
// afterwards, because the sizes in the headers follow from the canvas dimensions alone. Too many
// colours end the first pass before any output exists.
std::optional<std::vector<std::uint8_t>> EncodeBmp8(const art::Canvas& canvas)
{
    constexpr int kPaletteSize = 256;
    std::vector<art::Rgb> palette;
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(canvas.width()) * canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const art::Rgb c = canvas.at(x, y);
            auto found = std::find(palette.begin(), palette.end(), c);
            if (found == palette.end()) {
                // Tested before the push, so the palette stops at 256 entries and an index is at
                // most 255, which still fits its byte.
                if (palette.size() == kPaletteSize)
                    return std::nullopt;
                palette.push_back(c);
                // The push may have moved the vector's storage, so the iterator is taken afresh.
                found = palette.end() - 1;
            }
            indices[static_cast<std::size_t>(y) * canvas.width() + x] =
                static_cast<std::uint8_t>(found - palette.begin());
        }
    }

    // Rounds up to a multiple of four: width 5 gives 8, width 8 stays 8.
    const std::uint32_t stride = (static_cast<std::uint32_t>(canvas.width()) + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(canvas.height());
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
        const art::Rgb c = i < static_cast<int>(palette.size()) ? palette[i] : art::Rgb{};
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
