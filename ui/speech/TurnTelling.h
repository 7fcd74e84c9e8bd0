// The sentences that tell a player who cannot see the board what a turn did, made from the turn's facts: the
// board and counters before and after it, and the lines it removed.
#pragma once

#include "GameState.h"

#include <QString>

#include <optional>
#include <vector>

namespace gemrow {

// The position (the board, the announcement, the counters) and the selection at one moment.
struct BoardFacts : BoardPosition {
    bool Selected = false;
    CellPos Sel;
    CellPos Dest;
    Status GameStatus = Status::Idle;

    static BoardFacts Of(const TurnState& state);
};

// One removed line: its points, and its colour and cells in scan order where they are known.
struct RemovedLine {
    std::int32_t points = 0;
    std::int32_t colour = 0;
    std::vector<CellPos> cells;
};

// A move carried out: the ball's colour and its way.
struct MoveFacts {
    std::int32_t colour = 0;
    CellPos from;
    CellPos to;
};

enum class TurnKind { Selection, Move, NoPath, StripDrop, Undo, NewGame, Load, Nothing };
enum class GameEnd { None, BoardFull, Player, DayOver };

struct TurnFacts {
    TurnKind kind = TurnKind::Nothing;
    BoardFacts before;
    BoardFacts after;
    std::vector<RemovedLine> lines; // in the order they went
    GameEnd end = GameEnd::None;
    // The preview setting: the strip shows the coming colours, the board their landing cells.
    bool showColours = false;
    bool showCells = false;
    // For an undo: the move it takes back, when known.
    std::optional<MoveFacts> undone;
};

// The move a turn of kind Move carried out.
MoveFacts MoveOf(const TurnFacts& facts);

// A line's length from its points, as LinePoints gives them; 0 for points no line scores.
int LineLength(std::int32_t points);

// Short sentences, each ending in a full stop, joined by blanks; empty when the turn did nothing to tell.
QString TellTurn(const TurnFacts& facts);

} // namespace gemrow
