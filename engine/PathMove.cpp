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
        if (OnBoard(c, r) && IsFree(st.WaveField[c][r])) {
            st.WaveField[c][r] = -k;
            marked = true;
        }
    }
    return marked;
}

void Engine::MarkPathStep(CellPos& current, std::int32_t s)
{
    st.Field[current.col][current.row] = st.WaveField[current.col][current.row];
    StepTowards(st.WaveField, current, -(s - 1));
}

void Engine::StepBall(CellPos& current, std::int32_t s)
{
    const std::int32_t ball = st.Field[current.col][current.row];
    ClearCell(current);
    if (StepTowards(st.Field, current, -s))
        st.Field[current.col][current.row] = ball;
}

// An announced landing cell gets its announcement back; any other cell becomes empty.
void Engine::ClearCell(CellPos cell)
{
    std::int32_t code = kEmptyCell;
    for (int slot = 0; slot < kNextCount; ++slot) {
        if (st.NextPos[slot] == cell) {
            code = kAnnouncedBase + st.NextColors[slot];
            break;
        }
    }
    st.Field[cell.col][cell.row] = code;
}

bool Engine::FindPathAndMove()
{
    st.WaveField = st.Field;
    std::uint8_t k = 1;
    bool changed = MarkNeighbours(st.SelCol, st.SelRow, 1);
    // Each sweep expands only the cells of the previous distance, so every reached cell ends up holding
    // minus its shortest distance whatever the sweep order.
    while (changed) {
        ++k;
        changed = false;
        for (std::uint8_t row = 0; row < kBoardSize; ++row)
            for (std::uint8_t col = 0; col < kBoardSize; ++col)
                if (st.WaveField[col][row] == -(k - 1) && MarkNeighbours(col, row, k))
                    changed = true;
    }

    const std::int32_t distance = st.WaveField[st.DestCol][st.DestRow];
    if (distance >= 0)
        return false;

    st.TakeUndoSnapshot();
    st.Selected = false;

    if (!st.AnimateMove) {
        // Whatever the destination held is overwritten, and the start becomes empty even if it was
        // an announced cell: its marker then stays hidden until its ball drops.
        st.Field[st.DestCol][st.DestRow] = st.Field[st.SelCol][st.SelRow];
        st.Field[st.SelCol][st.SelRow] = kEmptyCell;
        ws.RepaintGameField();
        return true;
    }

    const std::int32_t n = -distance;
    CellPos current{st.DestCol, st.DestRow};
    for (std::int32_t s = n; s >= 1; --s)
        MarkPathStep(current, s);
    ws.RepaintGameField();

    current = CellPos{st.SelCol, st.SelRow};
    for (std::int32_t s = 1; s <= n; ++s) {
        StepBall(current, s);
        ws.RepaintGameField();
        if (st.WantsCue(SoundCue::Move))
            ws.PlaySoundCue(SoundCue::Move);
        sys.Sleep(kFrameMilliseconds);
    }
    return true;
}

} // namespace gemrow
