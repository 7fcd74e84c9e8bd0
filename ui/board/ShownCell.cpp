// Reading a board code or a preview colour, with the preview setting and the selection applied.
#include "ShownCell.h"

namespace gemrow {

// col and row index Field directly, column first, so the caller must keep them on the board.
ShownCell ShownCell::OnBoard(const GameState& state, int col, int row)
{
    const bool selected = state.Selected && state.SelCol == col && state.SelRow == row;
    return OnBoard(state.Field[col][row], state.ShowNextOnField, selected);
}

ShownCell ShownCell::OnBoard(std::int32_t code, bool showLandings, bool selected)
{
    // With landings hidden, code 23 becomes 0 and reads as a free tile.
    if (!showLandings && code > kAnnouncedBase)
        code = kEmptyCell;
    // A selected ball of colour 3 becomes 13, which FromBoardCode turns back into colour 3. A
    // selected free tile becomes 10, which matches no range and still shows empty.
    if (selected)
        code += kSelectedOffset;
    return FromBoardCode(code);
}

ShownCell ShownCell::FromBoardCode(std::int32_t code)
{
    if (code < 0)
        return {Kind::PathStep, Where::Board, 0};
    if (IsBall(code))
        return {Kind::Ball, Where::Board, code};
    if (IsBall(code - kSelectedOffset))
        return {Kind::Selected, Where::Board, code - kSelectedOffset};
    if (IsAnnounced(code))
        return {Kind::Landing, Where::Board, code - kAnnouncedBase};
    return {Kind::Empty, Where::Board, 0};
}

ShownCell ShownCell::InStrip(const GameState& state, int col)
{
    // While the colours are hidden, 0 stands in for the colour and NextColors is not read.
    return FromStripColour(ComingColoursShown(state.GameStatus, state.ShowNextColors) ? state.NextColors[col] : 0);
}

ShownCell ShownCell::FromStripColour(std::int32_t colour)
{
    if (IsBall(colour))
        return {Kind::Ball, Where::Strip, colour};
    return {Kind::Empty, Where::Strip, 0};
}

bool ComingColoursShown(Status status, bool showNextColors)
{
    const bool inGame = status == Status::Playing || status == Status::Paused;
    return inGame && showNextColors;
}

} // namespace gemrow
