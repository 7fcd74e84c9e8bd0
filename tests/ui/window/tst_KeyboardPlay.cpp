// A whole game without a mouse: the board's cell cursor, Space and Return acting as a click, Tab to the preview
// strip, and the menu's shortcuts wherever the focus is. Keys go to the window as the window system sends them.
#include "MainWindowFixture.h"

#include <QKeyEvent>

using gemrow::CellPos;
using gemrow::DrawGrid;
using gemrow::Status;
using gemrow::test::FormatBoard;
using gemrow::test::MainWindowFixture;
using gemrow::test::ModalCloser;
using gemrow::test::ParseBoard;

using gemrow::test::kOpening;
using gemrow::test::kOpeningCells;
using gemrow::test::kOpeningColors;

namespace {

bool HasCursorColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == DrawGrid::CursorColor())
                return true;
    return false;
}

} // namespace

class TestKeyboardPlay : public gemrow::test::WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup()
    {
        f->CheckShown();
        f.reset();
    }

    void boardHasTheFocusAtTheStart();
    void twoTurnsFromTheKeyboard();
    void cursorStopsAtTheEdges();
    void cursorHidesWhenTheMouseIsUsed();
    void keysDoNothingWhereAClickWouldNot_data();
    void keysDoNothingWhereAClickWouldNot();
    void heldKeyActsOnce();
    void tabReachesTheStripAndSpaceDrops();
    void shortcutsWorkWhicheverGridHasTheFocus();

private:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(f->window->windowHandle(), key, modifiers);
    }
    // Arrow presses that take the shown cursor from where it stands to (col, row). Each must bring it one cell
    // nearer: false as soon as one does not, so that a broken key fails the test at once.
    bool MoveCursorTo(int col, int row)
    {
        DrawGrid* board = f->ui().DrawGridGameField;
        const QPoint target(col, row);
        while (board->cursorCell() != target) {
            const QPoint at = board->cursorCell();
            Key(at.x() < col   ? Qt::Key_Right
                : at.x() > col ? Qt::Key_Left
                : at.y() < row ? Qt::Key_Down
                               : Qt::Key_Up);
            if ((board->cursorCell() - target).manhattanLength() != (at - target).manhattanLength() - 1)
                return false;
        }
        return true;
    }
    QImage Board() const { return f->ui().DrawGridGameField->grab().toImage(); }

    std::optional<MainWindowFixture> f;
};

void TestKeyboardPlay::init()
{
    f.emplace();
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window));
}

void TestKeyboardPlay::boardHasTheFocusAtTheStart()
{
    QCOMPARE(QApplication::focusWidget(), f->ui().DrawGridGameField);
    // Nothing of the cursor shows until the keyboard is used: the board looks as it does for a mouse player.
    QVERIFY(!f->ui().DrawGridGameField->cursorShown());
    QVERIFY(!HasCursorColour(Board()));
}

void TestKeyboardPlay::twoTurnsFromTheKeyboard()
{
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    DrawGrid* board = f->ui().DrawGridGameField;

    // The first arrow only shows the cursor, at the centre cell.
    Key(Qt::Key_Right);
    QVERIFY(board->cursorShown());
    QCOMPARE(board->cursorCell(), QPoint(4, 4));
    QVERIFY(HasCursorColour(Board()));

    // The red joins the row: it goes, and no balls drop.
    QVERIFY(MoveCursorTo(5, 5));
    Key(Qt::Key_Space);
    QVERIFY(f->state().Selected);
    QCOMPARE(f->state().SelCol, 5);
    QVERIFY(MoveCursorTo(4, 8));
    Key(Qt::Key_Return);
    QCOMPARE(f->state().Score, 5);
    QCOMPARE(f->state().BallCount, 1);
    QVERIFY(f->ui().MenuBack->isEnabled());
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

    // The brown moves one cell: the announced balls drop and three more are announced.
    f->script = {0, 2, 2, 1, 2, 3, 2, 2, 4};
    QVERIFY(MoveCursorTo(0, 0));
    Key(Qt::Key_Space);
    QVERIFY(MoveCursorTo(1, 0));
    Key(Qt::Key_Enter);
    QCOMPARE(f->state().Field[1][0], 7);
    QCOMPARE(f->state().BallCount, 4);
    QCOMPARE(f->state().Field[7][7], 1);
    QCOMPARE(f->state().Field[6][8], 2);
    QCOMPARE(f->state().Field[8][8], 3);
}

void TestKeyboardPlay::cursorStopsAtTheEdges()
{
    DrawGrid* board = f->ui().DrawGridGameField;
    Key(Qt::Key_Up);
    for (int i = 0; i < 12; ++i) {
        Key(Qt::Key_Up);
        Key(Qt::Key_Left);
    }
    QCOMPARE(board->cursorCell(), QPoint(0, 0));
    for (int i = 0; i < 12; ++i) {
        Key(Qt::Key_Down);
        Key(Qt::Key_Right);
    }
    QCOMPARE(board->cursorCell(), QPoint(8, 8));
    // Drawn as a solid frame round that cell, in the cursor's colour.
    const QImage cell = MainWindowFixture::CellImage(board, 8, 8);
    for (const QPoint& corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39), QPoint(20, 1)})
        QCOMPARE(cell.pixelColor(corner), DrawGrid::CursorColor());
    QVERIFY(!HasCursorColour(MainWindowFixture::CellImage(board, 7, 8)));
}

void TestKeyboardPlay::cursorHidesWhenTheMouseIsUsed()
{
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    DrawGrid* board = f->ui().DrawGridGameField;
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    QCOMPARE(board->cursorCell(), QPoint(4, 5));

    f->Click(5, 5);
    QVERIFY(f->state().Selected);
    QVERIFY(!board->cursorShown());
    QVERIFY(!HasCursorColour(Board()));

    // The next key shows it again where it was, and does nothing else.
    Key(Qt::Key_Left);
    QVERIFY(board->cursorShown());
    QCOMPARE(board->cursorCell(), QPoint(4, 5));
    Key(Qt::Key_Space); // the cursor now stands on (4, 5), a free cell: the selected red goes there
    QCOMPARE(f->state().Field[4][5], 3);
}

void TestKeyboardPlay::keysDoNothingWhereAClickWouldNot_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("before the first game") << "idle" << int(Qt::NoModifier);
    QTest::newRow("after the game ended") << "over" << int(Qt::NoModifier);
    QTest::newRow("with Ctrl held") << "playing" << int(Qt::ControlModifier);
    QTest::newRow("with Shift held") << "playing" << int(Qt::ShiftModifier);
    QTest::newRow("with Alt held") << "playing" << int(Qt::AltModifier);
}

void TestKeyboardPlay::keysDoNothingWhereAClickWouldNot()
{
    QFETCH(QString, when);
    QFETCH(int, modifiers);
    if (when != "idle") {
        f->StartGame(kOpening, kOpeningColors, kOpeningCells);
        if (when == "over") {
            f->ExpectDialogs({QStringLiteral("TFormResult"), QStringLiteral("TFormTop10")});
            ModalCloser closer;
            f->ui().MenuEnd->trigger();
        }
    }
    const gemrow::GameState before = f->state();
    Key(Qt::Key_Down); // shows the cursor at (4, 4)
    QVERIFY(MoveCursorTo(5, 5));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
        Key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f->state().Selected, before.Selected);
    QCOMPARE(f->state().Field, before.Field);
    QCOMPARE(f->state().GameStatus, before.GameStatus);
}

void TestKeyboardPlay::heldKeyActsOnce()
{
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    Key(Qt::Key_Down);
    QVERIFY(MoveCursorTo(5, 5));
    Key(Qt::Key_Space);
    QVERIFY(MoveCursorTo(4, 7));
    // The first press moves the red; the repeats of the held key must not act on the cell again.
    QWidget* board = f->ui().DrawGridGameField;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(board, &press);
    QCOMPARE(f->state().Field[4][7], 3);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(board, &repeat);
    }
    QVERIFY(!f->state().Selected); // a repeat would have selected the red again

    Key(Qt::Key_Tab);
    const int balls = f->state().BallCount;
    QWidget* strip = f->ui().DrawGridNextBalls;
    f->script = {0, 2, 2, 1, 2, 3, 2, 2, 4};
    QKeyEvent stripPress(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(strip, &stripPress);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(strip, &repeat);
    }
    QCOMPARE(f->state().BallCount, balls + 3);
}

void TestKeyboardPlay::tabReachesTheStripAndSpaceDrops()
{
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    DrawGrid* strip = f->ui().DrawGridNextBalls;
    QVERIFY(!HasCursorColour(strip->grab().toImage()));
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), strip);
    QVERIFY(HasCursorColour(strip->grab().toImage()));

    // As a click on the strip, whatever key is held.
    f->script = {0, 2, 2, 1, 2, 3, 2, 2, 4};
    Key(Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(f->state().BallCount, 9);
    QCOMPARE(f->state().Field[7][7], 1);
    f->script = {0, 3, 3, 1, 2, 4, 2, 2, 5};
    Key(Qt::Key_Return);
    QCOMPARE(f->state().BallCount, 12);

    // And back to the board.
    Key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->ui().DrawGridGameField);
    QVERIFY(!HasCursorColour(strip->grab().toImage()));
}

void TestKeyboardPlay::shortcutsWorkWhicheverGridHasTheFocus()
{
    // Each round's end shows its result, then the hall of fame.
    f->ExpectDialogs({QStringLiteral("TFormResult"), QStringLiteral("TFormTop10"), QStringLiteral("TFormResult"),
                      QStringLiteral("TFormTop10")});
    for (DrawGrid* grid : {f->ui().DrawGridGameField, f->ui().DrawGridNextBalls}) {
        // The result and hall of fame dialogs of the last round took the activation.
        f->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->window));
        grid->setFocus();
        QCOMPARE(QApplication::focusWidget(), grid);
        f->state().FirstNewGame = false;
        Key(Qt::Key_F2);
        QCOMPARE(f->state().GameStatus, Status::Playing);
        f->state().UndoAvailable = true;
        f->window->SetMenuEnabled(gemrow::MenuItem::MenuBack, true);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f->state().UndoAvailable);
        ModalCloser closer;
        Key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(f->state().GameStatus, Status::Over);
    }
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_KeyboardPlay.moc"
