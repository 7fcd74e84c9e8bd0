// Play times as the player reads them.
#pragma once

#include <string>

namespace gemrow {

// "H:mm:ss" with hours unpadded; a day or more shows its total hours ("24:00:03").
// A time that is not a finite, non-negative number shows as "?".
std::string FormatPlayTime(double days);

} // namespace gemrow
