// ICONDIR, one ICONDIRENTRY, then the image: BITMAPINFOHEADER with the height doubled for the two masks,
// the 16-entry palette, the 4-bit colour rows and the 1-bit transparency rows, both bottom-up.
#include "IcoWriter.h"

#include "ByteWriter.h"

#include <algorithm>
#include <array>

namespace assets {

std::optional<std::vector<std::uint8_t>> EncodeIco4(const art::RgbaImage& image, const std::vector<art::Rgb>& colours)
{
    const int size = image.width();
    if (size != image.height() || size < 2 || size > 255 || size % 2 != 0)
        return std::nullopt;
    std::array<art::Rgb, 16> palette{};
    std::copy_n(colours.begin(), std::min<std::size_t>(colours.size(), palette.size()), palette.begin());

    std::vector<std::uint8_t> index(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const art::Rgba c = image.at(x, y);
            const art::Rgb rgb{c.r, c.g, c.b};
            const auto found = std::find(palette.begin(), palette.end(), rgb);
            if (found == palette.end() || c.a != 255)
                return std::nullopt;
            index[static_cast<std::size_t>(y) * size + x] = static_cast<std::uint8_t>(found - palette.begin());
        }
    }

    const std::uint32_t colourRow = ((static_cast<std::uint32_t>(size) + 7) / 8) * 4; // two pixels a byte, to four bytes
    const std::uint32_t maskRow = ((static_cast<std::uint32_t>(size) + 31) / 32) * 4; // one bit a pixel, to four bytes
    const std::uint32_t imageBytes = (colourRow + maskRow) * size;
    const std::uint32_t headerBytes = 40 + 16 * 4;
    const std::uint32_t imageOffset = 6 + 16;

    ByteWriter out;
    out.u16(0); // reserved
    out.u16(1); // icon
    out.u16(1); // one image
    out.u8(static_cast<std::uint8_t>(size));
    out.u8(static_cast<std::uint8_t>(size));
    out.u8(16); // colours
    out.u8(0);
    out.u16(1); // planes
    out.u16(4); // bits per pixel
    out.u32(headerBytes + imageBytes);
    out.u32(imageOffset);

    out.u32(40);
    out.s32(size);
    out.s32(size * 2);
    out.u16(1);
    out.u16(4);
    out.u32(0); // BI_RGB
    out.u32(imageBytes);
    out.s32(0);
    out.s32(0);
    out.u32(16);
    out.u32(0);
    for (const art::Rgb& c : palette) {
        out.u8(c.b);
        out.u8(c.g);
        out.u8(c.r);
        out.u8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        const std::uint8_t* row = &index[static_cast<std::size_t>(y) * size];
        for (int x = 0; x < size; x += 2)
            out.u8(static_cast<std::uint8_t>(row[x] << 4 | row[x + 1]));
        for (std::uint32_t pad = size / 2; pad < colourRow; ++pad)
            out.u8(0);
    }
    for (int y = size - 1; y >= 0; --y) // every pixel is opaque: the mask is clear
        for (std::uint32_t i = 0; i < maskRow; ++i)
            out.u8(0);
    return out.bytes();
}

} // namespace assets
