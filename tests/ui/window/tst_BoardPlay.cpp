// Turns played with the mouse on the real window, undo from the menu, and what each cell shows.
#include "MainWindowFixture.h"

#include <QLabel>

#include <optional>

using gemrow::CellPos;
using gemrow::DrawGrid;
using gemrow::Status;
using gemrow::test::FormatBoard;
using gemrow::test::MainWindowFixture;
using gemrow::test::ParseBoard;

using gemrow::test::kOpening;
using gemrow::test::kOpeningCells;
using gemrow::test::kOpeningColors;

// Plays on the main window through real mouse events and the menu, then checks both the game state
// and the pixels of single cells. Each test starts a prepared board through the fixture f; where a
// turn draws new balls, a script fixes the numbers drawn, so the resulting board is known
// beforehand. The picture tests skip the play: they write a value straight into the state and
// compare the cell's image with the named picture. Cells are given as column, then row, in clicks
// and in Field alike.
class TestBoardPlay : public gemrow::test::MainWindowTestCase {
    Q_OBJECT
private slots:
    void wholeTurnsWithTheMouseAndUndo();
    void onlyAPlainLeftClickOnOneCellSelects_data();
    void onlyAPlainLeftClickOnOneCellSelects();
    void unreachableCellKeepsTheSelection();
    void stripClickDropsTheNextBalls();
    void doubleClickOnTheStripDropsOnce();
    void boardCellShowsItsPicture_data();
    void boardCellShowsItsPicture();
    void stripCellShowsItsPicture_data();
    void stripCellShowsItsPicture();
};

// Three steps that build on each other: a move that clears a row, a move that lets the next balls
// drop, and an undo. The undo must stop at the second move, so the score of 5 and the cleared row
// stay as the first move left them.
void TestBoardPlay::wholeTurnsWithTheMouseAndUndo()
{
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    f->state().AnimateMove = true;
    f->state().AnimateDelete = true;

    // The fifth red walks into the row, which goes: no balls drop.
    f->Click(5, 5);
    // The first click only picks the ball up; the second, on an empty cell, makes the move.
    QVERIFY(f->state().Selected);
    f->Click(4, 8);
    // The expected board goes through the same formatter as the field, so the spacing of the
    // literal does not matter. The letters a, b and c mark the announced cells of colours 1, 2 and
    // 3, kept in Field as 21, 22 and 23.
    QCOMPARE(FormatBoard(f->state().Field), FormatBoard(ParseBoard(R"(
        7 . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . a .
        . . . . . . b . c
    )")));
    QCOMPARE(f->state().Score, 5);
    QCOMPARE(f->ui().LabelGameScore->text(), QStringLiteral("5"));
    QVERIFY(f->ui().MenuBack->isEnabled());

    // The brown ball moves without making a row: the announced balls drop and three more are announced.
    f->script = gemrow::test::kOpeningDropScript;
    f->Click(0, 0);
    f->Click(1, 0);
    const std::string afterDrop = FormatBoard(ParseBoard(gemrow::test::kOpeningAfterDrop));
    QCOMPARE(FormatBoard(f->state().Field), afterDrop);
    // The brown ball and the three that dropped; the five reds are gone.
    QCOMPARE(f->state().BallCount, 4);
    QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridGameField, 1, 0), MainWindowFixture::Picture("BallBrown"));
    QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridGameField, 0, 1), MainWindowFixture::Picture("DestGreen"));
    QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridNextBalls, 2, 0), MainWindowFixture::Picture("NextPink"));

    // Undo through the menu takes back the move and its drop, once.
    f->ui().MenuBack->trigger();
    // The brown ball is back at its start, and column 7, row 7 holds the marker 21 again instead
    // of a dropped ball.
    QCOMPARE(f->state().Field[0][0], 7);
    QCOMPARE(f->state().Field[7][7], 21);
    QCOMPARE(f->state().BallCount, 1);
    QCOMPARE(f->state().Score, 5);
    // Only one step is kept: after an undo there is nothing more to take back.
    QVERIFY(!f->ui().MenuBack->isEnabled());
    QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridGameField, 0, 0), MainWindowFixture::Picture("BallBrown"));
    QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridNextBalls, 0, 0), MainWindowFixture::Picture("NextBlue"));
}

// The ball at column 5, row 5 is the red one of the opening. Each row after the first changes one
// thing about the click that selects, so a failing row names the condition that was lost.
void TestBoardPlay::onlyAPlainLeftClickOnOneCellSelects_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("pressCell");
    QTest::addColumn<QPoint>("releaseCell");
    QTest::addColumn<bool>("selected");
    const QPoint ball(5, 5);
    QTest::newRow("plain left") << int(Qt::LeftButton) << 0 << ball << ball << true;
    QTest::newRow("released on another cell") << int(Qt::LeftButton) << 0 << ball << QPoint(6, 5) << false;
    QTest::newRow("pressed on another cell") << int(Qt::LeftButton) << 0 << QPoint(5, 4) << ball << false;
    QTest::newRow("right button") << int(Qt::RightButton) << 0 << ball << ball << false;
    QTest::newRow("with Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << ball << ball << false;
    QTest::newRow("with Ctrl") << int(Qt::LeftButton) << int(Qt::ControlModifier) << ball << ball << false;
}

// Press and release are sent separately because they may fall on different cells; both must hit
// the ball for it to be selected.
void TestBoardPlay::onlyAPlainLeftClickOnOneCellSelects()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QPoint, pressCell);
    QFETCH(QPoint, releaseCell);
    QFETCH(bool, selected);
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    DrawGrid* grid = f->ui().DrawGridGameField;
    const auto mouseButton = Qt::MouseButton(button);
    const auto keys = Qt::KeyboardModifiers(modifiers);
    QTest::mousePress(grid, mouseButton, keys, f->CellCentre(pressCell.x(), pressCell.y()));
    QTest::mouseRelease(grid, mouseButton, keys, f->CellCentre(releaseCell.x(), releaseCell.y()));
    QCOMPARE(f->state().Selected, selected);
}

// The corner at column 0, row 0 is empty, but balls stand to its right and below it. The diagonal
// neighbour is free, so the test also shows that a ball does not step diagonally. The announced
// cells at 9, 9 lie outside the board, whose columns and rows run from 0 to 8.
void TestBoardPlay::unreachableCellKeepsTheSelection()
{
    f->StartGame(R"(
        . 4 . . . . . . .
        4 . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . 4 . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
    )", {1, 2, 3}, {CellPos{9, 9}, CellPos{9, 9}, CellPos{9, 9}});
    f->Click(5, 4);
    f->Click(0, 0);
    // A refused move leaves the ball selected, so the player can choose another target, and it
    // records nothing to undo.
    QVERIFY(f->state().Selected);
    QCOMPARE(f->state().Field[5][4], 4);
    QCOMPARE(f->state().Field[0][0], 0);
    QVERIFY(!f->ui().MenuBack->isEnabled());
}

// A click on the strip drops the announced balls without a move. The six balls of the opening
// become nine, and the three markers turn into balls of their colours, such as 21 into 1.
void TestBoardPlay::stripClickDropsTheNextBalls()
{
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    // Read in threes, a colour counted from 0, then column and row: 0, 2, 2 announces colour 1 at
    // column 2, row 2, which the field then holds as 21.
    f->script = {0, 2, 2, 1, 2, 3, 2, 2, 4};
    QTest::mouseClick(f->ui().DrawGridNextBalls, Qt::LeftButton, Qt::NoModifier, QPoint(33, 12));
    QCOMPARE(f->state().Field[7][7], 1);
    QCOMPARE(f->state().Field[6][8], 2);
    QCOMPARE(f->state().Field[8][8], 3);
    QCOMPARE(f->state().BallCount, 9);
    QCOMPARE(f->state().Field[2][2], 21);
    QCOMPARE(f->state().NextColors, (std::array<std::int32_t, 3>{1, 2, 3}));
    QVERIFY(!f->ui().MenuBack->isEnabled());
}

// As the window system delivers it: press, release, double-click, release. The second press is no plain press,
// so one set of balls drops, not two.
void TestBoardPlay::doubleClickOnTheStripDropsOnce()
{
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    const int before = f->state().BallCount;
    QWindow* window = f->window->windowHandle();
    // The events go to the native window rather than the strip, so the point has to be in the
    // window's coordinates.
    const QPoint onStrip = window->mapFromGlobal(f->ui().DrawGridNextBalls->mapToGlobal(QPoint(33, 12)));
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, onStrip);
    QCOMPARE(f->state().BallCount, before + 3);
}

// Codes 1 to 7 are balls, a marker is 20 plus its colour, so 24 is green, and -4 is a path cell. A
// code without a picture must fall back to the empty cell, even when selected or far too large.
void TestBoardPlay::boardCellShowsItsPicture_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("showNextOnField");
    QTest::addColumn<QString>("picture");
    QTest::newRow("empty") << 0 << false << true << QStringLiteral("Cell");
    QTest::newRow("ball") << 3 << false << true << QStringLiteral("BallRed");
    QTest::newRow("selected ball") << 6 << true << true << QStringLiteral("CurrPink");
    QTest::newRow("marker shown") << 24 << false << true << QStringLiteral("DestGreen");
    QTest::newRow("marker hidden") << 24 << false << false << QStringLiteral("Cell");
    // Hiding the markers hides nothing else.
    QTest::newRow("ball, markers hidden") << 3 << false << false << QStringLiteral("BallRed");
    QTest::newRow("selected ball, markers hidden") << 6 << true << false << QStringLiteral("CurrPink");
    QTest::newRow("path, markers hidden") << -4 << false << false << QStringLiteral("Path");
    QTest::newRow("path") << -4 << false << true << QStringLiteral("Path");
    QTest::newRow("unknown code") << 9 << false << true << QStringLiteral("Cell");
    QTest::newRow("selected unknown code") << 19 << true << true << QStringLiteral("Cell");
    QTest::newRow("far beyond the table") << 1000 << false << true << QStringLiteral("Cell");
}

// The selection always points at the tested cell and only the Selected flag varies, so an
// unselected row also shows that a stale position does not highlight a ball.
void TestBoardPlay::boardCellShowsItsPicture()
{
    QFETCH(int, code);
    QFETCH(bool, selected);
    QFETCH(bool, showNextOnField);
    QFETCH(QString, picture);
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    f->state().Field[2][3] = code;
    f->state().Selected = selected;
    f->state().SelCol = 2;
    f->state().SelRow = 3;
    f->state().ShowNextOnField = showNextOnField;
    const QImage expected = MainWindowFixture::Picture(picture.toLatin1().constData());
    // Two null images compare equal, so a missing picture has to fail here and not pass below.
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridGameField, 2, 3), expected);
}

// The colours show while a game is playing or paused, and only if the option is on; otherwise the
// cell is blank. Colour 8 is the first value past the last colour, 7.
void TestBoardPlay::stripCellShowsItsPicture_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("showNextColors");
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("picture");
    QTest::newRow("playing") << int(Status::Playing) << true << 7 << QStringLiteral("NextBrown");
    QTest::newRow("paused") << int(Status::Paused) << true << 2 << QStringLiteral("NextCyan");
    QTest::newRow("colours hidden") << int(Status::Playing) << false << 2 << QStringLiteral("Next");
    QTest::newRow("idle") << int(Status::Idle) << true << 2 << QStringLiteral("Next");
    QTest::newRow("over") << int(Status::Over) << true << 2 << QStringLiteral("Next");
    QTest::newRow("colour out of range") << int(Status::Playing) << true << 8 << QStringLiteral("Next");
}

// The values are set after StartGame, which would otherwise put its own status and colours in
// their place. Only the middle of the three cells is changed and read.
void TestBoardPlay::stripCellShowsItsPicture()
{
    QFETCH(int, status);
    QFETCH(bool, showNextColors);
    QFETCH(int, color);
    QFETCH(QString, picture);
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    f->state().GameStatus = Status(status);
    f->state().ShowNextColors = showNextColors;
    f->state().NextColors[1] = color;
    const QImage expected = MainWindowFixture::Picture(picture.toLatin1().constData());
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridNextBalls, 1, 0), expected);
}

QTEST_MAIN(TestBoardPlay)
#include "tst_BoardPlay.moc"
