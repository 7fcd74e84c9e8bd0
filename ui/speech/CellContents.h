// The words that tell a player who cannot see the board what each board cell and preview square shows, and
// where a cell is.
#pragma once

#include "GameState.h"
#include "ShownCell.h"

#include <QString>

#include <cstdint>

namespace gemrow {

// Every name is in the language in use; the examples are the game's own Russian.

// A ball of colour 1..7, as a sentence starts with it: "Синий шар".
QString BallName(std::int32_t color);

// "Красный шар", "Красный шар, выбран", "Здесь появится жёлтый шар", or "Пусто" for an empty cell or square
// and a path step.
QString ShownName(const ShownCell& cell);

// Where a board cell is, in the one scheme every spoken text uses: its column's letter, А to И from the left,
// and its row's number, 1 to 9 from the top: "А1" is the top left cell, "И9" the bottom right (English names the
// columns A to I).
QString CellPlace(int col, int row);
inline QString CellPlace(CellPos cell) { return CellPlace(cell.col, cell.row); }
// What a board cell shows, then where it is: "Синий шар, В5".
QString BoardCellName(const GameState& state, int col, int row);

// A colour 1..7 as a word that goes with "шар" or "шары": "синий" and "синие", and "синих" for "пять синих
// шаров". Empty for any other colour.
enum class ColourForm { One, Several, OfMany };
QString ColourWord(std::int32_t color, ColourForm form = ColourForm::One);

// The text with its first letter a capital: a sentence that starts with a colour's word.
QString Capitalised(QString sentence);

} // namespace gemrow
