// The hall of fame's sort and rank order, and what of it is still to be written.
#include "HallTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace gemrow {

namespace {

double RankTime(double t)
{
    return std::isfinite(t) && t >= 0.0 ? t : std::numeric_limits<double>::infinity();
}

// A stable exchange sort with a fixed number of passes: equal entries never trade places, so an older
// result stays above a newer one with the same points and time.
void Passes(HallState& state, bool followNewcomer)
{
    auto& slots = state.HallOfFame;
    for (int pass = 1; pass <= kHallRankedPlaces; ++pass) {
        for (int i = 1; i <= kHallSlotsWithNewcomer - pass; ++i) {
            if (RanksBelow(slots[i - 1], slots[i])) {
                std::swap(slots[i - 1], slots[i]);
                if (followNewcomer && state.HallPlace == i + 1)
                    state.HallPlace = i;
            }
        }
    }
}

// A result takes slot 11 and the sort places it.
void Place(HallState& state, const THallEntry& result)
{
    state.HallOfFame[kHallSlotsWithNewcomer - 1] = result;
    SortHallOfFame(state);
}

} // namespace

THallEntry DefaultHallEntry()
{
    return THallEntry{PlayerNameText::FromBytes(kDefaultPlayerName), 0, 0.0};
}

bool RanksBelow(const THallEntry& a, const THallEntry& b)
{
    if (a.Points != b.Points)
        return a.Points < b.Points;
    return RankTime(a.GameTime) > RankTime(b.GameTime);
}

void ResetHallOfFame(HallState& state)
{
    state.HallPlace = kHallSlotsWithNewcomer;
    state.HallOfFame.fill(DefaultHallEntry());
    state.HallDirty = false;
    state.HallUnwritten.clear();
}

void SortHallOfFame(HallState& state)
{
    state.HallPlace = kHallSlotsWithNewcomer;
    Passes(state, true);
}

void RankHallOfFame(HallState& state)
{
    Passes(state, false);
}

void EnterHallOfFame(HallState& state, const THallEntry& result)
{
    Place(state, result);
    state.HallDirty = state.HallPlace <= kHallRankedPlaces;
    if (state.HallDirty)
        state.HallUnwritten.push_back(result);
}

void ClearHallOfFame(HallState& state)
{
    ResetHallOfFame(state);
    state.HallDirty = true;
}

void HallOfFameWritten(HallState& state)
{
    state.HallDirty = false;
    state.HallUnwritten.clear();
}

void HallOfFameWriteFailed(HallState& state)
{
    state.HallDirty = false;
}

void MergeHallOfFame(HallState& state, const std::array<THallEntry, kHallRankedPlaces>& stored)
{
    auto& slots = state.HallOfFame;
    std::copy(stored.begin(), stored.end(), slots.begin());
    slots[kHallSlotsWithNewcomer - 1] = DefaultHallEntry();
    RankHallOfFame(state);
    state.HallPlace = kHallSlotsWithNewcomer;
    for (const THallEntry& result : state.HallUnwritten)
        Place(state, result);
}

} // namespace gemrow
