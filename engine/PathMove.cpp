// The breadth-first flood from the selected ball, and the move along one shortest path.
#include "Engine.h"

#include <cstdlib>

namespace gemrow {

namespace {

// Neighbours in the fixed order left, right, up, down; the order decides which shortest path is taken.
constexpr int kDirCol[4] = {-1, 1, 0, 0};
constexpr int kDirRow[4] = {0, 0, -1, 1};

// Moves current to its first neighbour, in the fixed order, whose code in grid equals wanted.
bool StepTowards(const Grid& grid, CellPos& current, std::int32_t wanted)
{
    for (int d = 0; d < 4; ++d) {
        const int col = current.col + kDirCol[d];
        const int row = current.row + kDirRow[d];
        if (OnBoard(col, row) && grid[col][row] == wanted) {
            current = CellPos{static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
            return true;
        }
    }
    return false;
}

} // namespace

bool Engine::MarkNeighbours(std::uint8_t col, std::uint8_t row, std::int32_t k)
{
    bool marked = false;
    for (int d = 0; d < 4; ++d) {
        const int c = col + kDirCol[d];
        const int r = row + kDirRow[d];
        if (OnBoard(c, r) && IsFree(m_state.WaveField[c][r])) {
            m_state.WaveField[c][r] = -k;
            marked = true;
        }
    }
    return marked;
}

void Engine::MarkPathStep(CellPos& current, std::int32_t s)
{
    m_state.Field[current.col][current.row] = m_state.WaveField[current.col][current.row];
    StepTowards(m_state.WaveField, current, -(s - 1));
}

void Engine::StepBall(CellPos& current, std::int32_t s)
{
    const std::int32_t ball = m_state.Field[current.col][current.row];
    ClearCell(current);
    if (StepTowards(m_state.Field, current, -s))
        m_state.Field[current.col][current.row] = ball;
}

// An announced landing cell gets its announcement back; any other cell becomes empty.
void Engine::ClearCell(CellPos cell)
{
    std::int32_t code = kEmptyCell;
    for (int slot = 0; slot < kNextCount; ++slot) {
        if (m_state.NextPos[slot] == cell) {
            code = kAnnouncedBase + m_state.NextColors[slot];
            break;
        }
    }
    m_state.Field[cell.col][cell.row] = code;
}

bool Engine::FindPathAndMove()
{
    m_state.WaveField = m_state.Field;
    std::uint8_t k = 1;
    bool changed = MarkNeighbours(m_state.SelCol, m_state.SelRow, 1);
    // Each sweep expands only the cells of the previous distance, so every reached cell ends up holding
    // minus its shortest distance whatever the sweep order.
    while (changed) {
        ++k;
        changed = false;
        for (std::uint8_t row = 0; row < kBoardSize; ++row)
            for (std::uint8_t col = 0; col < kBoardSize; ++col)
                if (m_state.WaveField[col][row] == -(k - 1) && MarkNeighbours(col, row, k))
                    changed = true;
    }

    const std::int32_t distance = m_state.WaveField[m_state.DestCol][m_state.DestRow];
    if (distance >= 0)
        return false;

    m_state.TakeUndoSnapshot();
    ++m_state.Tally.Moves;
    m_state.Selected = false;

    if (!m_state.AnimateMove) {
        // Whatever the destination held is overwritten, and the start becomes empty even if it was
        // an announced cell: its marker then stays hidden until its ball drops.
        m_state.Field[m_state.DestCol][m_state.DestRow] = m_state.Field[m_state.SelCol][m_state.SelRow];
        m_state.Field[m_state.SelCol][m_state.SelRow] = kEmptyCell;
        m_window.RepaintGameField();
        return true;
    }

    const std::int32_t n = -distance;
    CellPos current{m_state.DestCol, m_state.DestRow};
    for (std::int32_t s = n; s >= 1; --s)
        MarkPathStep(current, s);
    m_window.RepaintGameField();

    current = CellPos{m_state.SelCol, m_state.SelRow};
    for (std::int32_t s = 1; s <= n; ++s) {
        StepBall(current, s);
        m_window.RepaintGameField();
        if (m_state.WantsCue(SoundCue::Move))
            m_window.PlaySoundCue(SoundCue::Move);
        m_system.Sleep(kFrameMilliseconds);
    }
    return true;
}

} // namespace gemrow
