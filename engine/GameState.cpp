// The position as one value, the undo snapshot, whose five copies always travel together, and the moves of the
// game's status.
#include "GameState.h"

#include <tuple>

namespace gemrow {

namespace {

// A position's five parts by reference, in one order: a BoardPosition's or the live game's, which share their
// names, or the undo snapshot's.
template <class Position>
auto PositionParts(Position& position)
{
    return std::tie(position.Field, position.NextColors, position.NextPos, position.Score, position.BallCount);
}

auto UndoParts(TurnState& state)
{
    return std::tie(state.UndoField, state.UndoNextColors, state.UndoNextPos, state.UndoScore, state.UndoBallCount);
}

} // namespace

BoardPosition TurnState::Position() const
{
    BoardPosition position;
    PositionParts(position) = PositionParts(*this);
    return position;
}

void TurnState::SetPosition(const BoardPosition& position)
{
    PositionParts(*this) = PositionParts(position);
}

void TurnState::TakeUndoSnapshot()
{
    UndoParts(*this) = PositionParts(*this);
    UndoTally = Tally;
}

void TurnState::RestoreUndoSnapshot()
{
    PositionParts(*this) = UndoParts(*this);
    Tally = UndoTally;
}

void TurnState::ResetGameStatus()
{
    GameStatus = Status::Idle;
}

void TurnState::StartPlaying()
{
    GameStatus = Status::Playing;
}

void TurnState::EndPlaying()
{
    GameStatus = Status::Over;
}

void TurnState::RestorePaused()
{
    GameStatus = Status::Paused;
}

bool TurnState::PausePlaying()
{
    if (GameStatus != Status::Playing)
        return false;
    GameStatus = Status::Paused;
    return true;
}

bool TurnState::ResumePlaying()
{
    if (GameStatus != Status::Paused)
        return false;
    GameStatus = Status::Playing;
    return true;
}

} // namespace gemrow
