// Finding runs of five or more, blinking them away and scoring them.
#include "Engine.h"

namespace gemrow {

namespace {

// Forward in scan order, so each run is found from its first cell: right, down, down-right, down-left.
struct Direction {
    int dcol;
    int drow;
};
constexpr Direction kDirections[4] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

// Counts the start cell as 1 and steps on until the board's edge or a different code. It compares
// codes alone, so the caller must rule out empty and announced cells.
int RunLength(const Grid& field, int col, int row, Direction d)
{
    const std::int32_t code = field[col][row];
    int length = 1;
    for (;;) {
        col += d.dcol;
        row += d.drow;
        if (!OnBoard(col, row) || field[col][row] != code)
            return length;
        ++length;
    }
}

} // namespace

void Engine::RemoveRun(CellPos start, int dcol, int drow, int length)
{
    // With the animation, three passes make five frames: gone, back, gone, back, gone. Without it,
    // one pass gives a single frame.
    int passes = m_state.AnimateDelete ? kBlinkPasses : 1;
    for (;;) {
        // Taken before the cells are cleared, so the line can be put back between passes.
        m_state.WaveField = m_state.Field;
        for (int i = 0; i < length; ++i)
            ClearCell(CellPos{static_cast<std::uint8_t>(start.col + i * dcol),
                              static_cast<std::uint8_t>(start.row + i * drow)});
        --passes;
        m_window.RepaintGameField();
        m_system.Sleep(kFrameMilliseconds);
        // Leaving before the restore keeps the line off the board after the last pass.
        if (passes == 0)
            break;
        m_state.Field = m_state.WaveField;
        m_window.RepaintGameField();
        m_system.Sleep(kFrameMilliseconds);
    }
    m_state.Score += LinePoints(length);
    ++m_state.Tally.Lines;
    m_state.Tally.LineBalls += length;
    m_window.UpdateScoreLabels();
    if (m_state.WantsCue(SoundCue::Delete))
        m_window.PlaySoundCue(SoundCue::Delete);
    // Subtracted once, outside the loop, because the blink clears the same cells on each pass.
    m_state.BallCount -= length;
}

bool Engine::RemoveLines()
{
    bool removed = false;
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            const std::int32_t code = m_state.Field[col][row];
            // Without this skip, five empty cells in a row would score as a line.
            if (IsFree(code))
                continue;
            for (const Direction d : kDirections) {
                const int length = RunLength(m_state.Field, col, row, d);
                if (length >= kMinRun) {
                    RemoveRun(CellPos{static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)}, d.dcol,
                              d.drow, length);
                    removed = true;
                    // The start cell has lost its ball, so the remaining directions would measure
                    // a run of whatever code replaced it.
                    break;
                }
            }
        }
    }
    return removed;
}

} // namespace gemrow
