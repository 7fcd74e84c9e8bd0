// Boards as text, so a fixture reads like the board it is and a failure prints the board.
#pragma once

#include "GameState.h"

#include <string>
#include <string_view>

namespace gemrow::test {

// Nine rows of nine cells, top row first; blanks and line breaks between cells are ignored.
// '.' empty, '1'..'7' a ball, 'a'..'g' an announced cell of colour 1..7, '*' a path cell (-1).
Grid ParseBoard(std::string_view picture);

// The same notation, one row per line; any negative code prints as '*', any unknown code as '?'.
std::string FormatBoard(const Grid& grid);

// The picture with its rows from firstRow (0 is the top) on replaced by rows, whole rows in the same notation: a
// board that differs from another only there.
std::string WithRows(std::string_view picture, int firstRow, std::string_view rows);

int CountBalls(const Grid& grid);

} // namespace gemrow::test
