// A finished game entered into the hall of fame.
#pragma once

#include "GameState.h"

#include <cstdint>

namespace gemrow {

struct GameResult {
    std::int32_t Score = 0;
    double PlayTime = 0.0;          // days
    std::int32_t Place = kHallSlots; // 1..10 in the ten, 11 outside them
    bool EnteredTheTen() const { return Place <= kHallSize; }
};

// Slot 11 takes the game's name, score and play time and the sort places it; HallDirty then says whether the
// ten changed, so the hall of fame dialog writes the file at its next refresh, and a result in the ten waits
// among the unwritten ones until a write succeeds. A negative play time, which only a clock set back could give,
// counts as none.
GameResult RecordResult(GameState& state, double playTime);

} // namespace gemrow
