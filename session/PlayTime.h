// Play times as the player reads them.
#pragma once

#include <optional>
#include <string>

namespace gemrow {

// The whole seconds a play time of this many days shows as; none for a time that is not a finite, non-negative
// number (or one too long to count).
std::optional<long long> WholeSeconds(double days);

// "H:mm:ss" with hours unpadded; a day or more shows its total hours ("24:00:03").
// A time that is not a finite, non-negative number shows as "?".
std::string FormatPlayTime(double days);

} // namespace gemrow
