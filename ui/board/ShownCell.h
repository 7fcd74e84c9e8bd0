// What one board cell or preview square shows, decided once from the game's state: its picture and its spoken
// name both switch on this value, so the two can never read a cell differently.
#pragma once

#include "GameState.h"

#include <cstdint>

namespace gemrow {

class ShownCell {
public:
    enum class Kind {
        Empty,    // a free tile, or an empty preview square
        Ball,     // a ball standing on the board, or coming in the strip
        Selected, // the selected ball
        Landing,  // the small marker where an announced ball is about to land
        PathStep, // a tile of the way a moving ball takes
    };
    enum class Where { Board, Strip };

    // What board cell (col, row) shows: its code, with the preview setting and the selection applied.
    static ShownCell OnBoard(const GameState& state, int col, int row);
    // A board code as shown: an announced cell is empty while the board shows no landing cells, and the
    // selected cell is raised by kSelectedOffset before it is read.
    static ShownCell OnBoard(std::int32_t code, bool showLandings, bool selected);
    // A board code once the preview setting and the selection have been applied: 0 empty, 1..7 a ball,
    // 11..17 the selected ball, 21..27 a landing marker, negative a path step. Any other code shows empty.
    static ShownCell FromBoardCode(std::int32_t code);

    // What preview square col shows: the announced colour while the strip shows colours, else nothing.
    static ShownCell InStrip(const GameState& state, int col);
    // A preview square's colour: 1..7 a ball, anything else an empty square.
    static ShownCell FromStripColour(std::int32_t colour);

    Kind kind() const { return m_kind; }
    Where where() const { return m_where; }
    // 1..7 for a ball, the selected ball and a landing marker; 0 for the others.
    std::int32_t colour() const { return m_colour; }

    friend bool operator==(const ShownCell&, const ShownCell&) = default;

private:
    ShownCell(Kind kind, Where where, std::int32_t colour) : m_kind(kind), m_where(where), m_colour(colour) {}

    Kind m_kind;
    Where m_where;
    std::int32_t m_colour;
};

// Whether the coming colours are shown, in the strip and in what is told of it: during a game (played or
// paused), while the setting asks for them.
bool ComingColoursShown(Status status, bool showNextColors);

} // namespace gemrow
