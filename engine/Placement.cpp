// New game, the announcement and drop of the next three balls, and the end of a game.
#include "Engine.h"

namespace gemrow {

std::int32_t Engine::RandomColor()
{
    return 1 + sys.RandomBelow(kColorCount);
}

// Column first, then row, again and again until the cell holds exactly 0. Ends as long as BallCount is
// exact: a search runs only while at least three cells hold no ball and no announcement claims them all.
CellPos Engine::RandomEmptyCell()
{
    for (;;) {
        const int col = sys.RandomBelow(kBoardSize);
        const int row = sys.RandomBelow(kBoardSize);
        if (st.Field[col][row] == kEmptyCell)
            return CellPos{static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
    }
}

void Engine::SetGameMenus(bool playing)
{
    ws.SetMenuEnabled(MenuItem::MenuPause, playing);
    ws.SetMenuEnabled(MenuItem::MenuSave, playing);
    ws.SetMenuEnabled(MenuItem::MenuEnd, playing);
}

void Engine::ForgetUndo()
{
    st.UndoAvailable = false;
    ws.SetMenuEnabled(MenuItem::MenuBack, false);
}

void Engine::NewGame()
{
    st.Score = 0;
    ws.UpdateScoreLabels();
    st.Field = Grid{};
    // Position before colour here; the announcement draws the colour first.
    for (int i = 0; i < 3; ++i) {
        const CellPos cell = RandomEmptyCell();
        st.Field[cell.col][cell.row] = RandomColor();
    }
    st.BallCount = 3;
    GenerateNextBalls();
    st.StartPlaying();
    SetGameMenus(true);
    ForgetUndo();
    st.Selected = false;
    ws.RepaintNextBalls();
    ws.RepaintGameField();
    st.StartTime = sys.CurrentTime();
    ws.StartGameTimer();
}

void Engine::GenerateNextBalls()
{
    if (st.BallCount >= kFullBoard) {
        // NextColors and NextPos keep describing the balls just dropped.
        EndGame();
        return;
    }
    for (int slot = 0; slot < kNextCount; ++slot) {
        st.NextColors[slot] = RandomColor();
        const CellPos cell = RandomEmptyCell();
        st.Field[cell.col][cell.row] = kAnnouncedBase + st.NextColors[slot];
        st.NextPos[slot] = cell;
    }
}

// The drop without the announcement that follows it.
void Engine::PutNextBalls()
{
    for (int slot = 0; slot < kNextCount; ++slot) {
        CellPos cell = st.NextPos[slot];
        const std::int32_t code = st.Field[cell.col][cell.row];
        // A ball covers the landing cell: this slot's ball goes to a random empty cell instead.
        if (code > 0 && code < kAnnouncedBase)
            cell = RandomEmptyCell();
        st.Field[cell.col][cell.row] = st.NextColors[slot];
    }
    ws.RepaintGameField();
    st.BallCount += kNextCount;
}

void Engine::DropNextBalls()
{
    PutNextBalls();
    GenerateNextBalls();
}

void Engine::EndGame()
{
    ws.StopGameTimer();
    ForgetUndo();
    st.EndPlaying();
    SetGameMenus(false);
    ws.ShowResultDialog();
}

} // namespace gemrow
