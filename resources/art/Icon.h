// The program icon: three shaded balls on a raised board tile, drawn natively at any size.
#pragma once

#include "Canvas.h"

#include <vector>

namespace art {

// Sides from 16 to 256 pixels (others draw as the nearest of the two). Up to 32 pixels the icon is
// crisp pixel art in the colours of IconColours(); larger sizes smooth the balls' round edges.
RgbaImage DrawIcon(int size);

// Every colour the icon is drawn in: black, white, grey, the tile face, then for the red, green and blue
// balls the base, dark and light tones. The 16-colour icon file lists them in this order.
const std::vector<Rgb>& IconColours();

} // namespace art
