// The undo snapshot: the five copies always travel together.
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

} // namespace gemrow
