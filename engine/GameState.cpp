// The undo snapshot, whose five copies always travel together, and the moves of the game's status.
#include "GameState.h"

namespace gemrow {

void TurnState::TakeUndoSnapshot()
{
    UndoField = Field;
    UndoNextColors = NextColors;
    UndoNextPos = NextPos;
    UndoBallCount = BallCount;
    UndoScore = Score;
}

void TurnState::RestoreUndoSnapshot()
{
    Field = UndoField;
    NextColors = UndoNextColors;
    NextPos = UndoNextPos;
    BallCount = UndoBallCount;
    Score = UndoScore;
}

void TurnState::ResetGameStatus()
{
    GameStatus = Status::Idle;
}

void TurnState::StartPlaying()
{
    GameStatus = Status::Playing;
}

void TurnState::EndPlaying()
{
    GameStatus = Status::Over;
}

void TurnState::RestorePaused()
{
    GameStatus = Status::Paused;
}

bool TurnState::PausePlaying()
{
    if (GameStatus != Status::Playing)
        return false;
    GameStatus = Status::Paused;
    return true;
}

bool TurnState::ResumePlaying()
{
    if (GameStatus != Status::Paused)
        return false;
    GameStatus = Status::Playing;
    return true;
}

} // namespace gemrow
