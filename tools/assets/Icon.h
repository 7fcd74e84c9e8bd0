// The application icon: one 32 x 32 image of 16 colours in a Windows icon file.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

std::vector<std::uint8_t> MakeIcon();

} // namespace assets
