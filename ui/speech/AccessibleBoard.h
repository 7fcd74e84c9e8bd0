// What the board, the preview strip and the score say to assistive technologies, and when they tell of a
// change: once a turn is over, never in the middle of one.
#pragma once

#include "GameState.h"

#include <QTimer>

class QLabel;

namespace gemrow {

class DrawGrid;

class AccessibleBoard {
public:
    // Names the grids' cells from the state; the score keeps its text as its name.
    AccessibleBoard(const GameState& state, DrawGrid* board, DrawGrid* strip, QLabel* score);

    // The window's repaints call it, every animation frame included. It only notes the change: the names are
    // compared once the handler that runs the turn has returned to the event loop, so a turn ends in one name
    // change for each cell that reads differently, and one for the score.
    void Changed();

private:
    void Announce();

    DrawGrid* m_board;
    DrawGrid* m_strip;
    QLabel* m_score;
    QTimer m_turnOver;
};

} // namespace gemrow
