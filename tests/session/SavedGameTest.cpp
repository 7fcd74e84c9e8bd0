// The record a save writes and the restore a load applies.
#include "BoardText.h"
#include "RecordingServices.h"
#include "SavedGame.h"

#include <gtest/gtest.h>

#include <limits>

namespace gemrow {
namespace {

TEST(SaveRecord, TakesTheGameAndScramblesThePassword)
{
    GameState st;
    st.PlayerName = PlayerNameText::FromBytes("Anna");
    st.Field = test::ParseBoard(R"(
        1 . . . . . . . .
        . . . . . . . . .
        . . a . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . b . . .
        . . . . . . . . .
        . . . . . . . c 7
    )");
    st.BallCount = 2;
    st.Score = 17;
    st.NextColors = {1, 2, 3};
    st.NextPos = {CellPos{2, 2}, CellPos{5, 6}, CellPos{7, 8}};
    st.Selected = true; // not part of a saved game

    const TSavedGame game = SaveRecord(st, "pw", 0.25);
    EXPECT_EQ(game.PlayerName, st.PlayerName);
    EXPECT_EQ(game.Password.View(), "\x2A\x2D"); // "pw", each byte XOR 0x5A
    EXPECT_EQ(game.Field, st.Field);
    EXPECT_EQ(game.BallCount, 2);
    EXPECT_EQ(game.Score, 17);
    EXPECT_EQ(game.NextColors, st.NextColors);
    EXPECT_EQ(game.NextPos, st.NextPos);
    EXPECT_EQ(game.ElapsedTime, 0.25);
    EXPECT_TRUE(IsPlayableSavedGame(game));
}

// A game that reaches a full day while the prompt is open is stored at a full day, which a load accepts.
TEST(SaveRecord, PlayTimeIsKeptWithinADay)
{
    GameState st;
    st.NextColors = {1, 2, 3};
    st.NextPos = {CellPos{0, 0}, CellPos{0, 1}, CellPos{0, 2}};
    for (const auto& [played, stored] : {std::pair{1.0001, 1.0}, std::pair{-0.001, 0.0}, std::pair{0.5, 0.5}}) {
        const TSavedGame game = SaveRecord(st, "", played);
        EXPECT_EQ(game.ElapsedTime, stored) << played;
        EXPECT_TRUE(IsPlayableSavedGame(game)) << played;
    }
}

TEST(RestoreSavedGame, ReplacesTheGameAndLeavesItPausedAtItsStoredTime)
{
    TSavedGame game;
    game.PlayerName = PlayerNameText::FromBytes("Boris");
    game.Field[4][4] = 5;
    game.Field[0][0] = 21;
    game.BallCount = 1;
    game.Score = 40;
    game.NextColors = {1, 2, 3};
    game.NextPos = {CellPos{0, 0}, CellPos{0, 1}, CellPos{0, 2}};
    game.ElapsedTime = 0.125;
    ASSERT_TRUE(IsPlayableSavedGame(game));

    for (const Status before : {Status::Idle, Status::Playing, Status::Over}) {
        GameState st;
        st.GameStatus = before;
        st.Selected = true;
        st.UndoAvailable = true;
        st.Field[8][8] = 7;
        st.Tally = GameTally{12, 3, 16};
        test::RecordingServices services(st);
        Engine engine(st, services, services);

        RestoreSavedGame(game, st, engine, 3.0);
        // A saved game keeps no tally: the loaded one counts from its load.
        EXPECT_EQ(st.Tally, GameTally{});
        EXPECT_EQ(st.PlayerName, game.PlayerName);
        EXPECT_EQ(st.Field, game.Field);
        EXPECT_EQ(st.BallCount, 1);
        EXPECT_EQ(st.Score, 40);
        EXPECT_EQ(st.NextColors, game.NextColors);
        EXPECT_EQ(st.NextPos, game.NextPos);
        EXPECT_FALSE(st.Selected);
        EXPECT_FALSE(st.UndoAvailable);
        EXPECT_EQ(st.GameStatus, Status::Paused);
        EXPECT_EQ(st.StartTime, 3.0 - 0.125);
        EXPECT_EQ(st.PauseTime, 3.0);
        // The commands of a game in play, and no undo.
        EXPECT_EQ(services.Calls("Enable"), (std::vector<std::string>{"Enable MenuPause", "Enable MenuSave",
                                                                       "Enable MenuEnd"}));
        EXPECT_EQ(services.Calls("Disable"), std::vector<std::string>{"Disable MenuBack"});
    }
}

// A load offers the entry in both forms: the one a save makes now, and the one a save from before passwords
// were composed made ("\xE9" is one letter in code page 1251, "\xE8?" its base letter and its accent).
TEST(PasswordOpens, EitherFormOfTheEntryOpensTheGameExactlyAsStored)
{
    struct Case {
        const char* name;
        std::string stored;
        std::string composed;
        std::string uncomposed;
        bool overlong;
        bool opens;
    };
    const Case cases[] = {
        {"a save now", "\xCC\xEE\xE9", "\xCC\xEE\xE9", "\xCC\xEE\xE8?", false, true},
        {"a save from before", "\xCC\xEE\xE8?", "\xCC\xEE\xE9", "\xCC\xEE\xE8?", false, true},
        {"the same in both forms", "Secret", "Secret", "Secret", false, true},
        {"an empty password, typed empty", "", "", "", false, true},
        {"another letter case in both forms", "Secret", "secret", "secret", false, false},
        {"one letter short in both forms", "Secret", "Secre", "Secre", false, false},
        {"a stored length past the entry's", "Secret", "Secret", "Secret", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSavedGame game;
        game.Password = PasswordText::FromBytes(ScramblePassword(c.stored));
        game.PasswordOverlong = c.overlong;
        EXPECT_EQ(PasswordOpens(game, c.composed, c.uncomposed), c.opens);
        // The order of the forms does not matter.
        EXPECT_EQ(PasswordOpens(game, c.uncomposed, c.composed), c.opens);
    }
}

} // namespace
} // namespace gemrow
