// The draw grid's accessible interface: the grid as a table or list, and one interface per cell, made when
// first asked for and deleted with the grid's.
#include "DrawGridAccessible.h"

#include "DrawGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace {

using gemrow::DrawGrid;

// One cell. It owns no object of its own, so the accessibility cache keeps it by the id it was registered
// under, and the grid's interface deletes it.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A cell is only a weak pointer to the grid plus a fixed column and row; every answer is read
    // from the grid at the time of the call, so nothing here needs refreshing when the grid's
    // names or cursor change.
    GridCellAccessible(DrawGrid* grid, int col, int row) : m_grid(grid), m_col(col), m_row(row) {}

    // The QPointer clears itself when the grid is destroyed, so a cell that is still held then
    // reports itself invalid instead of reaching a dead widget.
    bool isValid() const override { return !m_grid.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const QAccessibleInterface* grid = parent();
        return grid ? grid->window() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Looked up on each call instead of stored. Once the grid is gone the lookup gets a null
    // object and returns null, which window() tests for and table() passes on.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        // The name is the one text a cell has; a request for a description, value or help comes
        // back empty.
        if (t != QAccessible::Name || !m_grid)
            return {};
        return m_grid->cellName(m_col, m_row);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_grid)
            return {};
        // cellRect() is in the grid's coordinates while accessibility clients expect the screen's,
        // so the corner is mapped and the size kept.
        const QRect cell = m_grid->cellRect(m_col, m_row);
        return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override
    {
        // Must agree with the role the grid's interface picks in its constructor: a 1 by 9 grid is
        // a List of ListItem, a 9 by 9 one a Table of Cell.
        return m_grid && m_grid->readsAsList() ? QAccessible::ListItem : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_grid)
            return state;
        if (!m_grid->isVisible())
            state.invisible = true;
        if (m_grid->keyboardUse() == DrawGrid::KeyboardUse::CellCursor) {
            state.focusable = true;
            // All three conditions are needed: the cursor keeps its cell while hidden or while the
            // grid lacks the focus. At most one cell is focused, the same one that focusChild() of
            // the grid's interface returns.
            state.focused = m_grid->hasFocus() && m_grid->cursorShown() && m_grid->cursorCell() == QPoint(m_col, m_row);
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the conversion to void*: the table cell base lies at another
        // address than the first base, and a plain "this" would give the caller the wrong one.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<DrawGrid> m_grid;
    int m_col;
    int m_row;
};

class DrawGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The role and the number of id slots are settled here once, from the grid's size at that
    // moment.
    explicit DrawGridAccessible(DrawGrid* grid)
        : QAccessibleWidget(grid, grid->readsAsList() ? QAccessible::List : QAccessible::Table),
          m_cellIds(static_cast<std::size_t>(grid->columnCount() * grid->rowCount()), 0)
    {
    }

    ~DrawGridAccessible() override
    {
        // Slots still at 0 were never registered and are skipped. The others have no QObject whose
        // destruction would clear them from the cache, so they would leak without this.
        for (const QAccessible::Id id : m_cellIds)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    // Counts the slots, not the interfaces made so far, so a client learns of every cell before
    // any is created.
    int childCount() const override { return static_cast<int>(m_cellIds.size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A reference, so that the id assigned below lands in the vector and the next request for
        // this index finds the same interface.
        QAccessible::Id& id = m_cellIds[static_cast<std::size_t>(index)];
        if (id == 0) {
            // The reverse of cellIndex(): with 9 columns, index 20 is column 20 % 9 = 2 and row 20
            // / 9 = 2, and 2 * 9 + 2 is 20 again.
            const int columns = grid()->columnCount();
            id = QAccessible::registerAccessibleInterface(
                new GridCellAccessible(grid(), index % columns, index / columns));
        }
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* self = const_cast<DrawGridAccessible*>(this);
        // The casts are there because tableCellInterface() is not const; nothing is modified. A
        // null child or one that is no table cell ends up as -1, as does a cell whose table is
        // another grid.
        auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || cell->table() != self)
            return -1;
        return grid()->cellIndex(cell->columnIndex(), cell->rowIndex());
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates. On the frame or outside the grid MouseToCell()
        // gives (-1, -1), so testing x alone is enough.
        const QPoint cell = grid()->MouseToCell(grid()->mapFromGlobal(QPoint(x, y)));
        return cell.x() < 0 ? nullptr : child(grid()->cellIndex(cell.x(), cell.y()));
    }

    QAccessibleInterface* focusChild() const override
    {
        const DrawGrid* g = grid();
        // The same conditions as in a cell's state(); change them together, or the grid would name
        // a focused child that denies having the focus.
        if (g->hasFocus() && g->keyboardUse() == DrawGrid::KeyboardUse::CellCursor && g->cursorShown())
            return child(g->cellIndex(g->cursorCell().x(), g->cursorCell().y()));
        return QAccessibleWidget::focusChild();
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The table: no caption, summary, headers or selection of its own; the cells' names say it all.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Row and column are checked separately because child() sees only the flat index: with 9
        // columns, column 9 of row 0 would pass there as index 9, which is column 0 of row 1.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        // The table interface passes the row first, cellIndex() takes the column first.
        return child(grid()->cellIndex(column, row));
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->columnCount(); }
    int rowCount() const override { return grid()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because the constructor accepts nothing but a DrawGrid.
    DrawGrid* grid() const { return static_cast<DrawGrid*>(widget()); }

    // 0 for a cell not yet asked for.
    mutable std::vector<QAccessible::Id> m_cellIds;
};

// Qt offers an object's class names from the most derived up to its bases, so a subclass of
// DrawGrid is served here too. Null leaves the object to the other factories.
QAccessibleInterface* DrawGridFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(DrawGrid::staticMetaObject.className()) && object && object->isWidgetType())
        return new DrawGridAccessible(static_cast<DrawGrid*>(object));
    return nullptr;
}

} // namespace

void InstallDrawGridAccessibility()
{
    // A function's static is initialised once, on the first call, which is what makes later calls
    // do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(DrawGridFactory);
        return true;
    }();
    (void)installed;
}
