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

} // namespace gemrow
