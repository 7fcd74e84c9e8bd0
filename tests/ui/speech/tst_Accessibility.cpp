// The game as assistive technologies read it: the board as a table and the strip as a list whose cells say what
// they show, the keyboard cursor as the accessible focus, one name change per changed cell at the end of a turn
// and none during it, and a name for every control of every window.
#include "AccessibleEvents.h"
#include "CellContents.h"
#include "HelpWindow.h"
#include "IconImage.h"
#include "MainWindowFixture.h"
#include "TFormAbout.h"
#include "TFormPass.h"
#include "TFormResult.h"
#include "TFormSetup.h"
#include "TFormTop10.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTextEdit>

#include <optional>

using gemrow::DrawGrid;
using gemrow::GameDialog;
using gemrow::IconImage;
using gemrow::ShownCell;
using gemrow::ShownName;
using gemrow::test::AccessibleEvents;
using gemrow::test::MainWindowFixture;

using gemrow::test::kOpening;
using gemrow::test::kOpeningCells;
using gemrow::test::kOpeningColors;

namespace {

// What a cell of a board picture says: the boards' notation, and 'R' or 'B' for the selected red or brown.
QString Says(char cell)
{
    switch (cell) {
    case '.': return QStringLiteral("Пусто");
    case '1': return QStringLiteral("Синий шар");
    case '2': return QStringLiteral("Голубой шар");
    case '3': return QStringLiteral("Красный шар");
    case '7': return QStringLiteral("Коричневый шар");
    case 'R': return QStringLiteral("Красный шар, выбран");
    case 'a': return QStringLiteral("Здесь появится синий шар");
    case 'b': return QStringLiteral("Здесь появится голубой шар");
    case 'c': return QStringLiteral("Здесь появится красный шар");
    case 'd': return QStringLiteral("Здесь появится зелёный шар");
    case 'e': return QStringLiteral("Здесь появится жёлтый шар");
    case 'f': return QStringLiteral("Здесь появится розовый шар");
    }
    return QStringLiteral("?");
}

// The 81 names, row by row, of a picture of nine rows of nine cells: what each shows, then where it is, columns
// А to И from the left and rows 1 to 9 from the top.
QStringList BoardSays(std::string_view picture)
{
    const QString columns = QStringLiteral("АБВГДЕЖЗИ");
    QStringList names;
    for (const char c : picture)
        if (c != ' ' && c != '\n') {
            const auto index = names.size();
            names << Says(c) + QStringLiteral(", ") + columns[index % 9] + QString::number(index / 9 + 1);
        }
    return names;
}

// The names of a grid's cells as an assistive technology reads them, row by row, through the table.
QStringList Reads(QWidget* grid)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    if (!cells)
        return {QStringLiteral("not a table")};
    QStringList names;
    for (int row = 0; row < cells->rowCount(); ++row)
        for (int col = 0; col < cells->columnCount(); ++col)
            names << cells->cellAt(row, col)->text(QAccessible::Name);
    return names;
}

QString NameOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

constexpr std::string_view kSelected = R"(
    7 . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . R . . .
    . . . . . . . . .
    . . . . . . . a .
    3 3 3 3 . . b . c
)";
constexpr std::string_view kAfterLine = R"(
    7 . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . a .
    . . . . . . b . c
)";

int Cell(int col, int row)
{
    return row * gemrow::kBoardSize + col;
}

// Back to the event loop: the turn that has run tells its changes.
void Settle()
{
    QTest::qWait(0);
}

} // namespace

class TestAccessibility : public gemrow::test::WindowTestCase {
    Q_OBJECT
private slots:
    void init()
    {
        // The names of the codes need no window.
        if (QByteArray(QTest::currentTestFunction()) != "cellCodesHaveNames")
            f.emplace();
    }
    void cleanup()
    {
        if (f)
            f->CheckShown();
        f.reset();
    }

    void cellCodesHaveNames_data();
    void cellCodesHaveNames();
    void boardAndStripReadAsTheyShow();
    void hiddenAnnouncementsSayNothing();
    void aTurnEndsInOneChangePerChangedCell();
    void keyboardCursorIsTheFocus();
    void everyControlHasAName();

private:
    std::optional<MainWindowFixture> f;
};

void TestAccessibility::cellCodesHaveNames_data()
{
    QTest::addColumn<bool>("strip");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    const char* const colours[] = {"Синий",  "Голубой", "Красный",   "Зелёный",
                                   "Жёлтый", "Розовый", "Коричневый"};
    QTest::newRow("empty") << false << 0 << QStringLiteral("Пусто");
    for (int c = 1; c <= gemrow::kColorCount; ++c) {
        const QString colour = QString::fromUtf8(colours[c - 1]);
        QTest::addRow("ball %d", c) << false << c << colour + QStringLiteral(" шар");
        QTest::addRow("strip %d", c) << true << c << colour + QStringLiteral(" шар");
    }
    QTest::newRow("selected") << false << 13 << QStringLiteral("Красный шар, выбран");
    QTest::newRow("selected brown") << false << 17 << QStringLiteral("Коричневый шар, выбран");
    QTest::newRow("announced yellow") << false << 25 << QStringLiteral("Здесь появится жёлтый шар");
    QTest::newRow("announced brown") << false << 27 << QStringLiteral("Здесь появится коричневый шар");
    QTest::newRow("path") << false << -3 << QStringLiteral("Пусто");
    QTest::newRow("unknown") << false << 9 << QStringLiteral("Пусто");
    QTest::newRow("selected unknown") << false << 19 << QStringLiteral("Пусто");
    QTest::newRow("beyond the announced") << false << 28 << QStringLiteral("Пусто");
    QTest::newRow("strip empty") << true << 0 << QStringLiteral("Пусто");
    QTest::newRow("strip unknown") << true << 8 << QStringLiteral("Пусто");
}

void TestAccessibility::cellCodesHaveNames()
{
    QFETCH(bool, strip);
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(ShownName(strip ? ShownCell::FromStripColour(code) : ShownCell::FromBoardCode(code)), name);
}

void TestAccessibility::boardAndStripReadAsTheyShow()
{
    DrawGrid* board = f->ui().DrawGridGameField;
    DrawGrid* strip = f->ui().DrawGridNextBalls;
    QCOMPARE(QAccessible::queryAccessibleInterface(board)->role(), QAccessible::Table);
    QCOMPARE(QAccessible::queryAccessibleInterface(strip)->role(), QAccessible::List);
    QCOMPARE(NameOf(board), QStringLiteral("Игровое поле"));
    QCOMPARE(NameOf(strip), QStringLiteral("Следующие три:"));
    // Before any game the strip shows nothing.
    QCOMPARE(Reads(strip), QStringList(3, QStringLiteral("Пусто")));

    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    QCOMPARE(Reads(board), BoardSays(kOpening));
    QCOMPARE(Reads(strip), (QStringList{"Синий шар", "Голубой шар", "Красный шар"}));

    f->Click(5, 5);
    QCOMPARE(Reads(board), BoardSays(kSelected));

    f->Click(4, 8);
    QCOMPARE(Reads(board), BoardSays(kAfterLine));
    QTRY_COMPARE(NameOf(f->ui().LabelGameScore), QStringLiteral("5")); // named anew once the turn is over

    f->script = gemrow::test::kOpeningDropScript;
    f->Click(0, 0);
    f->Click(1, 0);
    QCOMPARE(Reads(board), BoardSays(gemrow::test::kOpeningAfterDrop));
    QCOMPARE(Reads(strip), (QStringList{"Зелёный шар", "Жёлтый шар", "Розовый шар"}));
}

void TestAccessibility::hiddenAnnouncementsSayNothing()
{
    DrawGrid* board = f->ui().DrawGridGameField;
    DrawGrid* strip = f->ui().DrawGridNextBalls;
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    QAccessibleInterface* marker = QAccessible::queryAccessibleInterface(board)->tableInterface()->cellAt(7, 7);
    QAccessibleInterface* ball = QAccessible::queryAccessibleInterface(board)->tableInterface()->cellAt(0, 0);

    f->state().ShowNextOnField = false;
    QCOMPARE(marker->text(QAccessible::Name), QStringLiteral("Пусто, З8"));
    // Hiding the markers hides no ball.
    QCOMPARE(ball->text(QAccessible::Name), QStringLiteral("Коричневый шар, А1"));
    QCOMPARE(Reads(strip), (QStringList{"Синий шар", "Голубой шар", "Красный шар"}));
    f->state().ShowNextColors = false;
    QCOMPARE(Reads(strip), QStringList(3, QStringLiteral("Пусто")));

    // A ball standing where a ball is announced says only the ball.
    f->state().ShowNextOnField = true;
    f->state().ShowNextColors = true;
    f->state().Field[7][7] = 3;
    QCOMPARE(marker->text(QAccessible::Name), QStringLiteral("Красный шар, З8"));
}

void TestAccessibility::aTurnEndsInOneChangePerChangedCell()
{
    DrawGrid* board = f->ui().DrawGridGameField;
    DrawGrid* strip = f->ui().DrawGridNextBalls;
    QLabel* score = f->ui().LabelGameScore;
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    f->state().AnimateMove = true;
    f->state().AnimateDelete = true;
    Settle();
    AccessibleEvents events;
    auto changes = [&] {
        QList<int> all = events.Children(QAccessible::NameChanged, board);
        all += events.Children(QAccessible::NameChanged, strip);
        all += events.Children(QAccessible::NameChanged, score);
        return all;
    };
    auto turnOver = [&] {
        // Nothing is told while the turn runs, whatever number of frames it drew.
        QVERIFY(changes().isEmpty());
        QTRY_VERIFY(!changes().isEmpty());
        QTest::qWait(20); // and nothing more after the one batch
    };

    events.notes.clear();
    f->Click(5, 5);
    turnOver();
    QCOMPARE(events.Children(QAccessible::NameChanged, board), QList<int>{Cell(5, 5)});
    QCOMPARE(changes().size(), 1);

    // The red walks into the row at (4, 8), which goes: that cell ends as it began and says nothing.
    events.notes.clear();
    f->Click(4, 8);
    turnOver();
    QCOMPARE(events.Children(QAccessible::NameChanged, board),
             (QList<int>{Cell(5, 5), Cell(0, 8), Cell(1, 8), Cell(2, 8), Cell(3, 8)}));
    QCOMPARE(events.Children(QAccessible::NameChanged, score), QList<int>{-1});
    QVERIFY(events.Children(QAccessible::NameChanged, strip).isEmpty());

    f->Click(0, 0);
    QTRY_VERIFY(!changes().isEmpty());
    events.notes.clear();
    f->script = gemrow::test::kOpeningDropScript;
    f->Click(1, 0);
    turnOver();
    QCOMPARE(events.Children(QAccessible::NameChanged, board),
             (QList<int>{Cell(0, 0), Cell(1, 0), Cell(0, 1), Cell(0, 2), Cell(0, 3), Cell(7, 7), Cell(6, 8),
                         Cell(8, 8)}));
    QCOMPARE(events.Children(QAccessible::NameChanged, strip), (QList<int>{0, 1, 2}));
    QVERIFY(events.Children(QAccessible::NameChanged, score).isEmpty());
}

void TestAccessibility::keyboardCursorIsTheFocus()
{
    DrawGrid* board = f->ui().DrawGridGameField;
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window));
    f->StartGame(kOpening, kOpeningColors, kOpeningCells);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    Settle();
    AccessibleEvents events;
    auto key = [this](Qt::Key k) { QTest::keyClick(f->window->windowHandle(), k); };

    key(Qt::Key_Down); // the cursor shows at the centre
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    QCOMPARE(events.Children(QAccessible::Focus, board), (QList<int>{Cell(4, 4), Cell(5, 4), Cell(5, 5)}));
    QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("Красный шар, Е6"));

    key(Qt::Key_Space);
    QTRY_COMPARE(events.Children(QAccessible::NameChanged, board), QList<int>{Cell(5, 5)});
    QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("Красный шар, выбран, Е6"));

    // The mouse hides the cursor: the board itself has the focus.
    events.notes.clear();
    f->Click(0, 0);
    QCOMPARE(events.Children(QAccessible::Focus, board), QList<int>{-1});
    QCOMPARE(table->focusChild(), table);
}

void TestAccessibility::everyControlHasAName()
{
    gemrow::HelpWindow help;
    help.ShowTopic(gemrow::ThisProgramPaths().help, QStringLiteral("Content"));
    QList<QWidget*> windows = {f->window, FormSetup, FormPass, FormTop10, FormAbout, FormResult, &help};
    for (QWidget* window : windows) {
        if (auto* dialog = qobject_cast<GameDialog*>(window))
            dialog->EnsureControls();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
                                 || qobject_cast<QLabel*>(widget) || qobject_cast<QTableView*>(widget)
                                 || qobject_cast<QTextEdit*>(widget) || qobject_cast<DrawGrid*>(widget)
                                 || qobject_cast<IconImage*>(widget);
            // Qt's own parts, such as the menu bar's overflow button and a table's corner button, are Qt's.
            const bool qtsOwn = widget->objectName().startsWith(QLatin1String("qt_"))
                                || qobject_cast<QAbstractItemView*>(widget->parentWidget());
            if (control && !qtsOwn)
                QVERIFY2(!NameOf(widget).isEmpty(), qPrintable(window->objectName() + '.' + widget->objectName()));
        }
    }
    // An edit is named by the caption beside it.
    QCOMPARE(NameOf(FormSetup->findChild<QLineEdit*>(QStringLiteral("EditPlayerName"))),
             QStringLiteral("Имя игрока:"));
    QCOMPARE(NameOf(FormPass->findChild<QLineEdit*>(QStringLiteral("EditPass"))),
             QStringLiteral("Игрок, введите пароль:"));
    QCOMPARE(NameOf(FormTop10->findChild<QTableView*>(QStringLiteral("StringGridTop10"))), QStringLiteral("Рекорды"));
    // The scores keep their figures as their names and are labelled by their titles.
    QAccessibleInterface* best = QAccessible::queryAccessibleInterface(f->ui().LabelBestScore);
    QCOMPARE(best->text(QAccessible::Name), f->ui().LabelBestScore->text());
    const auto labels = best->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Рекорд:"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
