// What the Setup dialog offers of the zoom: the steps the screen has room for and the one shown now.
#pragma once

#include <cstdint>
#include <vector>

namespace gemrow {

class ZoomOffer {
public:
    virtual ~ZoomOffer() = default;

    // In rising order; the shown step among them.
    virtual std::vector<std::int32_t> OfferedSteps() const = 0;
    virtual std::int32_t ShownStep() const = 0;
    // Draws the game at step, one of the offered, at once.
    virtual void ShowStep(std::int32_t step) = 0;
};

} // namespace gemrow
