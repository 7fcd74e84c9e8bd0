// The board's, the strip's and the score's words for assistive technologies, told once a turn is over.
#include "AccessibleBoard.h"

#include "CellContents.h"
#include "DrawGrid.h"

#include <QLabel>

namespace gemrow {

AccessibleBoard::AccessibleBoard(const GameState& state, DrawGrid* board, DrawGrid* strip, QLabel* score)
    : m_board(board), m_strip(strip), m_score(score)
{
    board->setCellNamer([&state](int col, int row) { return BoardCellName(state, col, row); });
    strip->setCellNamer([&state](int col, int) { return ShownName(ShownCell::InStrip(state, col)); });
    // A name of its own stops the label from telling of each new text the moment it is set.
    score->setAccessibleName(score->text());
    m_turnOver.setSingleShot(true);
    m_turnOver.setInterval(0);
    QObject::connect(&m_turnOver, &QTimer::timeout, [this] { Announce(); });
}

void AccessibleBoard::Changed()
{
    if (!m_turnOver.isActive())
        m_turnOver.start();
}

void AccessibleBoard::Announce()
{
    m_board->announceCellNames();
    m_strip->announceCellNames();
    if (m_score->accessibleName() != m_score->text())
        m_score->setAccessibleName(m_score->text()); // tells of the change itself
}

} // namespace gemrow
