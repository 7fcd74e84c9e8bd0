// The draw grid's size, cell lookup, and its mouse and keyboard reports.
#include "DrawGrid.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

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
};

void TestDrawGrid::sizeIncludesFrameAndLines_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("line");
    QTest::addColumn<QSize>("size");
    QTest::newRow("board") << 9 << 9 << 40 << 0 << QSize(364, 364);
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
    QTest::newRow("board cell edge") << false << QPoint(41, 42) << QPoint(0, 1);
    QTest::newRow("board last pixel") << false << QPoint(361, 361) << QPoint(8, 8);
    QTest::newRow("board outside") << false << QPoint(-30, 400) << QPoint(-1, -1);
    QTest::newRow("strip line belongs left") << true << QPoint(22, 10) << QPoint(0, 0);
    QTest::newRow("strip after line") << true << QPoint(23, 10) << QPoint(1, 0);
    QTest::newRow("strip last cell") << true << QPoint(63, 21) << QPoint(2, 0);
    QTest::newRow("strip frame") << true << QPoint(64, 10) << QPoint(-1, -1);
}

void TestDrawGrid::mouseToCell()
{
    QFETCH(bool, strip);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, cell);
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
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(90, 60));
    QCOMPARE(presses.size(), 1);
    QCOMPARE(releases.size(), 1);
    QCOMPARE(presses[0].button, Qt::LeftButton);
    QCOMPARE(presses[0].modifiers, Qt::ShiftModifier);
    QCOMPARE(presses[0].buttons, Qt::MouseButtons(Qt::LeftButton));
    QVERIFY(!presses[0].doubleClick);
    QCOMPARE(presses[0].pos, QPoint(50, 60));
    QCOMPARE(presses[0].cell, QPoint(1, 1));
    QCOMPARE(releases[0].buttons, Qt::MouseButtons());
    QCOMPARE(releases[0].pos, QPoint(90, 60));
    QCOMPARE(releases[0].cell, QPoint(2, 1));

    // On the frame and outside the grid the report names no cell.
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(1, 100));
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(-30, 400));
    QCOMPARE(presses.size(), 2);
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
    QTest::keyClick(&grid, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(presses.size(), 1);
    QCOMPARE(releases.size(), 1);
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
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    QCOMPARE(clicks.size(), 1);

    // A double click as a shown window receives it (press, release, double-click, release) is one click.
    grid.show();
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
        painter.fillRect(rect, QColor(10 * col, 0, 0));
    });
    const QImage image = grid.grab().toImage();
    QCOMPARE(painted, (QList<QPoint>{{0, 0}, {1, 0}, {2, 0}}));
    QCOMPARE(image.pixelColor(grid.cellRect(2, 0).center()), QColor(20, 0, 0));
    QCOMPARE(image.pixelColor(22, 10), QColor(192, 192, 192)); // the grid line
    QCOMPARE(image.pixelColor(0, 0), QColor(128, 128, 128));   // the sunken frame's dark outer edge
}

QTEST_MAIN(TestDrawGrid)
#include "tst_DrawGrid.moc"
