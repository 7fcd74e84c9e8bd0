// The program icon as a Windows icon file: one 16-colour image.
#pragma once

#include "art/Canvas.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace assets {

// The image's pixels must all be among the first 16 of colours, which become the palette in that order
// (missing entries black); nothing when a pixel is not, or the image is not square or over 255 pixels.
std::optional<std::vector<std::uint8_t>> EncodeIco4(const art::RgbaImage& image, const std::vector<art::Rgb>& colours);

} // namespace assets
