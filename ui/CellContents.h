// What each board cell and preview square shows, as a code, and the words that tell it to a player who cannot
// see the board.
#pragma once

#include "GameState.h"

#include <QString>

#include <cstdint>

namespace gemrow {

// The cell's code once the preview setting and the selection have been applied: an announced cell is empty
// while the board shows no landing cells, and the selected ball is raised by kSelectedOffset.
std::int32_t ShownBoardCode(const GameState& state, int col, int row);
// The colour a preview square shows: the announced one during a game while the strip shows colours, else 0.
std::int32_t ShownStripColor(const GameState& state, int col);

// "Красный шар", "Красный шар, выбран", "Здесь появится жёлтый шар", or "Пусто" for an empty cell and any code
// that shows no ball or landing marker.
QString BoardCodeName(std::int32_t code);
// "Синий шар" for colours 1..7, "Пусто" for anything else.
QString StripColorName(std::int32_t color);

// Where a board cell is, in the one scheme every spoken text uses: its column's letter, А to И from the left,
// and its row's number, 1 to 9 from the top: "А1" is the top left cell, "И9" the bottom right.
QString CellPlace(int col, int row);
inline QString CellPlace(CellPos cell) { return CellPlace(cell.col, cell.row); }
// What a board cell shows, then where it is: "Синий шар, В5".
QString BoardCellName(const GameState& state, int col, int row);

// A colour 1..7 as a word that goes with "шар" or "шары": "синий" and "синие", and "синих" for "пять синих
// шаров". Empty for any other colour.
enum class ColourForm { One, Several, OfMany };
QString ColourWord(std::int32_t color, ColourForm form = ColourForm::One);

} // namespace gemrow
