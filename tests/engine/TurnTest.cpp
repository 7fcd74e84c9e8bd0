// Clicks into turns: selection, the ignored clicks, the order of a turn, the strip click and undo.
#include "EngineFixture.h"

#include <functional>

namespace gemrow::test {
namespace {

using Log = std::vector<std::string>;
using TurnTest = EngineTest;

// Rows run downwards and columns across, and cells are named (col, row). A digit is a ball of that
// colour and a letter an announced cell, a for colour 1, b for 2, c for 3. So the only balls here
// are colour 3 at (1, 1) and colour 5 at (8, 7), and the cells (4, 4), (6, 6) and (7, 7) are
// announced but still free to click or move to.
constexpr std::string_view kFewBalls = R"(
    . . . . . . . . .
    . 3 . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . a . . . .
    . . . . . . . . .
    . . . . . . b . .
    . . . . . . . c 5
    . . . . . . . . .
)";

// Four balls of colour 1 wait in a row for slot 1's, announced at the row's end; a ball of colour 2 stands apart.
constexpr std::string_view kFourWaitForAFifth = R"(
    . . . . . . . . .
    . 2 . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    1 1 1 1 a . . . .
    . . . . . . . . .
    . . . . . . b . .
    . . . . . . . c .
    . . . . . . . . .
)";

// Three clicks in a row on one board: a first ball, another ball, then that same ball again. Each
// must leave the same log, so the engine may not skip the repaint or the sound for a ball that is
// already selected. Switching the sound off must drop only the sound entry, not the repaint.
TEST_F(TurnTest, ClickOnABallSelectsItAndClickOnAnotherMovesTheSelection)
{
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with the select sound" : "without it");
        st = GameState{};
        ws.ClearLog();
        SetBoard(kFewBalls);
        st.SoundSelect = sound;
        const Log once = sound ? Log{"RepaintGameField", "Sound Select"} : Log{"RepaintGameField"};

        Click(1, 1);
        EXPECT_TRUE(st.Selected);
        EXPECT_EQ(st.SelCol, 1);
        EXPECT_EQ(st.SelRow, 1);
        EXPECT_EQ(ws.log, once);

        ws.ClearLog();
        Click(8, 7);
        EXPECT_EQ(st.SelCol, 8);
        EXPECT_EQ(st.SelRow, 7);
        EXPECT_EQ(ws.log, once);

        ws.ClearLog();
        Click(8, 7);
        EXPECT_TRUE(st.Selected) << "a click never deselects";
        EXPECT_EQ(ws.log, once);
        EXPECT_FALSE(st.UndoAvailable);
    }
}

// Each case departs from a plain left click in one respect and must leave the log, the board and
// the selection as they were. A ball is selected in the cases that aim at the empty cell (2, 2)
// because a plain click there would carry out a move; with nothing selected the click would be
// ignored anyway and the case would prove nothing.
TEST_F(TurnTest, ClicksThatAreNotPlainLeftClicksOnOneCellDuringPlayDoNothing)
{
    struct Case {
        const char* name;
        Status status;
        bool selected; // the ball at (8, 7)
        MouseButton downButton;
        ShiftState downShift;
        int downCol, downRow;
        MouseButton upButton;
        ShiftState upShift;
        int upCol, upRow;
    };
    const MouseButton L = MouseButton::Left, R = MouseButton::Right;
    const Status playing = Status::Playing;
    // For comparison, a plain click is Left with LeftButtonHeld at the press and Left with an
    // empty shift state at the release, both on one cell. The held state differs between the two
    // because the released button no longer counts as held.
    const Case cases[] = {
        {"right button", playing, false, R, RightButtonHeld, 1, 1, R, 0, 1, 1},
        {"right button, ball selected, onto an empty cell", playing, true, R, RightButtonHeld, 2, 2, R, 0, 2, 2},
        {"Ctrl held at the release", playing, false, L, LeftButtonHeld, 1, 1, L, CtrlKey, 1, 1},
        {"Shift held at the release", playing, true, L, LeftButtonHeld, 2, 2, L, ShiftKey, 2, 2},
        {"Alt held at the release", playing, false, L, LeftButtonHeld, 1, 1, L, AltKey, 1, 1},
        {"right button still held at the release", playing, false, L, LeftButtonHeld, 1, 1, L, RightButtonHeld, 1,
         1},
        {"Ctrl held at the press", playing, false, L, LeftButtonHeld | CtrlKey, 1, 1, L, 0, 1, 1},
        {"right button also held at the press", playing, true, L, LeftButtonHeld | RightButtonHeld, 2, 2, L, 0, 2,
         2},
        {"press on one ball, release on another", playing, false, L, LeftButtonHeld, 1, 1, L, 0, 8, 7},
        {"press on an empty cell, release on a ball", playing, false, L, LeftButtonHeld, 2, 2, L, 0, 1, 1},
        {"ball selected, press on one empty cell, release on another", playing, true, L, LeftButtonHeld, 2, 2, L, 0,
         3, 3},
        {"before the first game", Status::Idle, false, L, LeftButtonHeld, 1, 1, L, 0, 1, 1},
        {"paused", Status::Paused, false, L, LeftButtonHeld, 1, 1, L, 0, 1, 1},
        {"game over, on a ball", Status::Over, false, L, LeftButtonHeld, 1, 1, L, 0, 1, 1},
        {"game over, ball selected, on an empty cell", Status::Over, true, L, LeftButtonHeld, 2, 2, L, 0, 2, 2},
        {"empty cell with nothing selected", playing, false, L, LeftButtonHeld, 2, 2, L, 0, 2, 2},
        {"announced cell with nothing selected", playing, false, L, LeftButtonHeld, 4, 4, L, 0, 4, 4},
        {"outside the board", playing, true, L, LeftButtonHeld, -1, 9, L, 0, -1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st = GameState{};
        SetBoard(kFewBalls);
        // Set after the board, so that the status of the case is the one in force when the click
        // comes.
        st.GameStatus = c.status;
        st.SoundSelect = st.SoundStop = st.SoundMove = true;
        if (c.selected)
            Select(8, 7);
        // An engine that has seen no press yet, so no case inherits the press of the one before.
        Engine fresh{st, ws, ws};
        // Taken after the selection is set up, and the log is cleared after it too, so the checks
        // below see only what the press and release do.
        const GameState before = st;
        ws.ClearLog();

        fresh.DrawGridGameFieldMouseDown(c.downButton, c.downShift, c.downCol, c.downRow);
        EXPECT_EQ(fresh.DrawGridGameFieldMouseUp(c.upButton, c.upShift, c.upCol, c.upRow), ReleaseResult::Ignored);

        // The message is evaluated only when the check fails, so front() is never called on an
        // empty log.
        EXPECT_TRUE(ws.log.empty()) << ws.log.front();
        EXPECT_EQ(st.Field, before.Field);
        EXPECT_EQ(st.Selected, before.Selected);
        EXPECT_EQ(st.SelCol, before.SelCol);
        EXPECT_EQ(st.SelRow, before.SelRow);
    }
}

// What the window learns of a release, to tell the player: each plain left click that the rules act on says
// which of its three things it did.
TEST_F(TurnTest, ReleaseSaysWhatItDid)
{
    struct Case {
        const char* name;
        int selCol, selRow; // -1: nothing selected
        int col, row;
        ReleaseResult result;
        bool moved;
    };
    const Case cases[] = {
        {"a ball, nothing selected", -1, -1, 1, 1, ReleaseResult::Selected, false},
        {"another ball than the selected one", 1, 1, 8, 7, ReleaseResult::Selected, false},
        {"the selected ball again", 8, 7, 8, 7, ReleaseResult::Selected, false},
        {"an empty cell in reach", 1, 1, 2, 2, ReleaseResult::Moved, true},
        {"an announced cell in reach", 1, 1, 4, 4, ReleaseResult::Moved, true},
        {"a cell shut in by balls", 1, 1, 8, 4, ReleaseResult::NoPath, false},
        {"an empty cell, nothing selected", -1, -1, 2, 2, ReleaseResult::Ignored, false},
    };
    // Assigning a fresh state in place clears the undo left by an earlier case that moved. Without
    // that, UndoAvailable could not serve below as the sign that this very click carried out a
    // move.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st = GameState{};
        // (8, 4) is empty, but the balls at (7, 3), (8, 3), (7, 4), (7, 5) and (8, 5) close it on
        // every side, corners included.
        SetBoard(R"(
            . . . . . . . . .
            . 3 . . . . . . .
            . . . . . . . . .
            . . . . . . . 2 2
            . . . . a . . 2 .
            . . . . . . . 2 2
            . . . . . . . b .
            . . . . . . . c 5
            . . . . . . . . .
        )");
        if (c.selCol >= 0)
            Select(c.selCol, c.selRow);
        // The two cases that move a ball complete no line, so balls drop and a new announcement is
        // drawn. Moving onto (4, 4) also covers a landing cell, whose ball then needs a search for
        // another one. Seeding inside the loop gives each case the same numbers whatever ran
        // before it.
        ws.Seed(7);
        EXPECT_EQ(Click(c.col, c.row), c.result);
        EXPECT_EQ(st.UndoAvailable, c.moved);
    }
}

TEST_F(TurnTest, UnreachableCellSoundsStopAndKeepsTheBallSelected)
{
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with the stop sound" : "without it");
        st = GameState{};
        // The target (8, 4) shares its pocket with (8, 5), and both are announced cells. The
        // pocket meets the outside only corner to corner, between (7, 6) and (8, 5), so this board
        // also holds the rule that a path takes no diagonal steps.
        SetBoard(R"(
            . . . . . . . . .
            . 3 . . . . . . .
            . . . . . . . . .
            . . . . . . . 2 2
            . . . . a . . 2 b
            . . . . . . . 2 c
            . . . . . . . . 2
            . . . . . . . . .
            . . . . . . . . .
        )");
        st.SoundStop = sound;
        const Grid before = st.Field;

        Move(1, 1, 8, 4);

        EXPECT_EQ(ws.log, sound ? Log{"Sound Stop"} : Log{});
        EXPECT_EQ(st.Field, before);
        EXPECT_TRUE(st.Selected);
        EXPECT_FALSE(st.UndoAvailable);

        // Nine numbers for the announcement that follows the successful move: colour 1 at (0, 0),
        // (0, 1) and (0, 2). The landing cells of the drop itself are all uncovered, so they need
        // no draws.
        ws.Script({0, 0, 0, 0, 0, 1, 0, 0, 2});
        // One click is enough, because the blocked move left the ball at (1, 1) selected.
        Click(2, 1);
        EXPECT_EQ(At(2, 1), 3) << "a reachable cell next carries out the turn";
        EXPECT_TRUE(st.UndoAvailable);
    }
}

// The turn in order: the ball moves, a first scan finds nothing, three balls drop, the next three
// are announced, and a second scan removes what the drop completed. Here slot 1's ball lands on
// (4, 4) and makes a row of five, so 5 balls become 8 and then 3, for 5 points. Undo then has to
// reverse the whole turn, the drop and the line included.
TEST_F(TurnTest, MoveThatRemovesNothingDropsAnnouncesAndThenScans)
{
    SetBoard(kFourWaitForAFifth);
    const GameState before = st;
    // The announcement is drawn while the dropped ball's line still stands: (0, 4) holds a ball and is
    // rejected. Had the scan come first, (0, 4) would be free and taken.
    ws.Script({
        4, 0, 4, 8, 8, // slot 1: colour 5 at (8, 8)
        5, 0, 0,       // slot 2: colour 6 at (0, 0)
        6, 0, 1,       // slot 3: colour 7 at (0, 1)
    });

    Move(1, 1, 2, 1);

    EXPECT_TRUE(ws.script.empty());
    // In order: the moved ball is painted, undo is enabled, the dropped balls are painted, the
    // line is shown for a moment before it goes, and then the score, the board and the strip are
    // brought up to date.
    EXPECT_EQ(ws.log, (Log{"RepaintGameField", "Enable MenuBack", "RepaintGameField", "RepaintGameField", "Sleep 100",
                           "UpdateScoreLabels", "RepaintGameField", "RepaintNextBalls"}));
    EXPECT_EQ(Board(), Picture(R"(
        f . . . . . . . .
        g . 2 . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . 2 . .
        . . . . . . . 3 .
        . . . . . . . . e
    )"));
    EXPECT_EQ(st.Score, 5);
    EXPECT_EQ(st.BallCount, 3);
    EXPECT_FALSE(st.Selected);
    EXPECT_TRUE(st.UndoAvailable);
    EXPECT_TRUE(ws.menuEnabled[static_cast<int>(MenuItem::MenuBack)]);
    EXPECT_EQ(st.UndoField, before.Field);

    // Selects the moved ball so that undo has a selection to clear; the move itself had already
    // ended the earlier one.
    Click(2, 1);
    ASSERT_TRUE(st.Selected);
    ws.ClearLog();
    engine.MenuBackClick();

    EXPECT_EQ(ws.log, (Log{"Disable MenuBack", "RepaintGameField", "RepaintNextBalls", "UpdateScoreLabels"}));
    EXPECT_EQ(st.Field, before.Field);
    EXPECT_EQ(st.NextColors, before.NextColors);
    EXPECT_EQ(st.NextPos, before.NextPos);
    EXPECT_EQ(st.Score, 0);
    EXPECT_EQ(st.BallCount, 5);
    EXPECT_FALSE(st.Selected);
    EXPECT_FALSE(st.UndoAvailable);
    EXPECT_FALSE(ws.menuEnabled[static_cast<int>(MenuItem::MenuBack)]) << "undo cannot be repeated";
}

// The first scan finds the line, so the turn ends there: no drop, no random draws, and the old
// announcement stands. Starting from a score of 10 shows that the line adds its 5 points and that
// undo restores the earlier score instead of clearing it.
TEST_F(TurnTest, MoveThatCompletesALineDropsNothingAndUndoBringsTheLineBack)
{
    SetBoard(R"(
        . . . . . . . . a
        . . . . . . . . b
        . . . . . . . . c
        . . . . . . . . .
        6 6 6 6 . . . . .
        . . . . . . . . .
        . . . . 6 . . . .
        . . . . . . . . .
        . . . . . . . . .
    )");
    st.Score = 10;
    st.AnimateMove = true;
    const GameState before = st;

    Move(4, 6, 4, 4);

    EXPECT_EQ(ws.randomDraws, 0);
    // The way from (4, 6) to (4, 4) is two steps, which give the two sleeps before undo is
    // enabled. The third sleep belongs to the removal of the line.
    EXPECT_EQ(ws.log, (Log{"RepaintGameField", "RepaintGameField", "Sleep 100", "RepaintGameField", "Sleep 100",
                           "Enable MenuBack", "RepaintGameField", "Sleep 100", "UpdateScoreLabels",
                           "RepaintGameField", "RepaintNextBalls"}));
    EXPECT_EQ(CountBalls(st.Field), 0);
    EXPECT_EQ(st.Score, 15);
    EXPECT_EQ(st.NextPos, before.NextPos);
    EXPECT_EQ(st.NextColors, before.NextColors);
    EXPECT_EQ(CheckBoard(st), "") << Board();

    engine.MenuBackClick();

    EXPECT_EQ(st.Field, before.Field);
    EXPECT_EQ(st.Score, 10);
    EXPECT_EQ(st.BallCount, 5);
}

// A strip click drops and announces like a turn, but it neither scans nor takes a new undo
// snapshot. The row of five it completes therefore stays, unscored, until the scan of the next
// move.
TEST_F(TurnTest, StripClickDropsWithoutScanKeepingSelectionAndUndo)
{
    SetBoard(kFourWaitForAFifth);
    Select(1, 1);
    // As if the last move had been taken back to this board.
    st.UndoAvailable = true;
    st.TakeUndoSnapshot();
    const GameState before = st;
    // The announcement that follows the drop: colour 1 at (8, 8), (8, 7) and (8, 6), away from the
    // row of five and from the cells the next move uses.
    ws.Script({0, 8, 8, 0, 8, 7, 0, 8, 6});

    EXPECT_TRUE(engine.DrawGridNextBallsClick());

    EXPECT_EQ(ws.log, (Log{"RepaintGameField", "RepaintNextBalls", "RepaintGameField"}));
    EXPECT_EQ(CountBalls(st.Field), 8) << "the line of five the drop completed stays";
    EXPECT_EQ(st.BallCount, 8);
    EXPECT_EQ(st.Score, 0);
    EXPECT_TRUE(st.Selected);
    EXPECT_EQ(st.SelCol, 1);
    EXPECT_TRUE(st.UndoAvailable);
    EXPECT_EQ(st.UndoField, before.Field);

    // The next move's first scan takes the line, so that move drops nothing.
    ws.ClearLog();
    // The selection outlived the strip click, so this single click is a whole move. It takes 8
    // balls down to 3, and the draw count stays at the strip click's nine.
    Click(2, 1);
    EXPECT_EQ(st.Score, 5);
    EXPECT_EQ(st.BallCount, 3);
    EXPECT_TRUE(ws.script.empty());
    EXPECT_EQ(ws.randomDraws, 9);

    // Undo goes back to before that move, strip balls included.
    engine.MenuBackClick();
    EXPECT_EQ(CountBalls(st.Field), 8);
    EXPECT_EQ(At(1, 1), 2);
}

// What a game counts for its history: moves carried out, lines removed and their balls; a blocked move, a strip
// drop and an undone move count nothing, and an undo takes back the lines of the move it undoes.
TEST_F(TurnTest, TheTallyCountsMovesAndLinesAndUndoTakesThemBack)
{
    constexpr std::string_view kRedsAndAFifth = R"(
        . . . . . . . . a
        . . . . . . . . b
        . . . . . . . . c
        . . . . . . . . .
        6 6 6 6 . . 2 . .
        . . . . . . . . .
        . . . . 6 . . . .
        . . . . . . . . .
        . . . . . . . . .
    )";
    // (0, 0) is shut in by the balls at (1, 0) and (0, 1), while its diagonal neighbour (1, 1) is
    // empty and is no way in.
    constexpr std::string_view kWalledIn = R"(
        . 3 . . . . . . a
        3 . . . . . . . b
        . . . . . . . . c
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . 2
    )";
    // The expected tallies read moves, lines, balls in lines. An undo goes back one move and not
    // to the start: after a plain move and a line the tally is {2, 1, 5}, and undoing the line
    // leaves {1, 0, 0}.
    const struct {
        const char* name;
        std::string_view board;
        std::function<void()> turns;
        GameTally expected;
    } cases[] = {
        {"a line of five", kRedsAndAFifth, [this] { Move(4, 6, 4, 4); }, {1, 1, 5}},
        {"a move that removes nothing", kRedsAndAFifth, [this] { Move(6, 4, 7, 4); }, {1, 0, 0}},
        {"two moves, the second a line", kRedsAndAFifth,
         [this] {
             Move(6, 4, 7, 4);
             Move(4, 6, 4, 4);
         },
         {2, 1, 5}},
        {"an undone move", kRedsAndAFifth,
         [this] {
             Move(6, 4, 7, 4);
             engine.MenuBackClick();
         },
         {0, 0, 0}},
        {"an undo after a line", kRedsAndAFifth,
         [this] {
             Move(6, 4, 7, 4);
             Move(4, 6, 4, 4);
             engine.MenuBackClick();
         },
         {1, 0, 0}},
        {"a strip drop", kRedsAndAFifth, [this] { engine.DrawGridNextBallsClick(); }, {0, 0, 0}},
        {"a blocked move", kWalledIn, [this] { Move(8, 8, 0, 0); }, {0, 0, 0}},
    };
    // The turns are stored as functions and run only after the state, the log, the generator and
    // the board have been set afresh, so no case counts the moves of the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        st = GameState{};
        ws.ClearLog();
        // The new announcements come from a seeded generator: three scattered balls, no line of their making.
        ws.script.clear();
        ws.Seed(7);
        SetBoard(c.board);
        c.turns();
        EXPECT_EQ(st.Tally, c.expected) << st.Tally.Moves << " moves, " << st.Tally.Lines << " lines, "
                                        << st.Tally.LineBalls << " balls";
    }
}

// Outside play the click must report false, where a drop reports true, and must touch neither the
// board nor the window. The status is set after the board, so that it is the one in force at the
// click.
TEST_F(TurnTest, StripClickOutsidePlayDoesNothing)
{
    for (const Status status : {Status::Idle, Status::Paused, Status::Over}) {
        SetBoard(kFewBalls);
        st.GameStatus = status;
        const Grid before = st.Field;
        ws.ClearLog();

        EXPECT_FALSE(engine.DrawGridNextBallsClick()) << static_cast<int>(status);

        EXPECT_TRUE(ws.log.empty());
        EXPECT_EQ(st.Field, before);
    }
}

} // namespace
} // namespace gemrow::test
