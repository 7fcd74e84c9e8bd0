// The draw grid's size, cell lookup, its mouse and keyboard reports, and what assistive technologies read in it.
#include "AccessibleEvents.h"
#include "DrawGrid.h"

#include <QAccessible>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

// Qt Test runs the private slots as test functions; a slot ending in _data fills the table for its
// namesake, which then runs once per row. Each test builds its own grid, so none depends on the
// order they run in. Mouse and key events go straight to the widget where that is enough; a test
// shows the grid first where it needs a window handle, screen positions or real keyboard focus.
class TestDrawGrid : public QObject {
    Q_OBJECT
private slots:
    void sizeIncludesFrameAndLines_data();
    void sizeIncludesFrameAndLines();
    void mouseToCell_data();
    void mouseToCell();
    void pressAndReleaseReportButtonsAndKeys();
    void keysReportTheCursorsCell();
    void secondPressOfDoubleClickSaysSo();
    void clickNeedsLeftPressAndReleaseOnTheGrid();
    void everyCellIsPaintedByItsOwner();
    void cellsReadAsATableOrAList_data();
    void cellsReadAsATableOrAList();
    void cursorIsTheAccessibleFocus();
    void onlyChangedNamesAreAnnounced();
    void cellInterfacesGoWithTheGrid();
};

using gemrow::DrawGrid;
using gemrow::GridMouse;
using gemrow::test::AccessibleEvents;

namespace {

// Each cell named by its column and row.
QString Coordinates(int col, int row)
{
    return QStringLiteral("%1,%2").arg(col).arg(row);
}

} // namespace

void TestDrawGrid::sizeIncludesFrameAndLines_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("line");
    QTest::addColumn<QSize>("size");
    // The expected side is cells, plus the lines between them, plus a 2-pixel frame on both sides:
    // 9 * 40 + 0 + 4 = 364.
    QTest::newRow("board") << 9 << 9 << 40 << 0 << QSize(364, 364);
    // Lines run only between cells, not around them: 3 * 20 + 2 * 1 + 4 = 66 wide, and a single
    // row has none, so 20 + 4 = 24 high.
    QTest::newRow("strip") << 3 << 1 << 20 << 1 << QSize(66, 24);
}

void TestDrawGrid::sizeIncludesFrameAndLines()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, cell);
    QFETCH(int, line);
    QFETCH(QSize, size);
    const DrawGrid grid(columns, rows, QSize(cell, cell), line);
    QCOMPARE(grid.size(), size);
    // QRect::bottomRight() is the last pixel inside the rectangle. In a width of 364 the pixels
    // are 0 to 363, the frame takes 362 and 363, and the last cell ends at 361, which is 364 - 3.
    QCOMPARE(grid.cellRect(columns - 1, rows - 1).bottomRight(), QPoint(size.width() - 3, size.height() - 3));
}

void TestDrawGrid::mouseToCell_data()
{
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("board frame left") << false << QPoint(1, 100) << QPoint(-1, -1);
    QTest::newRow("board frame bottom") << false << QPoint(100, 362) << QPoint(-1, -1);
    QTest::newRow("board first pixel") << false << QPoint(2, 2) << QPoint(0, 0);
    // Column and row fall on different sides of a cell boundary: (41 - 2) / 40 = 0, but (42 - 2) /
    // 40 = 1.
    QTest::newRow("board cell edge") << false << QPoint(41, 42) << QPoint(0, 1);
    QTest::newRow("board last pixel") << false << QPoint(361, 361) << QPoint(8, 8);
    // A point outside the grid gives no cell; it is not moved to the nearest one.
    QTest::newRow("board outside") << false << QPoint(-30, 400) << QPoint(-1, -1);
    // Cells repeat every 21 pixels here, 20 of cell and 1 of line. Cell 0 covers 2 to 21 and its
    // line is 22, so (22 - 2) / 21 = 0, while 23 starts cell 1.
    QTest::newRow("strip line belongs left") << true << QPoint(22, 10) << QPoint(0, 0);
    QTest::newRow("strip after line") << true << QPoint(23, 10) << QPoint(1, 0);
    // Cell 2 starts at 2 + 2 * 21 = 44 and ends at 63; no line follows it, so 64 is already frame.
    QTest::newRow("strip last cell") << true << QPoint(63, 21) << QPoint(2, 0);
    QTest::newRow("strip frame") << true << QPoint(64, 10) << QPoint(-1, -1);
}

void TestDrawGrid::mouseToCell()
{
    QFETCH(bool, strip);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, cell);
    // Both branches create the grid in place; a widget cannot be copied, so neither can be
    // replaced by a named grid.
    const DrawGrid grid = strip ? DrawGrid(3, 1, QSize(20, 20), 1) : DrawGrid(9, 9, QSize(40, 40), 0);
    QCOMPARE(grid.MouseToCell(pos), cell);
}

void TestDrawGrid::pressAndReleaseReportButtonsAndKeys()
{
    DrawGrid grid(9, 9, QSize(40, 40), 0);
    QList<GridMouse> presses, releases;
    connect(&grid, &DrawGrid::mousePressed, [&](const GridMouse& m) { presses << m; });
    connect(&grid, &DrawGrid::mouseReleased, [&](const GridMouse& m) { releases << m; });
    QTest::mousePress(&grid, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 60));
    // Released over another cell: x = 90 lies in column (90 - 2) / 40 = 2, while the press at 50
    // was in column 1. The release must report the cell under the pointer, not the pressed one.
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(90, 60));
    QCOMPARE(presses.size(), 1);
    QCOMPARE(releases.size(), 1);
    QCOMPARE(presses[0].button, Qt::LeftButton);
    QCOMPARE(presses[0].modifiers, Qt::ShiftModifier);
    QCOMPARE(presses[0].buttons, Qt::MouseButtons(Qt::LeftButton));
    QVERIFY(!presses[0].doubleClick);
    QCOMPARE(presses[0].pos, QPoint(50, 60));
    QCOMPARE(presses[0].cell, QPoint(1, 1));
    // The buttons still held after the event: the press includes its own button, the release no
    // longer does.
    QCOMPARE(releases[0].buttons, Qt::MouseButtons());
    QCOMPARE(releases[0].pos, QPoint(90, 60));
    QCOMPARE(releases[0].cell, QPoint(2, 1));

    // On the frame and outside the grid the report names no cell.
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(1, 100));
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(-30, 400));
    QCOMPARE(presses.size(), 2);
    // Such presses and releases are still reported, with (-1, -1) for the cell, so a receiver has
    // to check the cell before using it.
    QCOMPARE(presses[1].cell, QPoint(-1, -1));
    QCOMPARE(releases[1].cell, QPoint(-1, -1));
}

void TestDrawGrid::keysReportTheCursorsCell()
{
    DrawGrid grid(9, 9, QSize(40, 40), 0);
    grid.setKeyboardUse(DrawGrid::KeyboardUse::CellCursor);
    QList<GridMouse> presses, releases;
    connect(&grid, &DrawGrid::mousePressed, [&](const GridMouse& m) { presses << m; });
    connect(&grid, &DrawGrid::mouseReleased, [&](const GridMouse& m) { releases << m; });
    QTest::keyClick(&grid, Qt::Key_Left); // shows the cursor at the centre, no more
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Down);
    // Return stands for a left click on the cursor's cell and passes on the modifiers held with
    // it.
    QTest::keyClick(&grid, Qt::Key_Return, Qt::ControlModifier);
    // One press and one release in all, so the arrow keys moved the cursor without reporting
    // anything.
    QCOMPARE(presses.size(), 1);
    QCOMPARE(releases.size(), 1);
    // From the centre (4, 4), the second Left gives (3, 4) and Down gives (3, 5).
    QCOMPARE(presses[0].cell, QPoint(3, 5));
    QCOMPARE(releases[0].cell, QPoint(3, 5));
    QCOMPARE(presses[0].button, Qt::LeftButton);
    QCOMPARE(presses[0].modifiers, Qt::ControlModifier);
    QCOMPARE(presses[0].buttons, Qt::MouseButtons(Qt::LeftButton));
    QCOMPARE(releases[0].buttons, Qt::MouseButtons());
}

void TestDrawGrid::secondPressOfDoubleClickSaysSo()
{
    DrawGrid grid(9, 9, QSize(40, 40), 0);
    QList<GridMouse> presses;
    connect(&grid, &DrawGrid::mousePressed, [&](const GridMouse& m) { presses << m; });
    QTest::mouseDClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QVERIFY(!presses.isEmpty());
    QVERIFY(presses.last().doubleClick);
    // A lone report is both first and last, so it may carry the flag; when there are more, the
    // first has to be a plain press.
    QVERIFY(!presses.first().doubleClick || presses.size() == 1);
}

void TestDrawGrid::clickNeedsLeftPressAndReleaseOnTheGrid()
{
    DrawGrid grid(3, 1, QSize(20, 20), 1);
    QSignalSpy clicks(&grid, &DrawGrid::clicked);
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    QCOMPARE(clicks.size(), 1);
    QTest::mouseClick(&grid, Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
    QCOMPARE(clicks.size(), 1);
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    // x = 300 is far beyond the strip's 66 pixels, so this left press has no release on the grid
    // and the count stays at 1.
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    QCOMPARE(clicks.size(), 1);

    // A double click as a shown window receives it (press, release, double-click, release) is one click.
    grid.show();
    // The double click below is sent to the native window, and windowHandle() is null until the
    // widget has one.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    clicks.clear();
    QTest::mouseDClick(grid.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    QCOMPARE(clicks.size(), 1);
}

void TestDrawGrid::everyCellIsPaintedByItsOwner()
{
    DrawGrid grid(3, 1, QSize(20, 20), 1);
    QList<QPoint> painted;
    grid.setCellPainter([&](int col, int row, const QRect& rect, QPainter& painter) {
        painted << QPoint(col, row);
        // The red value depends on the column, so the colour found in cell 2, 10 * 2 = 20, shows
        // that its own call painted it.
        painter.fillRect(rect, QColor(10 * col, 0, 0));
    });
    const QImage image = grid.grab().toImage();
    // Compares order and number as well: one call per cell, left to right.
    QCOMPARE(painted, (QList<QPoint>{{0, 0}, {1, 0}, {2, 0}}));
    QCOMPARE(image.pixelColor(grid.cellRect(2, 0).center()), QColor(20, 0, 0));
    // x = 22 is the line between cell 0, which ends at 21, and cell 1, which starts at 23.
    QCOMPARE(image.pixelColor(22, 10), QColor(192, 192, 192)); // the grid line
    QCOMPARE(image.pixelColor(0, 0), QColor(128, 128, 128));   // the sunken frame's dark outer edge
}

void TestDrawGrid::cellsReadAsATableOrAList_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("cellRole");
    QTest::newRow("board") << 9 << 9 << 0 << int(QAccessible::Table) << int(QAccessible::Cell);
    QTest::newRow("strip") << 3 << 1 << 1 << int(QAccessible::List) << int(QAccessible::ListItem);
    // A single row or a single column reads as a list; a table needs more than one of both.
    QTest::newRow("one column") << 1 << 4 << 1 << int(QAccessible::List) << int(QAccessible::ListItem);
    QTest::newRow("one cell") << 1 << 1 << 0 << int(QAccessible::List) << int(QAccessible::ListItem);
}

void TestDrawGrid::cellsReadAsATableOrAList()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, line);
    QFETCH(int, role);
    QFETCH(int, cellRole);
    DrawGrid grid(columns, rows, QSize(20, 20), line);
    grid.setAccessibleName(QStringLiteral("Сетка"));
    grid.setCellNamer(Coordinates);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    QVERIFY(table);
    QCOMPARE(int(table->role()), role);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Сетка"));
    QCOMPARE(table->childCount(), columns * rows);
    QAccessibleTableInterface* shape = table->tableInterface();
    QVERIFY(shape);
    QCOMPARE(shape->columnCount(), columns);
    QCOMPARE(shape->rowCount(), rows);
    // cellAt() takes the row first, unlike cellRect() and the cell namer, which take the column
    // first. An index one past the end gives null.
    QVERIFY(!shape->cellAt(rows, 0));
    QVERIFY(!shape->cellAt(0, columns));

    // Row by row, every cell where the table says, with its place and its owner's name.
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // Children count along the rows: on the board, column 3 of row 2 is child 2 * 9 + 3 =
            // 21.
            const int index = row * columns + col;
            QAccessibleInterface* cell = table->child(index);
            QVERIFY(cell);
            // The same interface object has to come back by either route, not merely an equal one.
            QCOMPARE(shape->cellAt(row, col), cell);
            QCOMPARE(cell->parent(), table);
            QCOMPARE(table->indexOfChild(cell), index);
            QCOMPARE(int(cell->role()), cellRole);
            QCOMPARE(cell->text(QAccessible::Name), Coordinates(col, row));
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->columnIndex(), col);
            QCOMPARE(place->rowIndex(), row);
            QCOMPARE(place->table(), table);
            const QRect onScreen(grid.mapToGlobal(grid.cellRect(col, row).topLeft()), grid.cellRect(col, row).size());
            QCOMPARE(cell->rect(), onScreen);
            // childAt() takes screen coordinates and has to undo rect(): the centre of a cell's
            // rectangle leads back to that cell.
            QCOMPARE(table->childAt(onScreen.center().x(), onScreen.center().y()), cell);
        }
    }
    // The grid's top left pixel belongs to the frame, where there is no cell to find.
    const QPoint frame = grid.mapToGlobal(QPoint(0, 0));
    QVERIFY(!table->childAt(frame.x(), frame.y()));
}

void TestDrawGrid::cursorIsTheAccessibleFocus()
{
    DrawGrid grid(9, 9, QSize(40, 40), 0);
    grid.setKeyboardUse(DrawGrid::KeyboardUse::CellCursor);
    grid.setFocusPolicy(Qt::StrongFocus);
    grid.setCellNamer(Coordinates);
    grid.show();
    // hasFocus() is true only in the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    QVERIFY(grid.hasFocus());
    // Created after the grid has taken the focus, so the lists checked below start with the first
    // key.
    AccessibleEvents events;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    QCOMPARE(table->focusChild(), table); // no cursor yet: the grid itself

    QTest::keyClick(&grid, Qt::Key_Up);    // shows the cursor at the centre
    QTest::keyClick(&grid, Qt::Key_Right); // (5, 4)
    QTest::keyClick(&grid, Qt::Key_Space); // a click: the focus stays
    // Children 40 and 41, cells (4, 4) and (5, 4); Space adds no third event.
    QCOMPARE(events.Children(QAccessible::Focus, &grid), (QList<int>{4 * 9 + 4, 4 * 9 + 5}));
    QAccessibleInterface* cell = table->child(4 * 9 + 5);
    QCOMPARE(table->focusChild(), cell);
    QVERIFY(cell->state().focused);
    QVERIFY(!table->child(4 * 9 + 4)->state().focused);

    // At the edge the cursor stays and says nothing new.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&grid, Qt::Key_Right);
    // Of the five presses, three move the cursor, to columns 6, 7 and 8; the other two find it at
    // the edge and send nothing.
    QCOMPARE(events.Children(QAccessible::Focus, &grid).size(), 2 + 3);
    QCOMPARE(events.Children(QAccessible::Focus, &grid).last(), 4 * 9 + 8);

    // The mouse hides the cursor and gives the focus back to the grid.
    events.notes.clear();
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The index -1 stands for the grid itself, reported once for the press and release together.
    QCOMPARE(events.Children(QAccessible::Focus, &grid), QList<int>{-1});
    QCOMPARE(table->focusChild(), table);
    QVERIFY(!cell->state().focused);

    // Focus coming back to the grid while its cursor shows ends on the cursor's cell, after the grid's own.
    QTest::keyClick(&grid, Qt::Key_Down); // shows the cursor again at (8, 4)
    // The notes are cleared after the focus is dropped, so what remains comes from setFocus()
    // alone.
    grid.clearFocus();
    events.notes.clear();
    grid.setFocus();
    // Retried because the cell's event may come after setFocus() has returned. The empty check has
    // to stay first, since last() needs an element, and only the final event is compared because
    // the grid's own comes before it.
    QTRY_VERIFY(!events.Children(QAccessible::Focus, &grid).isEmpty()
                && events.Children(QAccessible::Focus, &grid).last() == 4 * 9 + 8);
}

void TestDrawGrid::onlyChangedNamesAreAnnounced()
{
    DrawGrid grid(3, 1, QSize(20, 20), 1);
    QStringList names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // The namer reads the list by reference, so assigning to names changes the cells' names
    // without telling the grid; announceCellNames() has to discover the difference.
    grid.setCellNamer([&names](int col, int) { return names[col]; });
    AccessibleEvents events;
    grid.announceCellNames();
    QVERIFY(events.notes.isEmpty()); // the names the namer came with count as announced

    names = {QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("y")};
    grid.announceCellNames();
    // Cell 1 keeps the name "b" and is left out.
    QCOMPARE(events.Children(QAccessible::NameChanged, &grid), (QList<int>{0, 2}));
    QCOMPARE(QAccessible::queryAccessibleInterface(&grid)->child(2)->text(QAccessible::Name), QStringLiteral("y"));
    grid.announceCellNames();
    // Still the two earlier notes: announcing makes the new names the ones to compare with next
    // time.
    QCOMPARE(events.notes.size(), 2);
}

void TestDrawGrid::cellInterfacesGoWithTheGrid()
{
    // On the heap, so that the test can destroy the grid while it still holds the cell's id.
    auto* grid = new DrawGrid(3, 1, QSize(20, 20), 1);
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(grid)->child(1);
    // Taken while the cell is alive. After the delete the cell pointer must not be used, so the
    // last check goes through the id.
    const QAccessible::Id id = QAccessible::uniqueId(cell);
    // Shows that the id does lead to the cell beforehand; without this, the null below would prove
    // nothing.
    QCOMPARE(QAccessible::accessibleInterface(id), cell);
    delete grid;
    QVERIFY(!QAccessible::accessibleInterface(id));
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDrawGrid)
#include "tst_DrawGrid.moc"
