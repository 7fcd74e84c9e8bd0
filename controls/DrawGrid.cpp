// The grid's frame and lines, the cell under a point, and mouse presses and keys turned into reports.
#include "DrawGrid.h"

#include "DrawGridAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace gemrow {

namespace {

// The classic sunken client edge, fixed rather than taken from the style so the frame looks the same everywhere.
const QColor kOuterDark(128, 128, 128);
const QColor kOuterLight(255, 255, 255);
const QColor kInnerDark(64, 64, 64);
const QColor kInnerLight(212, 208, 200);
// The lines between the cells.
const QColor kGridLine(192, 192, 192);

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

const QColor& DrawGrid::CursorColor()
{
    // Orange: unlike the selected ball's dashed black frame, and unlike every ball colour.
    static const QColor orange(255, 128, 0);
    return orange;
}

DrawGrid::DrawGrid(int columns, int rows, QSize cellSize, int gridLineWidth, QWidget* parent)
    : QWidget(parent), m_columns(columns), m_rows(rows), m_cellSize(cellSize), m_lineWidth(gridLineWidth),
      m_cursor(columns / 2, rows / 2)
{
    InstallDrawGridAccessibility();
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

void DrawGrid::setCellNamer(CellNamer namer)
{
    m_namer = std::move(namer);
    m_announcedNames = CurrentNames();
}

QString DrawGrid::cellName(int col, int row) const
{
    return m_namer ? m_namer(col, row) : QString();
}

std::vector<QString> DrawGrid::CurrentNames() const
{
    std::vector<QString> names(m_columns * m_rows);
    for (int row = 0; row < m_rows; ++row)
        for (int col = 0; col < m_columns; ++col)
            names[cellIndex(col, row)] = cellName(col, row);
    return names;
}

void DrawGrid::announceCellNames()
{
    std::vector<QString> names = CurrentNames();
    // Kept up to date even with nobody listening, so a screen reader started later hears only later changes.
    if (QAccessible::isActive()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == m_announcedNames[i])
                continue;
            QAccessibleEvent event(this, QAccessible::NameChanged);
            event.setChild(static_cast<int>(i));
            QAccessible::updateAccessibility(&event);
        }
    }
    m_announcedNames = std::move(names);
}

void DrawGrid::AnnounceFocus()
{
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    if (m_keyboardUse == KeyboardUse::CellCursor && m_cursorShown)
        event.setChild(cellIndex(m_cursor.x(), m_cursor.y()));
    QAccessible::updateAccessibility(&event);
}

void DrawGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DrawRing(painter, rect(), 0, kOuterDark, kOuterLight);
    DrawRing(painter, rect(), 1, kInnerDark, kInnerLight);
    const QRect inner = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (m_lineWidth > 0)
        painter.fillRect(inner & event->rect(), kGridLine);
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
    if (!hasFocus())
        return;
    if (m_keyboardUse == KeyboardUse::CellCursor && m_cursorShown)
        DrawFrame(painter, cellRect(m_cursor.x(), m_cursor.y()));
    else if (m_keyboardUse == KeyboardUse::Button)
        DrawFrame(painter, inner);
}

void DrawGrid::DrawFrame(QPainter& painter, const QRect& rect)
{
    const QColor& colour = CursorColor();
    const int w = kCursorWidth;
    painter.fillRect(rect.left(), rect.top(), rect.width(), w, colour);
    painter.fillRect(rect.left(), rect.bottom() - w + 1, rect.width(), w, colour);
    painter.fillRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w, colour);
    painter.fillRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w, colour);
}

GridMouse DrawGrid::Report(const QMouseEvent* event, bool doubleClick) const
{
    const QPoint pos = event->position().toPoint();
    return GridMouse{event->button(), event->modifiers(), event->buttons(), doubleClick, pos, MouseToCell(pos)};
}

void DrawGrid::mousePressEvent(QMouseEvent* event)
{
    // The player took the mouse: the cursor goes until the keyboard is used again.
    ShowCursor(false);
    if (event->button() == Qt::LeftButton)
        m_leftPressInside = rect().contains(event->position().toPoint());
    emit mousePressed(Report(event, false));
}

// The second press of a double click: reported as a press that says so. It starts no click of its own, so a
// quick double click on the grid is one click, as the first press and release already made it.
void DrawGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    ShowCursor(false);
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

void DrawGrid::ShowCursor(bool shown)
{
    if (m_cursorShown == shown)
        return;
    m_cursorShown = shown;
    update(cellRect(m_cursor.x(), m_cursor.y()));
    AnnounceFocus();
}

void DrawGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool act = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    switch (m_keyboardUse) {
    case KeyboardUse::CellCursor:
        CellCursorKey(event);
        return;
    case KeyboardUse::Button:
        if (act) {
            // A key held down acts once.
            if (!event->isAutoRepeat())
                emit clicked();
            return;
        }
        break;
    case KeyboardUse::None: break;
    }
    QWidget::keyPressEvent(event);
}

void DrawGrid::CellCursorKey(QKeyEvent* event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (!m_cursorShown) {
        ShowCursor(true);
        return;
    }
    if (!step.isNull()) {
        const QPoint moved(std::clamp(m_cursor.x() + step.x(), 0, m_columns - 1),
                           std::clamp(m_cursor.y() + step.y(), 0, m_rows - 1));
        update(cellRect(m_cursor.x(), m_cursor.y()));
        if (moved == m_cursor)
            return; // at the edge: the cell keeps the focus it has
        m_cursor = moved;
        update(cellRect(m_cursor.x(), m_cursor.y()));
        AnnounceFocus();
        return;
    }
    if (event->isAutoRepeat())
        return; // a key held down acts once
    // A left press and release on the cursor's cell, as the mouse would make them, with the keys held.
    const QPoint centre = cellRect(m_cursor.x(), m_cursor.y()).center();
    emit mousePressed(GridMouse{Qt::LeftButton, event->modifiers(), Qt::LeftButton, false, centre, m_cursor});
    emit mouseReleased(GridMouse{Qt::LeftButton, event->modifiers(), Qt::NoButton, false, centre, m_cursor});
}

void DrawGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    // The window announces the grid as focused once this returns; the cursor's cell then takes the focus
    // from it.
    if (m_keyboardUse == KeyboardUse::CellCursor && m_cursorShown)
        QMetaObject::invokeMethod(this, &DrawGrid::AnnounceFocus, Qt::QueuedConnection);
}

void DrawGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace gemrow
