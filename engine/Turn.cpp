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
        || m_state.GameStatus != Status::Playing)
        return ReleaseResult::Ignored;
    if (!OnBoard(col, row))
        return ReleaseResult::Ignored;

    const std::int32_t v = m_state.Field[col][row];
    if (IsBall(v)) {
        m_state.Selected = true;
        m_state.SelCol = static_cast<std::uint8_t>(col);
        m_state.SelRow = static_cast<std::uint8_t>(row);
        m_window.RepaintGameField();
        if (m_state.WantsCue(SoundCue::Select))
            m_window.PlaySoundCue(SoundCue::Select);
        return ReleaseResult::Selected;
    }
    if (!m_state.Selected || !IsFree(v))
        return ReleaseResult::Ignored;

    m_state.DestCol = static_cast<std::uint8_t>(col);
    m_state.DestRow = static_cast<std::uint8_t>(row);
    if (!FindPathAndMove()) {
        if (m_state.WantsCue(SoundCue::Stop))
            m_window.PlaySoundCue(SoundCue::Stop);
        return ReleaseResult::NoPath;
    }
    m_state.UndoAvailable = true;
    m_window.SetMenuEnabled(MenuItem::MenuBack, true);
    RunTurn();
    m_window.RepaintGameField();
    m_window.RepaintNextBalls();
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
    if (m_state.BallCount < kFullBoard) {
        GenerateNextBalls();
        RemoveLines();
        return;
    }
    // Until the next announcement no cell is announced: a line through the balls just dropped must
    // leave their cells empty, not hand them back landing codes that no slot would ever fill.
    const auto dropped = m_state.NextPos;
    m_state.NextPos.fill(CellPos{kBoardSize, kBoardSize}); // matches no cell
    RemoveLines();
    m_state.NextPos = dropped;
    GenerateNextBalls();
}

bool Engine::DrawGridNextBallsClick()
{
    if (m_state.GameStatus != Status::Playing)
        return false;
    DropNextBalls();
    m_window.RepaintNextBalls();
    m_window.RepaintGameField();
    return true;
}

void Engine::MenuBackClick()
{
    ForgetUndo();
    m_state.RestoreUndoSnapshot();
    m_state.Selected = false;
    m_window.RepaintGameField();
    m_window.RepaintNextBalls();
    m_window.UpdateScoreLabels();
}

} // namespace gemrow
