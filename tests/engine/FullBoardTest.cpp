// Turns whose drop fills the board: the line scan comes before the end test; a strip click still ends at once.
#include "EngineFixture.h"

namespace gemrow::test {
namespace {

using Log = std::vector<std::string>;
using FullBoardTest = EngineTest;

// 76 balls: the no-run board's first six rows, then these. The ball at (8, 5) can step down to (8, 6) without
// making a run; the drop then fills the board to 79, and slot 1 (colour 1 at (4, 8)) completes the run of five on
// the bottom row.
const std::string kLineOnTheLastDrop = WithRows(kNoRunBoard, 6, R"(
    6 7 1 2 3 4 5 6 .
    1 2 3 4 5 6 7 b c
    1 1 1 1 a 6 . 3 4
)");

// The same with the run broken at (3, 8): the drop fills the board and completes nothing.
const std::string kNoLineOnTheLastDrop = WithRows(kLineOnTheLastDrop, 8, "1 1 1 2 a 6 . 3 4");

TEST_F(FullBoardTest, LineCompletedByTheFillingDropIsScoredAndTheGameGoesOn)
{
    SetBoard(kLineOnTheLastDrop);
    ASSERT_EQ(st.BallCount, 76);
    st.Score = 40;
    // Drawn after the scan: the first two land on cells the line has just freed, one of them slot 1's
    // old landing cell, which must have become empty rather than announced again.
    ws.Script({
        2, 0, 8, // slot 1: colour 3 at (0, 8)
        3, 4, 8, // slot 2: colour 4 at (4, 8)
        4, 1, 8, // slot 3: colour 5 at (1, 8)
    });
    ws.Seed(1); // should the script go wrong, the checks below say how

    Move(8, 5, 8, 6);

    EXPECT_TRUE(ws.script.empty());
    EXPECT_EQ(st.GameStatus, Status::Playing);
    EXPECT_TRUE(ws.Calls("ShowResultDialog").empty());
    EXPECT_EQ(st.Score, 45);
    EXPECT_EQ(st.BallCount, 74);
    EXPECT_EQ(CountBalls(st.Field), 74);
    EXPECT_EQ(FormatBoard(st.Field).substr(80), "ce..d6.34\n");
    EXPECT_EQ(CheckBoard(st), "") << Board();
    EXPECT_EQ(ws.log, (Log{"RepaintGameField", "Enable MenuBack", "RepaintGameField", "RepaintGameField", "Sleep 100",
                           "UpdateScoreLabels", "RepaintGameField", "RepaintNextBalls"}));
    ASSERT_EQ(ws.boards.size(), 4u);
    EXPECT_EQ(FormatBoard(ws.boards[2]).substr(80), ".....6.34\n")
        << "the removed line shows no landing marker of the balls already dropped";
    EXPECT_TRUE(st.UndoAvailable);
}

TEST_F(FullBoardTest, FillingDropWithoutALineEndsTheGameAfterTheScan)
{
    SetBoard(kNoLineOnTheLastDrop);
    st.Score = 40;
    st.UndoAvailable = true;
    const auto colors = st.NextColors;
    const auto positions = st.NextPos;
    GameState atDialog;
    ws.onResultDialog = [&] { atDialog = st; };

    Move(8, 5, 8, 6);

    EXPECT_EQ(ws.randomDraws, 0);
    EXPECT_EQ(ws.log, (Log{"RepaintGameField", "Enable MenuBack", "RepaintGameField", "StopGameTimer",
                           "Disable MenuBack", "Disable MenuPause", "Disable MenuSave", "Disable MenuEnd",
                           "ShowResultDialog", "RepaintGameField", "RepaintNextBalls"}));
    EXPECT_EQ(atDialog.GameStatus, Status::Over);
    EXPECT_EQ(atDialog.Score, 40);
    EXPECT_EQ(atDialog.BallCount, 79);
    EXPECT_EQ(st.Score, atDialog.Score);
    EXPECT_EQ(st.GameStatus, Status::Over);
    EXPECT_FALSE(st.UndoAvailable);
    EXPECT_EQ(st.NextColors, colors);
    EXPECT_EQ(st.NextPos, positions);
}

TEST_F(FullBoardTest, CoveredSlotOnAFullBoardTakesTheCellTheMoveLeftAndTheLineStillGoes)
{
    // 78 balls, the no-run board but for its bottom row; the only free cells are the three announced ones. The
    // ball at (8, 7) steps onto slot 3's cell, the drop sends slot 3 to (8, 7) and brings the board to 81, and
    // slot 1 completes the bottom row.
    SetBoard(WithRows(kNoRunBoard, 8, "1 1 1 1 a 6 b 3 d"));
    ASSERT_EQ(st.BallCount, 78);
    ws.Script({
        0, 0, 8, 7,    // slot 3's search: (0, 0) holds a ball, then (8, 7)
        0, 0, 8,       // the announcement, after the scan: colour 1 at (0, 8)
        1, 8, 8, 1, 8, // colour 2: (8, 8) holds the covering ball, then (1, 8)
        2, 2, 8,       // colour 3 at (2, 8)
    });
    ws.Seed(1);

    Move(8, 7, 8, 8);

    EXPECT_TRUE(ws.script.empty());
    EXPECT_EQ(st.GameStatus, Status::Playing);
    EXPECT_EQ(st.Score, 5);
    EXPECT_EQ(st.BallCount, 76);
    EXPECT_EQ(FormatBoard(st.Field).substr(70), "123456714\nabc..6232\n");
    EXPECT_EQ(CheckBoard(st), "") << Board();
}

TEST_F(FullBoardTest, StripClickThatFillsTheBoardEndsTheGameWithoutAScan)
{
    SetBoard(kLineOnTheLastDrop);
    st.Score = 40;
    int scoreAtDialog = -1;
    ws.onResultDialog = [&] { scoreAtDialog = st.Score; };

    engine.DrawGridNextBallsClick();

    EXPECT_EQ(ws.log, (Log{"RepaintGameField", "StopGameTimer", "Disable MenuBack", "Disable MenuPause",
                           "Disable MenuSave", "Disable MenuEnd", "ShowResultDialog", "RepaintNextBalls",
                           "RepaintGameField"}));
    EXPECT_EQ(st.GameStatus, Status::Over);
    EXPECT_EQ(scoreAtDialog, 40);
    EXPECT_EQ(st.Score, 40);
    EXPECT_EQ(st.BallCount, 79);
    EXPECT_EQ(FormatBoard(st.Field).substr(80), "111116.34\n") << "the completed line stays";
}

} // namespace
} // namespace gemrow::test
