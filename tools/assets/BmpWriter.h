// Board pictures as 8-bit palettised Windows bitmaps.
#pragma once

#include "art/Canvas.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace assets {

// BITMAPFILEHEADER + BITMAPINFOHEADER (BI_RGB, 8 bpp), a full 256-entry palette, bottom-up rows padded
// to four bytes. The palette lists the colours in the order they first appear from the top-left, so the
// same picture always gives the same bytes; nothing when the picture holds more than 256 colours.
std::optional<std::vector<std::uint8_t>> EncodeBmp8(const art::Canvas& canvas);

} // namespace assets
