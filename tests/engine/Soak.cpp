// Thousands of random games, checking the board's invariants after every action of the player.
#include "BoardText.h"
#include "RandomPlayer.h"
#include "RecordingServices.h"
#include "SavedGameChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

namespace gemrow::test {
namespace {

// The points of a run of 5, 6, 7, 8 and 9 balls.
constexpr int kPointsOfARun[] = {5, 12, 21, 32, 45};

// Quiet services that also note each scored line and the result dialog, and refuse a random search that
// would never end.
class SoakServices : public QuietServices {
public:
    SoakServices(const GameState& state, unsigned seed) : QuietServices(seed), state(state) {}

    // During a scan this follows the line's removal from the board and its score, before BallCount drops.
    void UpdateScoreLabels() override
    {
        lines.push_back({state.BallCount - CountBalls(state.Field), state.Score - scoreBefore});
        scoreBefore = state.Score;
    }

    void SetMenuEnabled(MenuItem item, bool enabled) override
    {
        if (item == MenuItem::MenuBack)
            menuBack = enabled;
    }

    void ShowResultDialog() override
    {
        QuietServices::ShowResultDialog();
        resultBallCount = state.BallCount;
        resultScore = state.Score;
        resultStatus = state.GameStatus;
    }

    int RandomBelow(int bound) override
    {
        if (++draws > 100000)
            throw std::runtime_error("a random search for a free cell does not end");
        return QuietServices::RandomBelow(bound);
    }

    // Before each action.
    void Reset()
    {
        lines.clear();
        scoreBefore = state.Score;
        draws = 0;
    }

    struct Line {
        int length;
        int points;
    };
    const GameState& state;
    std::vector<Line> lines;
    int scoreBefore = 0;
    int draws = 0;
    bool menuBack = false;
    int resultBallCount = 0;
    int resultScore = 0;
    Status resultStatus = Status::Idle;
};

bool HasRun(const Grid& field)
{
    constexpr int dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            if (!IsBall(field[col][row]))
                continue;
            for (const auto& [dc, dr] : dirs) {
                int length = 1;
                for (int c = col + dc, r = row + dr;
                     c >= 0 && c < kBoardSize && r < kBoardSize && field[c][r] == field[col][row]; c += dc, r += dr)
                    ++length;
                if (length >= 5)
                    return true;
            }
        }
    return false;
}

TEST(SoakTest, RandomGamesKeepTheBoardSound)
{
    constexpr int kGames = 3000;
    std::map<std::string, int> seen;
    for (int game = 0; game < kGames; ++game) {
        SCOPED_TRACE(::testing::Message() << "game " << game);
        GameState st;
        // Mostly instant; some games animate, which the double makes free, to cover the marked path.
        st.AnimateMove = game % 4 == 1;
        st.AnimateDelete = game % 4 == 2;
        st.SoundDelete = st.SoundMove = st.SoundSelect = st.SoundStop = true;
        SoakServices ws(st, 1000 + game);
        Engine engine(st, ws, ws);
        RandomPlayer player(st, engine, 5000 + game);
        // Every third game plays for lines, so long runs, crossings and board-filling drops with lines
        // come up too.
        player.greedyPercent = game % 3 == 0 ? 90 : 0;

        engine.NewGame();
        ASSERT_EQ(CheckBoard(st), "") << FormatBoard(st.Field);
        ASSERT_EQ(st.BallCount, 3);
        GameState beforeLastMove = st;
        int actions = 0;
        while (st.GameStatus == Status::Playing) {
            ASSERT_LT(++actions, 5000) << "the game does not end";
            const GameState before = st;
            ws.Reset();

            const RandomPlayer::Action action = player.Act();

            ASSERT_EQ(CheckBoard(st), "") << FormatBoard(st.Field);
            ASSERT_EQ(ws.menuBack, st.UndoAvailable);
            ASSERT_TRUE(st.GameStatus == Status::Playing || st.GameStatus == Status::Over);
            if (st.GameStatus == Status::Over) {
                ASSERT_EQ(ws.resultDialogs, 1);
                ASSERT_GE(ws.resultBallCount, kFullBoard);
                ASSERT_EQ(ws.resultScore, st.Score) << "the result is the score the player sees";
                ASSERT_EQ(ws.resultStatus, Status::Over);
                ASSERT_FALSE(st.UndoAvailable);
            }
            switch (action) {
            case RandomPlayer::Action::Move: {
                ++seen["moves"];
                ASSERT_FALSE(st.Selected);
                ASSERT_FALSE(HasRun(st.Field)) << "a run is left after the turn's scans\n" << FormatBoard(st.Field);
                int removed = 0;
                for (const auto& line : ws.lines) {
                    ASSERT_GE(line.length, 5);
                    ASSERT_LE(line.length, 9) << "a run longer than the board";
                    ASSERT_EQ(line.points, kPointsOfARun[line.length - 5]) << "a run of " << line.length;
                    removed += line.length;
                    ++seen["lines of " + std::to_string(line.length)];
                }
                const int dropped = st.BallCount - before.BallCount + removed;
                ASSERT_TRUE(dropped == 0 || dropped == 3) << dropped << " balls came from nowhere";
                if (dropped == 0) {
                    ASSERT_FALSE(ws.lines.empty());
                    ASSERT_EQ(st.NextPos, before.NextPos) << "nothing dropped, so the announcement stands";
                }
                if (dropped == 3 && before.BallCount + 3 >= kFullBoard && st.GameStatus == Status::Playing)
                    ++seen["board-filling drops whose lines let the game go on"];
                ASSERT_EQ(st.UndoField, before.Field);
                beforeLastMove = before;
                break;
            }
            case RandomPlayer::Action::Blocked:
                ++seen["unreachable destinations"];
                ASSERT_EQ(st.Field, before.Field);
                ASSERT_TRUE(st.Selected);
                ASSERT_EQ(st.UndoAvailable, before.UndoAvailable);
                break;
            case RandomPlayer::Action::Strip:
                ++seen["strip clicks"];
                ASSERT_TRUE(ws.lines.empty()) << "a strip click scans nothing";
                ASSERT_EQ(st.BallCount, before.BallCount + 3);
                ASSERT_EQ(st.Selected, before.Selected);
                if (st.GameStatus == Status::Playing) { // the end of a game takes undo away
                    ASSERT_EQ(st.UndoAvailable, before.UndoAvailable);
                }
                break;
            case RandomPlayer::Action::Undo:
                ++seen["undos"];
                ASSERT_EQ(st.Field, beforeLastMove.Field);
                ASSERT_EQ(st.NextPos, beforeLastMove.NextPos);
                ASSERT_EQ(st.NextColors, beforeLastMove.NextColors);
                ASSERT_EQ(st.Score, beforeLastMove.Score);
                ASSERT_FALSE(st.UndoAvailable);
                ASSERT_FALSE(st.Selected);
                break;
            }
        }
        ++seen["games"];
    }
    for (const auto& [what, count] : seen)
        std::printf("%8d %s\n", count, what.c_str());

    // The games must reach what the checks above are for, often enough to mean something: a player that no
    // longer aims for lines, or never undoes or clicks the strip, fails here. Each floor is about a third of
    // what these seeds give.
    int longLines = 0;
    for (int length = 6; length <= kBoardSize; ++length)
        longLines += seen["lines of " + std::to_string(length)];
    EXPECT_GE(longLines, 30) << "lines of six or more";
    EXPECT_GE(seen["board-filling drops whose lines let the game go on"], 10);
    EXPECT_GE(seen["undos"], 1000);
    EXPECT_GE(seen["strip clicks"], 600);
    EXPECT_GE(seen["unreachable destinations"], 500);
}

} // namespace
} // namespace gemrow::test
