// The engine on a recording double, with boards set from pictures and clicks as the window sends them.
#pragma once

#include "BoardText.h"
#include "Engine.h"
#include "RecordingServices.h"
#include "SavedGameChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace gemrow::test {

// A slot position no cell ever equals: a board built for one rule need not carry three announcements,
// and a cleared cell then never takes a landing code from an unused slot.
inline constexpr CellPos kNoCell{kBoardSize, kBoardSize};

// The pattern (col + 2 row) mod 7 + 1 never puts two equal balls next to each other in any direction,
// so a board cut from it holds no run until a test writes one in.
inline constexpr std::string_view kNoRunBoard = R"(
    1 2 3 4 5 6 7 1 2
    3 4 5 6 7 1 2 3 4
    5 6 7 1 2 3 4 5 6
    7 1 2 3 4 5 6 7 1
    2 3 4 5 6 7 1 2 3
    4 5 6 7 1 2 3 4 5
    6 7 1 2 3 4 5 6 7
    1 2 3 4 5 6 7 1 2
    3 4 5 6 7 1 2 3 4
)";

class EngineTest : public ::testing::Test {
protected:
    // Field from the picture, BallCount from its balls, a game in play. The announced letters become
    // slots 1, 2, 3 in scan order (row by row); slots beyond them are unused.
    void SetBoard(std::string_view picture)
    {
        st.Field = ParseBoard(picture);
        st.BallCount = CountBalls(st.Field);
        st.GameStatus = Status::Playing;
        st.NextPos.fill(kNoCell);
        st.NextColors.fill(0);
        int slot = 0;
        for (std::uint8_t row = 0; row < kBoardSize; ++row)
            for (std::uint8_t col = 0; col < kBoardSize; ++col)
                if (IsAnnounced(st.Field[col][row]) && slot < kNextCount) {
                    st.NextPos[slot] = CellPos{col, row};
                    st.NextColors[slot] = st.Field[col][row] - kAnnouncedBase;
                    ++slot;
                }
    }

    // A slot whose landing cell the picture shows covered (or emptied): only the announcement is set.
    void Announce(int slot, int col, int row, int color)
    {
        st.NextPos[slot - 1] = CellPos{static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
        st.NextColors[slot - 1] = color;
    }

    void Select(int col, int row)
    {
        st.Selected = true;
        st.SelCol = static_cast<std::uint8_t>(col);
        st.SelRow = static_cast<std::uint8_t>(row);
    }

    // A plain left click: press and release on the same cell; what the release did.
    ReleaseResult Click(int col, int row)
    {
        engine.DrawGridGameFieldMouseDown(MouseButton::Left, LeftButtonHeld, col, row);
        return engine.DrawGridGameFieldMouseUp(MouseButton::Left, 0, col, row);
    }

    // Select the ball, forget the selection's repaint, then send it to the destination.
    void Move(int fromCol, int fromRow, int toCol, int toRow)
    {
        Click(fromCol, fromRow);
        ws.ClearLog();
        Click(toCol, toRow);
    }

    std::string Board() const { return FormatBoard(st.Field); }
    static std::string Picture(std::string_view picture) { return FormatBoard(ParseBoard(picture)); }

    std::int32_t At(int col, int row) const { return st.Field[col][row]; }

    GameState st;
    RecordingServices ws{st};
    Engine engine{st, ws, ws};
};

} // namespace gemrow::test
