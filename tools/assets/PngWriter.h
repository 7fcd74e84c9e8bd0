// RGBA pictures as PNG files, for the desktop's icon theme.
#pragma once

#include "art/Canvas.h"

#include <cstdint>
#include <vector>

namespace assets {

// 8-bit RGBA, not interlaced, one IDAT chunk and no ancillary chunks (no time stamp), so the same image
// always gives the same bytes.
std::vector<std::uint8_t> EncodePng(const art::RgbaImage& image);

} // namespace assets
