// DrawGrid.
#include "DrawGrid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The classic sunken client edge, fixed rather than taken from the style so the frame looks the same everywhere.
const QColor kOuterDark(128, 128, 128);
const QColor kOuterLight(255, 255, 255);
const QColor kInnerDark(64, 64, 64);
const QColor kInnerLight(212, 208, 200);

// One ring of the frame, offset pixels in from the edge: top and left in one colour, bottom and right in another.
void DrawRing(QPainter& painter, const QRect& area, int offset, const QColor& topLeft, const QColor& bottomRight)
{
    const QRect r = area.adjusted(offset, offset, -offset, -offset);
    painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
    painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

// Which cell a coordinate falls in along one axis, counting a line with the cell before it.
int CellIndex(int offset, int cellExtent, int lineWidth, int count)
{
    if (offset < 0 || offset >= count * cellExtent + (count - 1) * lineWidth)
        return -1;
    return offset / (cellExtent + lineWidth);
}

} // namespace

DrawGrid::DrawGrid(int columns, int rows, QSize cellSize, int gridLineWidth, QWidget* parent)
    : QWidget(parent), m_columns(columns), m_rows(rows), m_cellSize(cellSize), m_lineWidth(gridLineWidth)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(2 * kBorder + columns * cellSize.width() + (columns - 1) * gridLineWidth,
                 2 * kBorder + rows * cellSize.height() + (rows - 1) * gridLineWidth);
}

QRect DrawGrid::cellRect(int col, int row) const
{
    return QRect(kBorder + col * (m_cellSize.width() + m_lineWidth),
                 kBorder + row * (m_cellSize.height() + m_lineWidth), m_cellSize.width(), m_cellSize.height());
}

QPoint DrawGrid::MouseToCell(QPoint pos) const
{
    const int col = CellIndex(pos.x() - kBorder, m_cellSize.width(), m_lineWidth, m_columns);
    const int row = CellIndex(pos.y() - kBorder, m_cellSize.height(), m_lineWidth, m_rows);
    if (col < 0 || row < 0)
        return QPoint(-1, -1);
    return QPoint(col, row);
}

void DrawGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DrawRing(painter, rect(), 0, kOuterDark, kOuterLight);
    DrawRing(painter, rect(), 1, kInnerDark, kInnerLight);
    const QRect inner = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (m_lineWidth > 0)
        painter.fillRect(inner & event->rect(), m_lineColor);
    for (int col = 0; col < m_columns; ++col) {
        for (int row = 0; row < m_rows; ++row) {
            const QRect cell = cellRect(col, row);
            if (!cell.intersects(event->rect()))
                continue;
            if (m_painter) {
                painter.save();
                m_painter(col, row, cell, painter);
                painter.restore();
            } else {
                painter.fillRect(cell, palette().base());
            }
        }
    }
}

GridMouse DrawGrid::Report(const QMouseEvent* event, bool doubleClick) const
{
    return GridMouse{event->button(), event->modifiers(), event->buttons(), doubleClick, event->position().toPoint()};
}

void DrawGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressInside = rect().contains(event->position().toPoint());
    emit mousePressed(Report(event, false));
}

// The second press of a double click: reported as a press that says so. It starts no click of its own, so a
// quick double click on the grid is one click, as the first press and release already made it.
void DrawGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressInside = false;
    emit mousePressed(Report(event, true));
}

void DrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(Report(event, false));
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = m_leftPressInside && rect().contains(event->position().toPoint());
    m_leftPressInside = false;
    if (click)
        emit clicked();
}
