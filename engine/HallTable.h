// The hall of fame table's own rules: the default entry, the rank order, the sort that places a newcomer, and
// the one home of what is still to be written: HallDirty and HallUnwritten change here and nowhere else.
#pragma once

#include "GameState.h"

namespace gemrow {

THallEntry DefaultHallEntry();

// True when a ranks strictly below b. A time that is not a finite, non-negative number ranks as the longest.
bool RanksBelow(const THallEntry& a, const THallEntry& b);

// HallPlace := 11 and every slot := the default entry. The table starts over with nothing to write, so this
// run's unwritten results go with it.
void ResetHallOfFame(HallState& state);

// Ten bubble passes over the 11 slots; HallPlace follows the entry that started in slot 11.
void SortHallOfFame(HallState& state);

// The same passes, leaving HallPlace alone.
void RankHallOfFame(HallState& state);

// A finished game's result takes slot 11 and the sort places it: HallPlace becomes its place, or 11. A result
// in the ten sets HallDirty, so the next refresh writes the table, and waits among the unwritten results until
// a write carries it to the file; one outside the ten clears HallDirty.
void EnterHallOfFame(HallState& state, const THallEntry& result);

// Clear: the table starts over as ResetHallOfFame starts it, and the ten defaults are to be written.
void ClearHallOfFame(HallState& state);

// After a write of the table: one that succeeded leaves nothing to write; one that failed is not retried until
// the next change, while this run's results in it wait for a write that carries them.
void HallOfFameWritten(HallState& state);
void HallOfFameWriteFailed(HallState& state);

// The ten records another copy of the game may have written since this one read them take slots 1 to 10, ranked
// as a loaded file is; then this run's unwritten results enter them, oldest first, as each entered this run's
// table. So a stored entry stays above one of ours with equal points and time, and an older one of ours above a
// newer. HallPlace follows the newest: 11 when the ten leave it out, or when there is none. The results stay
// unwritten until the write.
void MergeHallOfFame(HallState& state, const std::array<THallEntry, kHallRankedPlaces>& stored);

} // namespace gemrow
