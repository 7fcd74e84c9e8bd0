// A finished game ranked from the spare eleventh slot, and whether it entered the ten.
#include "GameResult.h"

#include "HallTable.h"

namespace gemrow {

GameResult RecordResult(GameState& state, double playTime)
{
    GameResult result;
    result.Score = state.Score;
    result.PlayTime = playTime < 0.0 ? 0.0 : playTime;

    const THallEntry newcomer{state.PlayerName, result.Score, result.PlayTime};
    EnterHallOfFame(state, newcomer);
    result.Place = state.HallPlace;
    return result;
}

} // namespace gemrow
