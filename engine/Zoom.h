// The zoom steps the whole game is drawn at, in percent of its own size, and how a stored number becomes one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

namespace gemrow {

inline constexpr std::array<std::int32_t, 7> kZoomSteps = {100, 125, 150, 175, 200, 250, 300};
inline constexpr std::int32_t kDefaultZoom = kZoomSteps.front();

// The step at or below a stored number; a number below the first step or above the last gives the default.
constexpr std::int32_t ZoomStepFor(std::int32_t stored)
{
    if (stored < kZoomSteps.front() || stored > kZoomSteps.back())
        return kDefaultZoom;
    return *std::prev(std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), stored));
}

// The step after or before a step, among those that pass fits(step); none at either end.
template <class Fits>
constexpr std::optional<std::int32_t> NextZoomStep(std::int32_t step, int direction, Fits fits)
{
    std::optional<std::int32_t> found;
    for (const std::int32_t candidate : kZoomSteps) {
        if (!fits(candidate))
            continue;
        if (direction > 0 && candidate > step)
            return candidate;
        if (direction < 0 && candidate < step)
            found = candidate;
    }
    return found;
}

} // namespace gemrow
