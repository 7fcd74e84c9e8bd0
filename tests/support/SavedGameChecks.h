// Checks of a game's state written apart from the game's own code, for the tests and the fuzz targets alike.
#pragma once

#include "SavedGame.h"

#include <cmath>

namespace gemrow::test {

// The load's promises for a saved game, checked here on their own rather than through the loader's code.
inline bool Playable(const TSavedGame& g)
{
    if (!(std::isfinite(g.ElapsedTime) && g.ElapsedTime >= 0.0 && g.ElapsedTime <= 1.0))
        return false;
    if (g.Score < 0 || g.Score > kMaxSavedScore)
        return false;
    for (int i = 0; i < kNextCount; ++i) {
        if (g.NextColors[i] < 1 || g.NextColors[i] > 7 || g.NextPos[i].col > 8 || g.NextPos[i].row > 8)
            return false;
        for (int j = 0; j < i; ++j)
            if (g.NextPos[i] == g.NextPos[j])
                return false;
    }
    int balls = 0;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            const std::int32_t code = g.Field[col][row];
            if (code >= 1 && code <= 7) {
                ++balls;
                continue;
            }
            if (code == 0)
                continue;
            if (code < 21 || code > 27)
                return false;
            bool announced = false;
            for (int i = 0; i < kNextCount; ++i)
                announced |= g.NextPos[i] == CellPos{std::uint8_t(col), std::uint8_t(row)} && code == 20 + g.NextColors[i];
            if (!announced)
                return false;
        }
    return g.BallCount == balls && balls <= 78;
}

} // namespace gemrow::test
