// Checks of a game's state written apart from the game's own code, for the tests and the fuzz targets alike.
#pragma once

#include "GameState.h"
#include "SavedGame.h"

#include <cmath>
#include <string>

namespace gemrow::test {

inline std::string CellText(int col, int row)
{
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

// The board's rules as play keeps them, for a game in the given status: empty when they hold, else the first
// broken rule and its cell. Game is a GameState or a saved game; both name the fields alike.
// In play a landing cell holds its announcement, a ball that covered it, or nothing when a move left it;
// at game over every slot's ball has dropped.
template <class Game>
std::string CheckBoard(const Game& game, Status status)
{
    int balls = 0;
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            const std::int32_t code = game.Field[col][row];
            if (!(code == kEmptyCell || IsBall(code) || IsAnnounced(code)))
                return CellText(col, row) + " holds code " + std::to_string(code);
            balls += IsBall(code);
        }
    if (game.BallCount != balls)
        return "BallCount " + std::to_string(game.BallCount) + ", balls on the board " + std::to_string(balls);
    if (status == Status::Playing && balls >= kFullBoard)
        return std::to_string(balls) + " balls on the board of a game in play";
    for (int i = 0; i < kNextCount; ++i) {
        const std::string slot = "slot " + std::to_string(i + 1);
        const CellPos p = game.NextPos[i];
        if (p.col >= kBoardSize || p.row >= kBoardSize)
            return slot + " is off the board at " + CellText(p.col, p.row);
        if (game.NextColors[i] < 1 || game.NextColors[i] > kColorCount)
            return slot + " has colour " + std::to_string(game.NextColors[i]);
        for (int j = 0; j < i; ++j)
            if (p == game.NextPos[j])
                return "slots " + std::to_string(j + 1) + " and " + std::to_string(i + 1) + " share "
                       + CellText(p.col, p.row);
        const std::int32_t code = game.Field[p.col][p.row];
        if (!(code == kAnnouncedBase + game.NextColors[i] || IsBall(code) || code == kEmptyCell))
            return slot + "'s cell " + CellText(p.col, p.row) + " holds " + std::to_string(code);
        if (status == Status::Over && !IsBall(code))
            return "game over, yet " + slot + "'s ball has not dropped on " + CellText(p.col, p.row);
    }
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            const std::int32_t code = game.Field[col][row];
            if (!IsAnnounced(code))
                continue;
            bool announced = false;
            for (int i = 0; i < kNextCount; ++i)
                announced |= game.NextPos[i] == CellPos{std::uint8_t(col), std::uint8_t(row)}
                             && code == kAnnouncedBase + game.NextColors[i];
            if (!announced)
                return CellText(col, row) + " holds " + std::to_string(code) + " but no slot announces it";
        }
    if (game.Score < 0)
        return "score " + std::to_string(game.Score);
    return {};
}

inline std::string CheckBoard(const GameState& st)
{
    return CheckBoard(st, st.GameStatus);
}

// The load's promises for a saved game, checked here on their own rather than through the loader's code:
// a board as a game in play keeps it, a score up to the bound and a play time within a day.
inline bool Playable(const TSavedGame& g)
{
    if (!(std::isfinite(g.ElapsedTime) && g.ElapsedTime >= 0.0 && g.ElapsedTime <= 1.0))
        return false;
    if (g.Score < 0 || g.Score > kMaxSavedScore)
        return false;
    return CheckBoard(g, Status::Playing).empty();
}

} // namespace gemrow::test
