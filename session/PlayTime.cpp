// Formatting of play times.
#include "PlayTime.h"

#include "Days.h"

#include <cmath>
#include <cstdio>

namespace gemrow {

std::optional<long long> WholeSeconds(double days)
{
    // Beyond this many days the seconds no longer fit a 64-bit count; no real game gets near it.
    constexpr double kLongest = 1e12;
    if (!std::isfinite(days) || days < 0.0 || days > kLongest)
        return std::nullopt;
    // Milliseconds first, so that a value a hair under a whole second is not counted a second short.
    const long long ms = std::llround(std::chrono::duration<double, std::milli>(Days{days}).count());
    return ms / 1000;
}

std::string FormatPlayTime(double days)
{
    const std::optional<long long> whole = WholeSeconds(days);
    if (!whole)
        return "?";
    const long long seconds = *whole;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace gemrow
