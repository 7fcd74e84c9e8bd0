// Mouse clicks into turns, the preview strip's drop, and one-level undo.
#include "Engine.h"

namespace gemrow {

void Engine::DrawGridGameFieldMouseDown(MouseButton button, ShiftState shift, int col, int row)
{
    if (button == MouseButton::Left && shift == LeftButtonHeld) {
        DownCol = col;
        DownRow = row;
    }
}

ReleaseResult Engine::DrawGridGameFieldMouseUp(MouseButton button, ShiftState shift, int col, int row)
{
    if (button != MouseButton::Left || shift != 0 || col != DownCol || row != DownRow
        || st.GameStatus != Status::Playing)
        return ReleaseResult::Ignored;
    if (!OnBoard(col, row))
        return ReleaseResult::Ignored;

    const std::int32_t v = st.Field[col][row];
    if (IsBall(v)) {
        st.Selected = true;
        st.SelCol = static_cast<std::uint8_t>(col);
        st.SelRow = static_cast<std::uint8_t>(row);
        ws.RepaintGameField();
        if (st.WantsCue(SoundCue::Select))
            ws.PlaySoundCue(SoundCue::Select);
        return ReleaseResult::Selected;
    }
    if (!st.Selected || !IsFree(v))
        return ReleaseResult::Ignored;

    st.DestCol = static_cast<std::uint8_t>(col);
    st.DestRow = static_cast<std::uint8_t>(row);
    if (!FindPathAndMove()) {
        if (st.WantsCue(SoundCue::Stop))
            ws.PlaySoundCue(SoundCue::Stop);
        return ReleaseResult::NoPath;
    }
    st.UndoAvailable = true;
    ws.SetMenuEnabled(MenuItem::MenuBack, true);
    RunTurn();
    ws.RepaintGameField();
    ws.RepaintNextBalls();
    return ReleaseResult::Moved;
}

// After a carried-out move: scan; if nothing went, drop and scan again. When the drop fills the board,
// the scan comes before the end test, so lines the dropped balls complete are scored before the result
// is recorded, and free their cells for the next announcement.
void Engine::RunTurn()
{
    if (RemoveLines()) {
        RemoveLines();
        return;
    }
    PutNextBalls();
    if (st.BallCount < kFullBoard) {
        GenerateNextBalls();
        RemoveLines();
        return;
    }
    // Until the next announcement no cell is announced: a line through the balls just dropped must
    // leave their cells empty, not hand them back landing codes that no slot would ever fill.
    const auto dropped = st.NextPos;
    st.NextPos.fill(CellPos{kBoardSize, kBoardSize}); // matches no cell
    RemoveLines();
    st.NextPos = dropped;
    GenerateNextBalls();
}

void Engine::DrawGridNextBallsClick()
{
    if (st.GameStatus != Status::Playing)
        return;
    DropNextBalls();
    ws.RepaintNextBalls();
    ws.RepaintGameField();
}

void Engine::MenuBackClick()
{
    ForgetUndo();
    st.RestoreUndoSnapshot();
    st.Selected = false;
    ws.RepaintGameField();
    ws.RepaintNextBalls();
    ws.UpdateScoreLabels();
}

} // namespace gemrow
