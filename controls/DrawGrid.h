// A grid whose cells its owner paints: sunken frame, grid lines, cell lookup and raw mouse reports.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

class QPainter;

// What a mouse event carried, as the owner needs it to tell a plain press from a chord or a double click.
struct GridMouse {
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    // Buttons down after the event: includes the pressed button on a press, excludes the released one on a release.
    Qt::MouseButtons buttons;
    bool doubleClick = false;
    QPoint pos;
};

class DrawGrid : public QWidget {
    Q_OBJECT
public:
    // The sunken frame's width on each side.
    static constexpr int kBorder = 2;

    using CellPainter = std::function<void(int col, int row, const QRect& rect, QPainter& painter)>;

    // Lines lie only between cells; the widget takes the exact size the cells, lines and frame need.
    DrawGrid(int columns, int rows, QSize cellSize, int gridLineWidth, QWidget* parent = nullptr);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    QSize cellSize() const { return m_cellSize; }
    int gridLineWidth() const { return m_lineWidth; }

    void setCellPainter(CellPainter painter) { m_painter = std::move(painter); }
    void setGridLineColor(const QColor& color) { m_lineColor = color; }

    QRect cellRect(int col, int row) const;

    // The cell under pos, or (-1, -1) when pos lies on the frame or outside the grid. A point on a grid line
    // belongs to the cell left of or above it.
    QPoint MouseToCell(QPoint pos) const;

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

private:
    GridMouse Report(const QMouseEvent* event, bool doubleClick) const;

    int m_columns;
    int m_rows;
    QSize m_cellSize;
    int m_lineWidth;
    QColor m_lineColor{192, 192, 192};
    CellPainter m_painter;
    bool m_leftPressInside = false;
};
