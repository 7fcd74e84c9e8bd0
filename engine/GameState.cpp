// The undo snapshot: the five copies always travel together.
#include "GameState.h"

namespace gemrow {

void GameState::TakeUndoSnapshot()
{
    UndoField = Field;
    UndoNextColors = NextColors;
    UndoNextPos = NextPos;
    UndoBallCount = BallCount;
    UndoScore = Score;
}

void GameState::RestoreUndoSnapshot()
{
    Field = UndoField;
    NextColors = UndoNextColors;
    NextPos = UndoNextPos;
    BallCount = UndoBallCount;
    Score = UndoScore;
}

} // namespace gemrow
