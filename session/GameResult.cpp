// RecordResult.
#include "GameResult.h"

#include "HallTable.h"

namespace gemrow {

GameResult RecordResult(GameState& state, double playTime)
{
    GameResult result;
    result.Score = state.Score;
    result.PlayTime = playTime < 0.0 ? 0.0 : playTime;

    THallEntry& newcomer = state.HallOfFame[kHallSlots - 1];
    newcomer.Name = state.PlayerName;
    newcomer.Points = result.Score;
    newcomer.GameTime = result.PlayTime;
    SortHallOfFame(state);

    result.Place = state.HallPlace;
    state.HallDirty = result.EnteredTheTen();
    return result;
}

} // namespace gemrow
