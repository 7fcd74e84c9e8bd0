// A grid whose cells its owner paints and names: sunken frame, grid lines, cell lookup, raw mouse reports, the
// keyboard's cell cursor or click, and the cells as assistive technologies read them.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace gemrow {

// What a press or release carried, as the owner needs it to tell a plain press from a chord or a double click,
// and the cell it happened on.
struct GridMouse {
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    // Buttons down after the event: includes the pressed button on a press, excludes the released one on a release.
    Qt::MouseButtons buttons;
    bool doubleClick = false;
    // Where the mouse was, in the grid's coordinates; for a key, the centre of the cursor's cell.
    QPoint pos;
    // The cell under the mouse or the cursor's cell; (-1, -1) when the mouse was on the frame or outside.
    QPoint cell{-1, -1};
};

class DrawGrid : public QWidget {
    Q_OBJECT
public:
    // The sunken frame's width on each side.
    static constexpr int kBorder = 2;
    // The keyboard's cell cursor and focus frame: solid, two pixels wide, over the outer edge of what they mark.
    static constexpr int kCursorWidth = 2;
    static const QColor& CursorColor();

    // What the keyboard does on the grid while it has the focus.
    enum class KeyboardUse {
        None,
        // The arrow keys move a cursor from cell to cell, stopping at the edges; Space or Return on a cell is a
        // left press and release on that cell, reported as the mouse's are, with the keys held. The cursor shows from
        // the first key to the next mouse press on the grid, starting at the centre cell; a key pressed while
        // it is hidden only shows it again where it was.
        CellCursor,
        // Space or Return is a click on the grid, whatever keys are held; a frame shows the focus.
        Button,
    };

    using CellPainter = std::function<void(int col, int row, const QRect& rect, QPainter& painter)>;
    // What a cell says to assistive technologies: what a sighted player sees there, in words.
    using CellNamer = std::function<QString(int col, int row)>;

    // Lines lie only between cells; the widget takes the exact size the cells, lines and frame need.
    DrawGrid(int columns, int rows, QSize cellSize, int gridLineWidth, QWidget* parent = nullptr);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    int gridLineWidth() const { return m_lineWidth; }

    void setCellPainter(CellPainter painter) { m_painter = std::move(painter); }

    QRect cellRect(int col, int row) const;

    void setKeyboardUse(KeyboardUse use) { m_keyboardUse = use; }
    KeyboardUse keyboardUse() const { return m_keyboardUse; }
    QPoint cursorCell() const { return m_cursor; }
    bool cursorShown() const { return m_cursorShown; }

    // The cell under pos, or (-1, -1) when pos lies on the frame or outside the grid. A point on a grid line
    // belongs to the cell left of or above it.
    QPoint MouseToCell(QPoint pos) const;

    // Assistive technologies see a grid of one row or one column as a list, any other as a table; either way
    // each cell has its row and column, and the cells come row by row.
    bool readsAsList() const { return m_rows == 1 || m_columns == 1; }
    int cellIndex(int col, int row) const { return row * m_columns + col; }
    // The names the cells have now count as announced.
    void setCellNamer(CellNamer namer);
    // Empty when the owner names no cells.
    QString cellName(int col, int row) const;
    // One name change event for each cell whose name differs from the one last announced. The owner calls it
    // when a change is complete: the names are read here, never on a repaint, so an animation's frames wait on
    // no assistive technology.
    void announceCellNames();

signals:
    void mousePressed(const GridMouse& mouse);
    void mouseReleased(const GridMouse& mouse);
    // A left press and a left release both on the grid; the second press of a double click starts none.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    GridMouse Report(const QMouseEvent* event, bool doubleClick) const;
    void CellCursorKey(QKeyEvent* event);
    void ShowCursor(bool shown);
    // The accessible focus: the cursor's cell while it shows, else the grid itself.
    void AnnounceFocus();
    std::vector<QString> CurrentNames() const;
    static void DrawFrame(QPainter& painter, const QRect& rect);

    int m_columns;
    int m_rows;
    QSize m_cellSize;
    int m_lineWidth;
    CellPainter m_painter;
    CellNamer m_namer;
    std::vector<QString> m_announcedNames;
    bool m_leftPressInside = false;
    KeyboardUse m_keyboardUse = KeyboardUse::None;
    QPoint m_cursor;
    bool m_cursorShown = false;
};

} // namespace gemrow
