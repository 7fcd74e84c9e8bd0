// The hall of fame table's own rules: the default entry, the rank order and the sort that places a newcomer.
#pragma once

#include "GameState.h"

namespace gemrow {

THallEntry DefaultHallEntry();

// True when a ranks strictly below b. A time that is not a finite, non-negative number ranks as the longest.
bool RanksBelow(const THallEntry& a, const THallEntry& b);

// HallPlace := 11 and every slot := the default entry.
void ResetHallOfFame(GameState& state);

// Ten bubble passes over the 11 slots; HallPlace follows the entry that started in slot 11.
void SortHallOfFame(GameState& state);

// The same passes, leaving HallPlace alone.
void RankHallOfFame(GameState& state);

} // namespace gemrow
