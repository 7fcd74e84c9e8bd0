// The flood from the selected ball, the shortest path it picks, and the move frame by frame.
#include "EngineFixture.h"

#include <algorithm>
#include <deque>
#include <random>
#include <sstream>

namespace gemrow::test {
namespace {

using Log = std::vector<std::string>;
using PathMoveTest = EngineTest;

// Distances as the flood should leave them: a number is the cell's distance, '#' a ball (the selected one
// included) and '.' a free cell the flood cannot reach; both keep their board code in the wave grid.
void ExpectWave(const GameState& st, const Grid& board, std::string_view distances)
{
    // Tokens are read row by row while the grids are indexed by column first, so the row loop has
    // to be the outer one. The wave grid stores a distance as a negative number: the token 5
    // stands for -5, which keeps distances apart from ball and cell codes.
    std::istringstream in{std::string(distances)};
    std::string token;
    for (int row = 0; row < kBoardSize; ++row)
        for (int col = 0; col < kBoardSize; ++col) {
            ASSERT_TRUE(in >> token);
            const std::int32_t expected = token == "#" || token == "." ? board[col][row] : -std::stoi(token);
            EXPECT_EQ(st.WaveField[col][row], expected) << "cell (" << col << ", " << row << ")";
        }
}

TEST_F(PathMoveTest, FloodHoldsEveryReachableCellsDistanceAndCrossesAnnouncedCells)
{
    SetBoard(R"(
        1 . . 2 2 2 2 2 2
        2 2 . 2 . . 2 2 2
        2 a . . . 2 2 . .
        2 2 2 2 . 2 2 . 2
        2 2 2 2 2 2 2 2 2
        2 2 2 2 2 2 2 2 2
        2 2 2 2 2 2 2 2 2
        2 2 2 2 2 2 2 2 2
        2 2 2 2 2 2 2 2 2
    )");
    const Grid board = st.Field;
    Select(0, 0);
    // The destination is a free cell in a pocket closed off by balls, so the search has to exhaust
    // the whole reachable area before it gives up. The wave it leaves behind can then be checked
    // cell by cell. The announced cell at (1, 2) gets distance 5, one more than its neighbour at
    // (2, 2).
    st.DestCol = 8;
    st.DestRow = 2;

    EXPECT_FALSE(engine.FindPathAndMove());

    ExpectWave(st, board, R"(
        # 1 2 # # # # # #
        # # 3 # 7 8 # # #
        # 5 4 5 6 # # . .
        # # # # 7 # # . #
        # # # # # # # # #
        # # # # # # # # #
        # # # # # # # # #
        # # # # # # # # #
        # # # # # # # # #
    )");
}

// Breadth-first search with a queue: the independent measure the flood's distances are held to.
Grid QueueDistances(const Grid& board, int fromCol, int fromRow)
{
    Grid dist{};
    // A distance of -1 marks a cell not reached yet. The test for it below lets a cell into the
    // queue only once, with its shortest distance.
    for (auto& column : dist)
        column.fill(-1);
    std::deque<std::pair<int, int>> queue{{fromCol, fromRow}};
    // The start is entered without asking whether it is free, because the moving ball stands on
    // it.
    dist[fromCol][fromRow] = 0;
    while (!queue.empty()) {
        const auto [c, r] = queue.front();
        queue.pop_front();
        const int next[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
        for (const auto& [nc, nr] : next)
            if (nc >= 0 && nc < kBoardSize && nr >= 0 && nr < kBoardSize && dist[nc][nr] < 0
                && IsFree(board[nc][nr])) {
                dist[nc][nr] = dist[c][r] + 1;
                queue.push_back({nc, nr});
            }
    }
    return dist;
}

TEST_F(PathMoveTest, FloodAgreesWithAQueueSearchOnRandomBoards)
{
    // The fixed seed gives the same boards on every run, so a failing trial can be repeated.
    std::mt19937 rng(20240611);
    for (int trial = 0; trial < 400; ++trial) {
        st = GameState{};
        st.NextPos.fill(kNoCell);
        // The share of balls runs from 20 to 79 percent and starts over every 60 trials, which
        // covers both open boards and boards where most destinations are cut off.
        const int ballPercent = 20 + trial % 60;
        for (auto& column : st.Field)
            for (auto& cell : column) {
                const int roll = static_cast<int>(rng() % 100);
                // With a share of 20, rolls 0 to 19 lay a ball of colour 1 to 7, rolls 20 to 24 an
                // announced cell, and the rest leave the cell empty.
                cell = roll < ballPercent ? 1 + static_cast<int>(rng() % 7) : roll < ballPercent + 5 ? 23 : 0;
            }
        const int sc = static_cast<int>(rng() % 9), sr = static_cast<int>(rng() % 9);
        int dc = static_cast<int>(rng() % 9), dr = static_cast<int>(rng() % 9);
        st.Field[sc][sr] = 4;
        // A destination equal to the start moves one column on, wrapping from 8 to 0. Otherwise
        // emptying the destination below would remove the ball that is to be moved.
        if (dc == sc && dr == sr)
            dc = (dc + 1) % 9;
        st.Field[dc][dr] = 0;
        const Grid board = st.Field;
        Select(sc, sr);
        st.DestCol = static_cast<std::uint8_t>(dc);
        st.DestRow = static_cast<std::uint8_t>(dr);
        // Measured on the copy taken before the move, since a successful move changes the field.
        const Grid dist = QueueDistances(board, sc, sr);

        const bool moved = engine.FindPathAndMove();

        SCOPED_TRACE(FormatBoard(board));
        // Only the start has distance 0 and the destination is never the start, so a value above 0
        // means reachable and -1 means cut off.
        ASSERT_EQ(moved, dist[dc][dr] > 0);
        for (int col = 0; col < kBoardSize; ++col)
            for (int row = 0; row < kBoardSize; ++row) {
                // The start and the cells out of reach keep their board code. The whole grid is
                // compared after successful moves too, so a flood that stopped on reaching the
                // destination would fail here.
                const std::int32_t expected = dist[col][row] > 0 ? -dist[col][row] : board[col][row];
                ASSERT_EQ(st.WaveField[col][row], expected) << "cell (" << col << ", " << row << ")";
            }
    }
}

// Each case offers two equally short ways, so only the order in which the neighbours are tried
// decides. In "right before up" the destination (3, 1) lies at distance 2 and has a ball on its
// left. Its right neighbour (4, 1) and the one above, (3, 0), are both at distance 1, and the
// right one is taken.
TEST_F(PathMoveTest, PathIsTracedBackFromTheDestinationTakingNeighboursLeftRightUpDown)
{
    struct Case {
        const char* name;
        const char* board; // 'S' the moving ball, 'D' the destination
        std::vector<CellPos> path; // from the start's neighbour to the destination
    };
    const Case cases[] = {
        {"left before up",
         "S........ ......... ..D......",
         {{0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"left before right",
         "....S.... ....4.... ....D....",
         {{3, 0}, {3, 1}, {3, 2}, {4, 2}}},
        {"right before up",
         "....S.... ..4D.....",
         {{4, 1}, {3, 1}}},
        {"up before down",
         "......... ......... ......... ......... ..S4D4...",
         {{2, 3}, {3, 3}, {4, 3}, {4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st = GameState{};
        ws.ClearLog();
        std::string picture(c.board);
        picture.erase(std::remove(picture.begin(), picture.end(), ' '), picture.end());
        // The pictures give only the rows that matter; dots fill them up to the full 81 cells.
        // Index i is then column i % 9 and row i / 9.
        picture.resize(81, '.');
        const int start = static_cast<int>(picture.find('S'));
        const int dest = static_cast<int>(picture.find('D'));
        picture[start] = '6';
        picture[dest] = '.';
        SetBoard(picture);
        // The path is read from the first frame of an animated move, which shows it before the
        // ball sets off.
        st.AnimateMove = true;
        Select(start % 9, start / 9);
        st.DestCol = static_cast<std::uint8_t>(dest % 9);
        st.DestRow = static_cast<std::uint8_t>(dest / 9);

        ASSERT_TRUE(engine.FindPathAndMove());

        ASSERT_FALSE(ws.boards.empty());
        const Grid& marked = ws.boards[0];
        std::vector<CellPos> path(c.path.size());
        // Path cells carry their step as a negative number, so -1 is the cell next to the start
        // and goes to index 0 of the list. Collecting them by step rebuilds the order of the walk
        // whichever way the grid is scanned.
        for (std::uint8_t col = 0; col < kBoardSize; ++col)
            for (std::uint8_t row = 0; row < kBoardSize; ++row)
                if (marked[col][row] < 0) {
                    const size_t step = static_cast<size_t>(-marked[col][row]);
                    // Has to stop the test before the write below, which would otherwise run past
                    // the end of the list.
                    ASSERT_LE(step, path.size()) << "too long a path\n" << FormatBoard(marked);
                    path[step - 1] = CellPos{col, row};
                }
        EXPECT_EQ(path, c.path) << FormatBoard(marked);
    }
}

TEST_F(PathMoveTest, AnimatedMoveShowsThePathThenWalksAlongItShrinkingIt)
{
    for (const bool soundMove : {true, false}) {
        SCOPED_TRACE(soundMove ? "with the move sound" : "without the move sound");
        st = GameState{};
        ws.ClearLog();
        SetBoard(R"(
            3 . . . . . . . .
            . . . . . . . . .
            e . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
        )");
        const Grid before = st.Field;
        st.AnimateMove = true;
        st.SoundMove = soundMove;
        Select(0, 0);
        st.DestCol = 2;
        st.DestRow = 2;

        ASSERT_TRUE(engine.FindPathAndMove());

        // Two shortest ways lead back from (2, 2); the trace takes the left neighbour first, so the ball
        // goes down, across the announced cell, then right.
        ASSERT_EQ(ws.boards.size(), 5u);
        const Grid& path = ws.boards[0];
        EXPECT_EQ(path[0][1], -1);
        EXPECT_EQ(path[0][2], -2);
        EXPECT_EQ(path[1][2], -3);
        EXPECT_EQ(path[2][2], -4);
        // The first three rows of each frame, with a star for a cell still marked as path. The
        // announced cell shows as a star while the path lies ahead, as the ball when it passes,
        // and as its own code again in the fourth frame.
        const char* frames[] = {
            "3........\n*........\n***......\n",
            ".........\n3........\n***......\n",
            ".........\n.........\n3**......\n",
            ".........\n.........\ne3*......\n",
            ".........\n.........\ne.3......\n",
        };
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(FormatBoard(ws.boards[f]).substr(0, 30), frames[f]) << "frame " << f;
        for (int f = 1; f < 5; ++f) // the path ahead keeps its step numbers
            EXPECT_EQ(ws.boards[f][2][2], f < 4 ? -4 : 3);

        // The frame that shows the path has neither a sound nor a pause; only the four steps after
        // it have them.
        Log expected{"RepaintGameField"};
        for (int step = 0; step < 4; ++step) {
            expected.push_back("RepaintGameField");
            if (soundMove)
                expected.push_back("Sound Move");
            expected.push_back("Sleep 100");
        }
        EXPECT_EQ(ws.log, expected);
        EXPECT_FALSE(st.Selected);
        EXPECT_EQ(st.UndoField, before) << "the snapshot is the board before the move, free of path codes";
        EXPECT_EQ(st.UndoBallCount, 1);
    }
}

TEST_F(PathMoveTest, AnimatedMoveTakesOneFramePerStep)
{
    // On an empty board the shortest way is the sum of both distances, so (8, 8) takes 8 + 8 = 16
    // steps and 17 frames.
    struct Case {
        int toCol, toRow, steps;
    };
    for (const Case c : {Case{1, 0, 1}, Case{0, 1, 1}, Case{8, 8, 16}, Case{8, 0, 8}}) {
        SCOPED_TRACE(::testing::Message() << "to (" << c.toCol << ", " << c.toRow << ")");
        st = GameState{};
        ws.ClearLog();
        // A ball in the top left corner followed by 80 free cells makes up the 81 of the board.
        SetBoard(std::string(80, '.').insert(0, "5"));
        st.AnimateMove = true;
        Select(0, 0);
        st.DestCol = static_cast<std::uint8_t>(c.toCol);
        st.DestRow = static_cast<std::uint8_t>(c.toRow);

        ASSERT_TRUE(engine.FindPathAndMove());

        EXPECT_EQ(ws.boards.size(), static_cast<size_t>(c.steps + 1));
        EXPECT_EQ(ws.Calls("Sleep").size(), static_cast<size_t>(c.steps));
        EXPECT_EQ(At(c.toCol, c.toRow), 5);
        EXPECT_EQ(At(0, 0), 0);
        EXPECT_EQ(CountBalls(st.Field), 1);
    }
}

TEST_F(PathMoveTest, LeavingAnAnnouncedCellRestoresItWhenAnimatedAndEmptiesItWhenInstant)
{
    struct Case {
        bool animate;
        // Slot 1 announces colour 5 on the start cell, hence 25 once the animated move has left
        // it. The instant move leaves 0 there.
        std::int32_t startAfter;
        // Moving one cell takes two frames when animated, the path and the step, and a single
        // repaint without a pause when instant.
        size_t frames;
        size_t sleeps;
    };
    for (const Case c : {Case{true, 25, 2, 1}, Case{false, 0, 1, 0}}) {
        SCOPED_TRACE(c.animate ? "animated" : "instant");
        st = GameState{};
        ws.ClearLog();
        // The ball stands on slot 1's landing cell; the destination is slot 2's.
        SetBoard(R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . 3 . . . .
            . . . . g . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
        )");
        Announce(2, 4, 5, 7);
        Announce(1, 4, 4, 5);
        st.AnimateMove = c.animate;
        st.SoundMove = true;
        Select(4, 4);
        st.DestCol = 4;
        st.DestRow = 5;

        ASSERT_TRUE(engine.FindPathAndMove());

        EXPECT_EQ(At(4, 4), c.startAfter);
        EXPECT_EQ(At(4, 5), 3);
        EXPECT_EQ(ws.boards.size(), c.frames);
        EXPECT_EQ(ws.Calls("Sleep").size(), c.sleeps);
        EXPECT_EQ(ws.Calls("Sound").size(), c.sleeps) << "only the animated move sounds";
        // The snapshot holds the board from before the move in both modes: the ball on its start,
        // and the announcement 27 (20 plus colour 7) on the destination.
        EXPECT_EQ(st.UndoField[4][4], 3);
        EXPECT_EQ(st.UndoField[4][5], 27);
    }
}

TEST_F(PathMoveTest, UnreachableDestinationChangesNothingButTheWave)
{
    SetBoard(R"(
        . . . . . . . . .
        . 4 . . . . . . .
        . . . . . . 2 . .
        . . . . . 2 . 2 .
        . . . . . . 2 . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
    )");
    st.AnimateMove = true;
    // The undo snapshot is given a board and a score of its own, so a failed move that stored a
    // new snapshot would be noticed.
    st.UndoField = ParseBoard(kNoRunBoard);
    st.UndoScore = 17;
    // Copied before the ball is selected, so the selection is checked on its own below: a refused
    // move has to leave the ball selected.
    const GameState before = st;
    Select(1, 1);
    // The cell (6, 3) is free, but balls stand on all four sides of it. The flood moves only
    // across sides, so the open diagonals do not help.
    st.DestCol = 6;
    st.DestRow = 3;

    EXPECT_FALSE(engine.FindPathAndMove());

    EXPECT_EQ(st.Field, before.Field);
    EXPECT_EQ(st.UndoField, before.UndoField);
    EXPECT_EQ(st.UndoScore, 17);
    EXPECT_TRUE(st.Selected);
    // Although animation is on, a refused move must not repaint, pause or make a sound.
    EXPECT_TRUE(ws.log.empty());
}

} // namespace
} // namespace gemrow::test
