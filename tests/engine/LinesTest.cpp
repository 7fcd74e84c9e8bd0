// Runs of five or more: every direction, the edges, the points per length, crossing lines and the blink.
#include "EngineFixture.h"

namespace gemrow::test {
namespace {

using Log = std::vector<std::string>;
using LinesTest = EngineTest;

const char* const kEmptyPicture = ".........  .........  .........  .........  .........  "
                                  ".........  .........  .........  .........";

// A run is its first cell, a step of -1, 0 or 1 in each direction, and a length. Cell i of the run
// lies at (col + i * dcol, row + i * drow).
struct RunCase {
    const char* name;
    int col, row, dcol, drow, length;
    int points; // worked out by hand: 5, 12, 21, 32 and 45 for runs of 5 to 9
};

// Lays a run of colour 2 and closes it with a ball of colour 6 where the board goes on.
Grid RunBoard(const RunCase& c, int length)
{
    Grid grid{};
    for (int i = 0; i < length; ++i)
        grid[c.col + i * c.dcol][c.row + i * c.drow] = 2;
    // The cell just past the run. For the run from (7, 1) going down and left with length 5 it is
    // (2, 6), which gets the closing ball. For five across from (4, 3) it would be column 9, off
    // the board, so none is laid.
    const int endCol = c.col + length * c.dcol, endRow = c.row + length * c.drow;
    if (endCol >= 0 && endCol < kBoardSize && endRow >= 0 && endRow < kBoardSize)
        grid[endCol][endRow] = 6;
    return grid;
}

const RunCase kRuns[] = {
    {"across", 2, 4, 1, 0, 5, 5},
    {"down", 4, 2, 0, 1, 5, 5},
    {"down and right", 1, 1, 1, 1, 5, 5},
    {"down and left", 7, 1, -1, 1, 5, 5},
    {"across to the right edge", 4, 3, 1, 0, 5, 5},
    {"down to the bottom edge", 6, 4, 0, 1, 5, 5},
    {"from the left edge", 0, 0, 1, 0, 5, 5},
    {"down and right into the corner", 4, 4, 1, 1, 5, 5},
    {"down and left into the corner", 4, 4, -1, 1, 5, 5},
    {"down and left from the top right corner", 8, 0, -1, 1, 5, 5},
    {"six across", 0, 8, 1, 0, 6, 12},
    {"seven across", 1, 7, 1, 0, 7, 21},
    {"eight down", 8, 1, 0, 1, 8, 32},
    {"nine across", 0, 8, 1, 0, 9, 45},
    {"nine down", 0, 0, 0, 1, 9, 45},
    {"nine down and right", 0, 0, 1, 1, 9, 45},
    {"nine down and left", 8, 0, -1, 1, 9, 45},
};

TEST_F(LinesTest, RunIsRemovedWholeAndScoresLengthTimesLengthLessFour)
{
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(c.name);
        st = GameState{};
        ws.ClearLog();
        // With no landing cells announced, each cell of a removed run is expected to end up plain
        // empty.
        st.NextPos.fill(kNoCell);
        st.Field = RunBoard(c, c.length);
        // The field is assigned directly, so the ball count has to be brought in line by hand
        // before the engine lowers it.
        st.BallCount = CountBalls(st.Field);
        // Starting from 3 rather than 0 shows that the points are added to the score and do not
        // replace it. Six balls give 6 * (6 - 4) = 12, so the score becomes 15.
        st.Score = 3;
        // The closing ball stays in the expected board, so a removal that runs on past the end of
        // the line fails.
        Grid expected = st.Field;
        for (int i = 0; i < c.length; ++i)
            expected[c.col + i * c.dcol][c.row + i * c.drow] = kEmptyCell;

        EXPECT_TRUE(engine.RemoveLines());

        EXPECT_EQ(Board(), FormatBoard(expected));
        EXPECT_EQ(st.Score, 3 + c.points);
        EXPECT_EQ(st.BallCount, CountBalls(expected));
    }
}

TEST_F(LinesTest, FourInARowStays)
{
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(c.name);
        ws.ClearLog();
        st.NextPos.fill(kNoCell);
        st.Field = RunBoard(c, 4);
        const Grid before = st.Field;

        EXPECT_FALSE(engine.RemoveLines());

        EXPECT_EQ(st.Field, before);
        // A search that finds nothing must not repaint, pause, update the labels or play a sound.
        EXPECT_TRUE(ws.log.empty());
    }
}

TEST_F(LinesTest, RemovedBallOnALandingCellGivesTheCellItsAnnouncementBack)
{
    SetBoard(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . 4 4 4 4 4 . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
    )");
    // Slot 2 announces colour 6 at (3, 4), the middle of the run. The ball there stays on top, or
    // the row would fall into two pairs and no line would be found.
    Announce(2, 3, 4, 6);

    EXPECT_TRUE(engine.RemoveLines());

    // An announced cell holds 20 plus its colour, here 20 + 6. It does not count as a ball, so the
    // count still drops to 0.
    EXPECT_EQ(At(3, 4), 26);
    EXPECT_EQ(st.BallCount, 0);
}

// Lines are removed one at a time, and the next search sees the board without the balls already
// taken. In the plain L, the row across takes the corner and leaves four below it, too few for a
// line. With a sixth ball below, five are left and score another 5, making 10.
TEST_F(LinesTest, CrossingLinesShareTheirCommonBallWithTheFirstFound)
{
    struct Case {
        const char* name;
        const char* before;
        int points;
        const char* after;
    };
    // An L of five across and five down from its corner at (2, 2); the last case adds a sixth ball below.
    const char* const kL = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . 5 5 5 5 5 . .
        . . 5 . . . . . .
        . . 5 . . . . . .
        . . 5 . . . . . .
        . . 5 . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    // The case table keeps only a pointer into this string, so it has to outlive the loop over the
    // cases.
    const std::string kLWithSixDown = WithRows(kL, 7, ". . 5 . . . . . .");
    const Case cases[] = {
        {"crossing in their middle cells: the vertical comes first and takes the middle",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . 5 . . . .
            . . . . 5 . . . .
            . . 5 5 5 5 5 . .
            . . . . 5 . . . .
            . . . . 5 . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         5,
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . 5 5 . 5 5 . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)"},
        {"an L of five and five: across is tried first and takes the corner", kL, 5,
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . 5 . . . . . .
            . . 5 . . . . . .
            . . 5 . . . . . .
            . . 5 . . . . . .
            . . . . . . . . .
            . . . . . . . . .)"},
        {"an L of five across and six down: five are left below the corner and go too", kLWithSixDown.c_str(), 10,
         kEmptyPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.before);
        st.Score = 0;

        EXPECT_TRUE(engine.RemoveLines());

        EXPECT_EQ(Board(), Picture(c.after));
        EXPECT_EQ(st.Score, c.points);
        EXPECT_EQ(st.BallCount, CountBalls(st.Field));
    }
}

// The vertical starts in row 0 and the six across in row 6, so the scan goes row by row. Going
// column by column, it would meet the run that starts in column 0 first.
TEST_F(LinesTest, SeparateLinesGoOneAfterAnotherInScanOrder)
{
    SetBoard(R"(
        . . . . . . . 1 .
        . . . . . . . 1 .
        . . . . . . . 1 .
        . . . . . . . 1 .
        . . . . . . . 1 .
        . . . . . . . . .
        3 3 3 3 3 3 . . .
        . . . . . . . . .
        . . . . . . . . .
    )");
    st.SoundDelete = true;

    EXPECT_TRUE(engine.RemoveLines());

    ASSERT_EQ(ws.boards.size(), 2u);
    // Each formatted row takes ten characters, nine cells and a line break, so row 6 starts at 60.
    // In the first frame that row is still whole, because only the vertical has gone.
    EXPECT_EQ(FormatBoard(ws.boards[0]).substr(60, 10), "333333...\n") << "the vertical, found first, goes first";
    EXPECT_EQ(Board(), Picture(kEmptyPicture));
    EXPECT_EQ(st.Score, 5 + 12);
    // Each line finishes its own repaint, pause, score update and sound before the next one
    // begins.
    EXPECT_EQ(ws.log, (Log{"RepaintGameField", "Sleep 100", "UpdateScoreLabels", "Sound Delete",
                           "RepaintGameField", "Sleep 100", "UpdateScoreLabels", "Sound Delete"}));
}

TEST_F(LinesTest, RemovedLineBlinksFiveFramesOrVanishesInOne)
{
    struct Case {
        bool animate;
        bool sound;
        // False means the line's cells are drawn empty. The blink starts and ends with false, so
        // its last frame already shows the board as it will remain.
        std::vector<bool> lineShown; // per frame
    };
    const Case cases[] = {
        {true, true, {false, true, false, true, false}},
        {true, false, {false, true, false, true, false}},
        {false, true, {false}},
        {false, false, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "animate " << c.animate << ", sound " << c.sound);
        st = GameState{};
        ws.ClearLog();
        SetBoard(R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            4 . . . . . . . .
            . 7 7 7 7 7 . . .
        )");
        const Grid before = st.Field;
        st.AnimateDelete = c.animate;
        st.SoundDelete = c.sound;

        EXPECT_TRUE(engine.RemoveLines());

        // Stops here on a wrong frame count, because the loop below indexes the recorded boards by
        // the expected number.
        ASSERT_EQ(ws.boards.size(), c.lineShown.size());
        for (size_t f = 0; f < c.lineShown.size(); ++f) {
            Grid shown = before;
            if (!c.lineShown[f])
                for (int col = 1; col <= 5; ++col)
                    shown[col][8] = 0;
            EXPECT_EQ(FormatBoard(ws.boards[f]), FormatBoard(shown)) << "frame " << f;
        }
        Log expected;
        for (size_t f = 0; f < c.lineShown.size(); ++f) {
            expected.push_back("RepaintGameField");
            expected.push_back("Sleep 100");
        }
        // The score labels and the sound come once, after the last frame, however many frames the
        // removal took.
        expected.push_back("UpdateScoreLabels");
        if (c.sound)
            expected.push_back("Sound Delete");
        EXPECT_EQ(ws.log, expected);
        // The ball of colour 4 next to the run is the one that remains.
        EXPECT_EQ(st.BallCount, 1);
        EXPECT_EQ(st.Score, 5);
    }
}

} // namespace
} // namespace gemrow::test
