// Writes a saved game of a board the caller draws, so a whole-program test knows the board it plays on.
// Usage: make-saved-game FILE PASSWORD PICTURE
// PICTURE is a board in the tests' notation, nine rows of nine cells; its announced cells, in reading order, are
// the announcement's three slots. The player is "Слушатель", the score 0, the play time none.
#include "BoardText.h"
#include "Cp1251.h"
#include "SavedGameFile.h"

#include <QString>

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: make-saved-game FILE PASSWORD PICTURE\n", stderr);
        return 2;
    }
    using namespace gemrow;
    TSavedGame game;
    try {
        game.Field = test::ParseBoard(argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-saved-game: %s\n", error.what());
        return 2;
    }
    game.PlayerName = ToPlayerName(QStringLiteral("Слушатель"));
    game.Password = PasswordText::FromBytes(ScramblePassword(ToPassword(QString::fromUtf8(argv[2])).View()));
    game.BallCount = test::CountBalls(game.Field);
    int slot = 0;
    for (std::uint8_t row = 0; row < kBoardSize; ++row)
        for (std::uint8_t col = 0; col < kBoardSize; ++col)
            if (IsAnnounced(game.Field[col][row]) && slot < kNextCount) {
                game.NextColors[slot] = game.Field[col][row] - kAnnouncedBase;
                game.NextPos[slot] = CellPos{col, row};
                ++slot;
            }
    if (slot != kNextCount || !IsPlayableSavedGame(game)) {
        std::fputs("make-saved-game: the picture is no game play can reach (three announced cells?)\n", stderr);
        return 2;
    }
    if (!WriteSavedGameFile(QString::fromLocal8Bit(argv[1]), game)) {
        std::fprintf(stderr, "make-saved-game: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
