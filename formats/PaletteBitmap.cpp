// Uncompressed 1-, 4- and 8-bit palette bitmaps checked and decoded field by field.
#include "PaletteBitmap.h"

#include "RecordFields.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace gemrow {

namespace {

// BITMAPFILEHEADER, then BITMAPINFOHEADER.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kPixelsOffsetAt = 10;
constexpr std::size_t kInfoHeaderSize = 40;
// Field offsets count from the start of the file, so the width is at 14 + 4 = 18.
constexpr std::size_t kInfoAt = kFileHeaderSize;
constexpr std::size_t kWidthAt = kInfoAt + 4;
constexpr std::size_t kHeightAt = kInfoAt + 8;
constexpr std::size_t kPlanesAt = kInfoAt + 12;
constexpr std::size_t kBitsAt = kInfoAt + 14;
constexpr std::size_t kCompressionAt = kInfoAt + 16;
constexpr std::size_t kColoursUsedAt = kInfoAt + 32;
// Bounds the result to 4096 * 4096 pixels, whatever the header claims.
constexpr int kMaxSide = 4096;

// Rows are padded to whole 4-byte units: 10 pixels of 4 bits are 40 bits, (40 + 31) / 32 = 2
// units, 8 bytes.
std::size_t RowBytes(int width, int bitsPerPixel)
{
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

} // namespace

DecodedPicture DecodeBitmap(const QByteArray& bytes)
{
    const std::string_view file(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::size_t size = file.size();
    // The size is tested first, so both headers can be read below without further checks.
    if (size < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return {};
    const FieldReader r(file);
    if (r.U32(kInfoAt) < kInfoHeaderSize)
        return {};
    const auto width = static_cast<std::int32_t>(r.U32(kWidthAt));
    const auto storedHeight = static_cast<std::int32_t>(r.U32(kHeightAt));
    const int bits = r.U16(kBitsAt);
    std::uint32_t colours = r.U32(kColoursUsedAt);
    // A negative height stores the rows top-down.
    const bool bottomUp = storedHeight > 0;
    // Widened before the sign is turned, since the negative of the lowest 32-bit value does not
    // fit in 32 bits.
    const std::int64_t height = bottomUp ? std::int64_t{storedHeight} : -std::int64_t{storedHeight};
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide || r.U16(kPlanesAt) != 1
        || r.U32(kCompressionAt) != 0 || (bits != 1 && bits != 4 && bits != 8))
        return {};
    if (colours == 0)
        colours = 1u << bits;
    // Also keeps the filling of the 256-entry palette below within its array.
    if (colours > (1u << bits))
        return {};
    const std::size_t paletteAt = kInfoAt + r.U32(kInfoAt);
    const std::size_t pixelsAt = r.U32(kPixelsOffsetAt);
    const std::size_t rowBytes = RowBytes(width, bits);
    const std::size_t rows = static_cast<std::size_t>(height);
    // Each offset is compared with size before it is subtracted, as an unsigned difference would
    // otherwise wrap round to a huge number.
    if (paletteAt > size || size - paletteAt < 4 * std::size_t{colours} || pixelsAt < paletteAt + 4 * colours
        || pixelsAt > size || size - pixelsAt < rowBytes * rows)
        return {};

    // An index past the stored palette reads as opaque black, as Qt's reader has it.
    quint32 palette[256];
    std::fill(std::begin(palette), std::end(palette), 0xFF000000u);
    // The entry's fourth byte is dropped and full alpha put in its place.
    for (std::uint32_t i = 0; i < colours; ++i)
        palette[i] = 0xFF000000u | (r.U32(paletteAt + 4 * i) & 0x00FFFFFFu);

    DecodedPicture picture;
    picture.width = width;
    picture.height = static_cast<int>(height);
    picture.pixels.resize(static_cast<qsizetype>(width) * picture.height);
    const int mask = (1 << bits) - 1;
    for (std::size_t y = 0; y < rows; ++y) {
        // The picture's rows run from the top: of 3 rows stored bottom-up, row 0 is read from
        // stored row 2.
        const std::size_t row = pixelsAt + rowBytes * (bottomUp ? rows - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
            // The leftmost pixel has the highest bits of its byte. At 4 bits, x = 3 starts at bit
            // 12: byte 1, shift 8 - 4 - 4 = 0, the low half.
            const int shift = 8 - bits - static_cast<int>(bit % 8);
            const int index = (r.U8(row + bit / 8) >> shift) & mask;
            picture.pixels[static_cast<qsizetype>(y) * width + x] = palette[index];
        }
    }
    return picture;
}

} // namespace gemrow
