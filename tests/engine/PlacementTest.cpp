// New game, announcement and drop: the order of the random draws, covered landing cells, the end at 79.
#include "EngineFixture.h"

#include <vector>

namespace gemrow::test {
namespace {

using Log = std::vector<std::string>;
using PlacementTest = EngineTest;

TEST_F(PlacementTest, NewGameDrawsPositionBeforeColourAndAnnouncesColourBeforePosition)
{
    st.Field = ParseBoard(kNoRunBoard); // a new game clears whatever was there
    st.Score = 40;
    st.UndoAvailable = true;
    st.Selected = true;
    ws.now = 0.25;
    ws.Script({
        4, 4, 0,       // ball 1: (4, 4), colour 1
        4, 4, 0, 8, 6, // ball 2: (4, 4) is taken, drawn again: (0, 8), colour 7
        8, 0, 2,       // ball 3: (8, 0), colour 3
        1, 4, 4, 0, 8, 1, 1, // slot 1: colour 2; two balls rejected, then (1, 1)
        4, 1, 1, 2, 2,       // slot 2: colour 5; slot 1's cell rejected, then (2, 2)
        6, 8, 8,             // slot 3: colour 7 at (8, 8)
    });

    engine.NewGame();

    EXPECT_EQ(Board(), Picture(R"(
        . . . . . . . . 3
        . b . . . . . . .
        . . e . . . . . .
        . . . . . . . . .
        . . . . 1 . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        7 . . . . . . . g
    )"));
    EXPECT_TRUE(ws.script.empty()) << ws.script.size() << " scripted numbers left over";
    EXPECT_EQ(st.NextColors, (std::array<std::int32_t, 3>{2, 5, 7}));
    EXPECT_EQ(st.NextPos, (std::array<CellPos, 3>{CellPos{1, 1}, CellPos{2, 2}, CellPos{8, 8}}));
    EXPECT_EQ(st.BallCount, 3);
    EXPECT_EQ(st.Score, 0);
    EXPECT_EQ(st.GameStatus, Status::Playing);
    EXPECT_FALSE(st.UndoAvailable);
    EXPECT_FALSE(st.Selected);
    EXPECT_EQ(st.StartTime, 0.25);
    EXPECT_EQ(ws.log, (Log{"UpdateScoreLabels", "Enable MenuPause", "Enable MenuSave", "Enable MenuEnd",
                           "Disable MenuBack", "RepaintNextBalls", "RepaintGameField", "StartGameTimer"}));
}

struct DropCase {
    const char* name;
    const char* before;
    // A landing cell the picture shows covered or emptied: slot, col, row, colour.
    std::vector<std::array<int, 4>> announce;
    std::vector<int> relocations; // the draws of the covered slots' searches
    const char* after;            // before the new announcement
};

// The new announcement that follows every drop below lands on the top three cells of column 0.
const std::vector<int> kNextAnnouncement = {0, 0, 0, 0, 0, 1, 0, 0, 2};

TEST_F(PlacementTest, DropRelocatesTheBallOfACoveredLandingCell)
{
    const DropCase cases[] = {
        {"a covered slot goes to an empty cell; the others land on their own cells",
         R"(. . . . . . . . .
            . a . . . . . . .
            . . 5 . . . . . .
            . . . c . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         {{2, 2, 2, 2}},
         // slot 1's ball is already on (1, 1); slot 3's cell is still announced; (6, 6) is empty
         {1, 1, 3, 3, 6, 6},
         R"(. . . . . . . . .
            . 1 . . . . . . .
            . . 5 . . . . . .
            . . . 3 . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . 2 . .
            . . . . . . . . .
            . . . . . . . . .)"},
        {"an emptied landing cell taken by an earlier slot's relocation sends its own ball elsewhere",
         R"(. . . . . . . . .
            . 4 . . . . . . .
            . . . . . . . . .
            . . . c . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         {{1, 1, 1, 1}, {2, 2, 2, 2}},
         // slot 1 lands on slot 2's empty cell; slot 2 then skips slot 3's announced cell for (5, 5)
         {2, 2, 3, 3, 5, 5},
         R"(. . . . . . . . .
            . 4 . . . . . . .
            . . 1 . . . . . .
            . . . 3 . . . . .
            . . . . . . . . .
            . . . . . 2 . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.before);
        for (const auto& [slot, col, row, colour] : c.announce)
            Announce(slot, col, row, colour);
        // Slot 3 is the one announced letter of each picture.
        Announce(3, 3, 3, 3);
        const int balls = st.BallCount;
        ws.ClearLog();
        ws.script.assign(c.relocations.begin(), c.relocations.end());
        ws.script.insert(ws.script.end(), kNextAnnouncement.begin(), kNextAnnouncement.end());

        engine.DropNextBalls();

        EXPECT_TRUE(ws.script.empty()) << ws.script.size() << " scripted numbers left over";
        ASSERT_EQ(ws.boards.size(), 1u);
        EXPECT_EQ(FormatBoard(ws.boards[0]), Picture(c.after));
        EXPECT_EQ(st.BallCount, balls + 3);
        EXPECT_EQ(ws.log, Log{"RepaintGameField"});
        EXPECT_EQ(st.NextPos, (std::array<CellPos, 3>{CellPos{0, 0}, CellPos{0, 1}, CellPos{0, 2}}));
        EXPECT_EQ(CheckBoard(st), "") << Board();
    }
}

// 76 balls, three announced cells and the two empty cells (3, 3) and (5, 6); no run anywhere.
constexpr std::string_view kSeventySix = R"(
    1 2 3 4 5 6 7 1 2
    3 4 5 6 7 1 2 3 4
    5 6 7 1 2 3 4 5 6
    7 1 2 . 4 5 6 7 1
    2 3 4 5 6 7 1 2 3
    4 5 6 7 1 2 3 4 5
    6 7 1 2 3 . 5 6 7
    1 2 3 4 5 6 7 a b
    3 4 5 6 7 1 2 3 d
)";

TEST_F(PlacementTest, DropToSeventyNineEndsTheGameKeepingTheDroppedAnnouncement)
{
    SetBoard(kSeventySix);
    ASSERT_EQ(st.BallCount, 76);
    st.UndoAvailable = true;
    const auto colors = st.NextColors;
    const auto positions = st.NextPos;
    GameState atDialog;
    ws.onResultDialog = [&] { atDialog = st; };

    engine.DropNextBalls();

    EXPECT_EQ(ws.randomDraws, 0);
    EXPECT_EQ(st.BallCount, 79);
    EXPECT_EQ(st.GameStatus, Status::Over);
    EXPECT_EQ(atDialog.GameStatus, Status::Over);
    EXPECT_FALSE(atDialog.UndoAvailable);
    EXPECT_EQ(st.NextColors, colors);
    EXPECT_EQ(st.NextPos, positions);
    EXPECT_EQ(ws.log, (Log{"RepaintGameField", "StopGameTimer", "Disable MenuBack", "Disable MenuPause",
                           "Disable MenuSave", "Disable MenuEnd", "ShowResultDialog"}));
}

TEST_F(PlacementTest, DropToSeventyEightAnnouncesTheLastThreeFreeCells)
{
    SetBoard(kSeventySix);
    st.Field[0][0] = kEmptyCell;
    st.BallCount = 75;
    ws.Script({
        3, 0, 4, 0, 0, // slot 1: colour 4; (0, 4) holds a ball, then (0, 0)
        5, 3, 3,       // slot 2: colour 6 at (3, 3)
        0, 5, 6,       // slot 3: colour 1 at (5, 6)
    });

    engine.DropNextBalls();

    EXPECT_TRUE(ws.script.empty());
    EXPECT_EQ(st.BallCount, 78);
    EXPECT_EQ(st.GameStatus, Status::Playing);
    EXPECT_TRUE(ws.Calls("ShowResultDialog").empty());
    EXPECT_EQ(At(0, 0), 24);
    EXPECT_EQ(At(3, 3), 26);
    EXPECT_EQ(At(5, 6), 21);
    EXPECT_EQ(CountBalls(st.Field), 78);
}

} // namespace
} // namespace gemrow::test
