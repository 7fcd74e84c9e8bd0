// The sample saved game, and names in code page 1251.
#include "SampleGames.h"

#include "BoardText.h"
#include "Cp1251.h"

namespace gemrow::test {

// Builds a fixed saved game for tests to compare against, with its text converted and its password
// scrambled on the way.
PlayerNameText Name(const QString& text)
{
    return ToPlayerName(text);
}

TSavedGame SampleGame(const QString& name, const QString& password)
{
    TSavedGame game;
    game.PlayerName = Name(name);
    game.Password = PasswordText::FromBytes(ScramblePassword(ToPassword(password).View()));
    game.Field = ParseBoard(R"(
        . . . . . . . . .
        . 1 . . . . . . .
        . . . . . . . c .
        . . . . . . . . .
        . . . . . . . . .
        . . 3 . . . . . .
        . . . . . . . . .
        e . . . 7 7 . . .
        . . . . . . g . 2
    )");
    game.Score = 0x01020304;
    // The digits on the board: 1, 3, 7, 7 and 2; the letters are announcements.
    game.BallCount = 5;
    game.NextColors = {3, 5, 7};
    // Each position pairs with the colour at the same index, column first: colour 3 at column 7,
    // row 2 is the board's c.
    game.NextPos = {CellPos{7, 2}, CellPos{0, 7}, CellPos{6, 8}};
    game.ElapsedTime = 0.25;
    return game;
}

} // namespace gemrow::test
