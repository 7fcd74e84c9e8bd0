// How long a row a ball makes where it stands: what the greedy players of the tests and of the screenshot tool
// choose their moves by.
#pragma once

#include "GameState.h"

#include <algorithm>
#include <utility>

namespace gemrow::test {

// The longest run of colour through cell in any of the four directions, the cell itself counted as that colour.
inline int LongestRunThrough(const Grid& field, CellPos cell, std::int32_t colour)
{
    int best = 1;
    for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        int length = 1;
        for (const int sign : {1, -1})
            for (int col = cell.col + sign * dc, row = cell.row + sign * dr;
                 col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize && field[col][row] == colour;
                 col += sign * dc, row += sign * dr)
                ++length;
        best = std::max(best, length);
    }
    return best;
}

} // namespace gemrow::test
