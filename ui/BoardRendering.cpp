// The cell-paint handlers of the board and the preview strip.
#include "TFormMain.h"

namespace gemrow {
namespace {

// Paints one cell at a time: each handler turns the game state into a shown code, asks m_pictures
// for its picture and draws it into the cell's rectangle. The state is only read here, so a change
// shows at the next repaint.
std::int32_t DrawnBoardCode(const GameState& state, int col, int row)
{
    std::int32_t code = state.Field[col][row];
    if (!state.ShowNextOnField && code > kAnnouncedBase)
        code = kEmptyCell;
    // Applied after the landing markers are hidden, so that test sees the bare field code. A
    // selected ball 3 becomes 13.
    if (state.Selected && state.SelCol == col && state.SelRow == row)
        code += kSelectedOffset;
    return code;
}

std::int32_t DrawnStripColor(const GameState& state, int col)
{
    // A paused game still counts, so the preview keeps its colours during a pause.
    const bool inGame = state.GameStatus == Status::Playing || state.GameStatus == Status::Paused;
    if (!inGame || !state.ShowNextColors)
        return 0;
    return state.NextColors[col];
}

} // namespace
} // namespace gemrow

void TFormMain::DrawGridGameFieldDrawCell(int col, int row, const QRect& rect, QPainter& painter)
{
    const std::int32_t code = gemrow::DrawnBoardCode(m_state, col, row);
    gemrow::BoardPictures::Draw(painter, rect, m_pictures.ForBoardCode(code));
}

void TFormMain::DrawGridNextBallsDrawCell(int col, int, const QRect& rect, QPainter& painter)
{
    const std::int32_t color = gemrow::DrawnStripColor(m_state, col);
    gemrow::BoardPictures::Draw(painter, rect, m_pictures.ForStripColor(color));
}
