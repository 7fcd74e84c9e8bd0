// New game, the announcement and drop of the next three balls, and the end of a game.
#include "Engine.h"

namespace gemrow {

std::int32_t Engine::RandomColor()
{
    return 1 + m_system.RandomBelow(kColorCount);
}

// Column first, then row, again and again until the cell holds exactly 0. Ends as long as BallCount is
// exact: a search runs only while at least three cells hold no ball and no announcement claims them all.
CellPos Engine::RandomEmptyCell()
{
    for (;;) {
        const int col = m_system.RandomBelow(kBoardSize);
        const int row = m_system.RandomBelow(kBoardSize);
        if (m_state.Field[col][row] == kEmptyCell)
            return CellPos{static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
    }
}

void Engine::SetGameMenus(bool playing)
{
    m_window.SetMenuEnabled(MenuItem::MenuPause, playing);
    m_window.SetMenuEnabled(MenuItem::MenuSave, playing);
    m_window.SetMenuEnabled(MenuItem::MenuEnd, playing);
}

void Engine::ForgetUndo()
{
    m_state.UndoAvailable = false;
    m_window.SetMenuEnabled(MenuItem::MenuBack, false);
}

void Engine::NewGame()
{
    m_state.Score = 0;
    m_state.Tally = {};
    m_window.UpdateScoreLabels();
    m_state.Field = Grid{};
    // Position before colour here; the announcement draws the colour first.
    for (int i = 0; i < kOpeningBalls; ++i) {
        const CellPos cell = RandomEmptyCell();
        m_state.Field[cell.col][cell.row] = RandomColor();
    }
    m_state.BallCount = kOpeningBalls;
    GenerateNextBalls();
    m_state.StartPlaying();
    SetGameMenus(true);
    ForgetUndo();
    m_state.Selected = false;
    m_window.RepaintNextBalls();
    m_window.RepaintGameField();
    m_state.StartTime = m_system.CurrentTime();
    m_window.StartGameTimer();
}

void Engine::GenerateNextBalls()
{
    if (m_state.BallCount >= kFullBoard) {
        // NextColors and NextPos keep describing the balls just dropped.
        EndGame();
        return;
    }
    for (int slot = 0; slot < kNextCount; ++slot) {
        m_state.NextColors[slot] = RandomColor();
        const CellPos cell = RandomEmptyCell();
        m_state.Field[cell.col][cell.row] = kAnnouncedBase + m_state.NextColors[slot];
        m_state.NextPos[slot] = cell;
    }
}

// The drop without the announcement that follows it.
void Engine::PutNextBalls()
{
    for (int slot = 0; slot < kNextCount; ++slot) {
        CellPos cell = m_state.NextPos[slot];
        const std::int32_t code = m_state.Field[cell.col][cell.row];
        // A ball covers the landing cell: this slot's ball goes to a random empty cell instead.
        if (IsBall(code))
            cell = RandomEmptyCell();
        m_state.Field[cell.col][cell.row] = m_state.NextColors[slot];
    }
    m_window.RepaintGameField();
    m_state.BallCount += kNextCount;
}

void Engine::DropNextBalls()
{
    PutNextBalls();
    GenerateNextBalls();
}

void Engine::EndGame(GameEnding ending)
{
    m_state.Ending = ending;
    m_window.StopGameTimer();
    ForgetUndo();
    m_state.EndPlaying();
    SetGameMenus(false);
    m_window.ShowResultDialog();
}

} // namespace gemrow
