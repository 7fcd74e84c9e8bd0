// A finished game entered into the hall of fame.
#pragma once

#include "GameState.h"

#include <cstdint>

namespace gemrow {

struct GameResult {
    std::int32_t Score = 0;
    double PlayTime = 0.0;          // days
    std::int32_t Place = kHallSlotsWithNewcomer; // 1..10 in the ten, 11 outside them
    bool EnteredTheTen() const { return Place <= kHallRankedPlaces; }
};

// The game's name, score and play time enter the hall of fame table (EnterHallOfFame), which marks a table
// whose ten changed to be written at the hall of fame dialog's next refresh. A negative play time, which only a
// clock set back could give, counts as none.
GameResult RecordResult(GameState& state, double playTime);

} // namespace gemrow
