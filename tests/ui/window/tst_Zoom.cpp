// The whole game at each zoom step, on screens of desktop ratios 1, 1.5 and 2 (the programs' scale and the
// screen's own): the window's size, the pictures drawn for the ratio, clicks and accessible places; the keys and
// the wheel that step it and the file they write at once; the Setup dialog's list; what a zoom keeps of a game;
// the dialogs at 200 %; and, on a small screen, only the steps that fit.
#include "MainWindowFixture.h"

#include "AccessibleEvents.h"
#include "Forms.h"
#include "GameDialog.h"
#include "TFormAbout.h"
#include "TFormPass.h"
#include "TFormResult.h"
#include "TFormSetup.h"
#include "TFormTop10.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <cmath>

using gemrow::CellPos;
using gemrow::DrawGrid;
using gemrow::GameDialog;
using gemrow::test::MainWindowFixture;
using gemrow::test::ToImage;

namespace {

constexpr auto kCtrl = Qt::ControlModifier;

// A screen the size of the biggest step's window: wide enough for 300 % at the desktop's ratio.
bool BigScreen()
{
    const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
    return free.width() >= 1200 && free.height() >= 1400;
}

#define NEED_BIG_SCREEN()                                                                                         \
    if (!BigScreen())                                                                                              \
    QSKIP("needs a screen with room for the window at 300 %")

// The ratio the desktop gives every window before the game's zoom.
double DesktopRatio()
{
    static const double ratio = qApp->devicePixelRatio();
    return ratio;
}

// The native window's size in the desktop's pixels, as the player sees it. A screen's own ratio is the display
// server's, outside the native window's geometry.
QSizeF ShownSize(QWidget* window)
{
    const QPlatformWindow* native = window->windowHandle()->handle();
    return QSizeF(native->geometry().size()) * window->screen()->handle()->devicePixelRatio() / DesktopRatio();
}

// The zoom the settings file holds, or -1 without the key.
int ZoomInFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Zoom="))
            return line.mid(5).toInt();
    }
    return -1;
}

// Acts on the Setup dialog once it shows, then presses one of its buttons.
void InSetup(std::function<void(TFormSetup&)> act, const char* button)
{
    QTimer::singleShot(0, [act, button] {
        auto* setup = qobject_cast<TFormSetup*>(QApplication::activeModalWidget());
        QVERIFY(setup);
        act(*setup);
        setup->findChild<QPushButton*>(QLatin1String(button))->click();
    });
}

QStringList ListedSteps(const TFormSetup& setup)
{
    QStringList listed;
    const auto* list = setup.findChild<QComboBox*>(QStringLiteral("ComboBoxZoom"));
    for (int i = 0; i < list->count(); ++i)
        listed << list->itemText(i);
    return listed;
}

} // namespace

class TestZoom : public gemrow::test::MainWindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase() { DesktopRatio(); }
    void eachStepScalesTheWholeWindow_data();
    void eachStepScalesTheWholeWindow();
    void keysAndWheelStepAndWriteAtOnce();
    void aFailedWriteIsToldOnceARun();
    void aZoomKeepsTheGame();
    void setupListsTheStepsAndOkApplies();
    void dialogsAtDoubleSize();
    void aSmallScreenOffersOnlyWhatFits();
    void theWindowKeepsItsCentreOnItsScreen();

private:
    gemrow::GameZoom& zoom() { return f->window->zoom(); }
};

void TestZoom::eachStepScalesTheWholeWindow_data()
{
    QTest::addColumn<int>("step");
    for (const int step : gemrow::kZoomSteps)
        QTest::addRow("%d %%", step) << step;
}

void TestZoom::eachStepScalesTheWholeWindow()
{
    NEED_BIG_SCREEN();
    QFETCH(int, step);
    f->StartGame(R"(
        1 2 3 4 5 6 7 . .
        . . . . . . . . .
        a . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . b c
    )", {1, 2, 3}, {CellPos{0, 2}, CellPos{7, 8}, CellPos{8, 8}});
    const QSize atOwnSize = f->window->size();
    zoom().ShowStep(step);
    QVERIFY(QTest::qWaitForWindowExposed(f->window));

    const double z = step / 100.0;
    const double ratio = DesktopRatio() * z;
    QCOMPARE(f->window->devicePixelRatio(), ratio);
    QCOMPARE(f->window->centralWidget()->size(), QSize(372, 417));
    // The menu bar's scalable face may stand a pixel taller than the bitmap face at 100 %.
    QCOMPARE(f->window->width(), atOwnSize.width());
    QVERIFY(std::abs(f->window->height() - atOwnSize.height()) <= 1);
    const QSizeF shown = ShownSize(f->window);
    QVERIFY2(std::abs(shown.width() - 372 * z) <= 1 && std::abs(shown.height() - f->window->height() * z) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));

    // Drawn for the ratio, one device pixel for one.
    DrawGrid* board = f->ui().DrawGridGameField;
    const QImage grid = board->grab().toImage();
    QCOMPARE(grid.size(), (QSizeF(board->size()) * ratio).toSize());
    const struct {
        int col, row;
        art::PictureKind kind;
        int colour;
    } kCells[] = {{0, 0, art::PictureKind::Ball, 0}, {6, 0, art::PictureKind::Ball, 6},
                  {0, 2, art::PictureKind::Dest, 0}, {4, 4, art::PictureKind::Cell, 0}};
    for (const auto& cell : kCells) {
        const QImage expected = ToImage(art::DrawPicture(cell.kind, cell.colour, ratio, art::Marks::Off));
        QCOMPARE(MainWindowFixture::DeviceCell(grid, board, cell.col, cell.row, ratio), expected);
    }

    // The captions' text whole in their boxes.
    for (QLabel* caption : {f->ui().LabelGameScoreTitle, f->ui().LabelNextBalls, f->ui().LabelBestScoreTitle})
        QVERIFY2(caption->sizeHint().width() <= caption->width(), qPrintable(caption->text()));

    // A click at a cell's centre takes that cell, and the cells' accessible places are where they show.
    f->Click(3, 0);
    QVERIFY(f->state().Selected);
    QCOMPARE(QPoint(f->state().SelCol, f->state().SelRow), QPoint(3, 0));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    QVERIFY(table && table->tableInterface());
    for (const auto& [col, row] : {std::pair{0, 0}, std::pair{8, 8}, std::pair{4, 2}}) {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, col);
        QVERIFY(cell);
        const QRect place = board->cellRect(col, row);
        QCOMPARE(cell->rect(), QRect(board->mapToGlobal(place.topLeft()), place.size()));
    }
}

void TestZoom::keysAndWheelStepAndWriteAtOnce()
{
    NEED_BIG_SCREEN();
    gemrow::test::AccessibleEvents events;
    const auto wheel = [&](QWidget* over, int angle, Qt::KeyboardModifiers modifiers) {
        const QPointF at(over->rect().center());
        QWheelEvent turn(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &turn);
    };
    DrawGrid* board = f->ui().DrawGridGameField;
    DrawGrid* strip = f->ui().DrawGridNextBalls;
    const struct {
        const char* what;
        std::function<void()> act;
        int step;
    } kSteps[] = {
        {"Ctrl and =", [&] { QTest::keyClick(board, Qt::Key_Equal, kCtrl); }, 125},
        {"Ctrl and +", [&] { QTest::keyClick(board, Qt::Key_Plus, kCtrl | Qt::ShiftModifier); }, 150},
        {"Ctrl and the keypad's +", [&] { QTest::keyClick(strip, Qt::Key_Plus, kCtrl | Qt::KeypadModifier); }, 175},
        {"Ctrl and - on the window", [&] { QTest::keyClick(f->window, Qt::Key_Minus, kCtrl); }, 150},
        {"Ctrl and the keypad's -", [&] { QTest::keyClick(board, Qt::Key_Minus, kCtrl | Qt::KeypadModifier); }, 125},
        {"= alone", [&] { QTest::keyClick(board, Qt::Key_Equal); }, 125},
        {"Ctrl, Alt and =", [&] { QTest::keyClick(board, Qt::Key_Equal, kCtrl | Qt::AltModifier); }, 125},
        {"Ctrl and the wheel up", [&] { wheel(board, 120, kCtrl); }, 150},
        {"the wheel alone", [&] { wheel(board, 120, Qt::NoModifier); }, 150},
        {"Ctrl and half a notch down, twice", [&] { wheel(strip, -60, kCtrl), wheel(strip, -60, kCtrl); }, 125},
        {"Ctrl and 0", [&] { QTest::keyClick(board, Qt::Key_0, kCtrl); }, 100},
        {"Ctrl and - at 100 %", [&] { QTest::keyClick(board, Qt::Key_Minus, kCtrl); }, 100},
    };
    const auto told = [&] { return events.Names(QAccessible::ObjectShow, QAccessible::Notification); };
    QStringList expectedTold;
    int shown = 100;
    for (const auto& s : kSteps) {
        s.act();
        QVERIFY2(zoom().ShownStep() == s.step, s.what);
        QCOMPARE(f->state().Zoom, s.step);
        if (s.step != shown) {
            // Said once the event loop turns, and nothing said before it again as the window shows anew.
            expectedTold << QStringLiteral("Масштаб %1 %.").arg(s.step);
            QVERIFY(QTest::qWaitFor([&] { return told().size() >= expectedTold.size(); }, 2000));
        }
        QTest::qWait(10);
        QCOMPARE(told(), expectedTold);
        shown = s.step;
        QVERIFY2(ZoomInFile(f->settingsPath()) == (expectedTold.isEmpty() ? -1 : s.step), s.what);
        QVERIFY(std::abs(f->window->devicePixelRatio() - DesktopRatio() * s.step / 100.0) < 1e-9);
    }

    // Up to the last step, and no further.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(board, Qt::Key_Equal, kCtrl);
    QCOMPARE(zoom().ShownStep(), 300);
}

void TestZoom::aFailedWriteIsToldOnceARun()
{
    NEED_BIG_SCREEN();
    // A folder where the settings file would be: every write fails.
    QFile::remove(f->settingsPath());
    QVERIFY(QDir().mkdir(f->settingsPath()));
    const QString once = gemrow::test::ErrorBox(QStringLiteral("Unable to write to ") + f->settingsPath());
    f->ExpectMessages({once});
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f->ui().DrawGridGameField, Qt::Key_Equal, kCtrl);
    QCOMPARE(zoom().ShownStep(), 175);
    QCOMPARE(f->host.messages.shown, QStringList{once});
}

void TestZoom::aZoomKeepsTheGame()
{
    NEED_BIG_SCREEN();
    f->StartGame(gemrow::test::kOpening, gemrow::test::kOpeningColors, gemrow::test::kOpeningCells);
    f->state().Score = 42;
    f->window->UpdateScoreLabels();
    f->Click(0, 0);
    QVERIFY(f->state().Selected);
    DrawGrid* board = f->ui().DrawGridGameField;
    QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key_Up);
    const QPoint cursor = board->cursorCell();
    QVERIFY(cursor.x() >= 0);
    const auto field = f->state().Field;
    const QString title = f->window->windowTitle();
    const auto kept = [&](gemrow::Status status) {
        QCOMPARE(f->state().GameStatus, status);
        QCOMPARE(f->state().Field, field);
        QCOMPARE(f->state().Score, 42);
        QCOMPARE(f->ui().LabelGameScore->text(), QStringLiteral("42"));
        QVERIFY(f->state().Selected);
        QCOMPARE(QPoint(f->state().SelCol, f->state().SelRow), QPoint(0, 0));
        QCOMPARE(board->cursorCell(), cursor);
    };

    // While playing, by the keys: the clock runs on.
    QTest::keyClick(board, Qt::Key_Equal, kCtrl);
    QTest::keyClick(board, Qt::Key_Equal, kCtrl);
    QCOMPARE(zoom().ShownStep(), 150);
    QVERIFY(QTest::qWaitForWindowExposed(f->window));
    kept(gemrow::Status::Playing);
    QCOMPARE(f->window->windowTitle(), title);
    QCOMPARE(f->window->focusWidget(), board);

    // While the window is away, paused, as Setup's OK applies a step: still paused and away, until it returns.
    f->ui().MenuPause->trigger();
    QCOMPARE(f->state().GameStatus, gemrow::Status::Paused);
    const QString pausedTitle = f->window->windowTitle();
    zoom().ShowStep(200);
    kept(gemrow::Status::Paused);
    QCOMPARE(f->window->windowTitle(), pausedTitle);
    QVERIFY(f->window->isMinimized());
    f->window->showNormal();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // There the window's return is not reported: the player's key ends the pause, and a zoom key is then
        // acted on as well.
        QCOMPARE(f->state().GameStatus, gemrow::Status::Paused);
        QTest::keyClick(board, Qt::Key_Equal, kCtrl);
        QCOMPARE(zoom().ShownStep(), 250);
    }
    QVERIFY(QTest::qWaitFor([&] { return f->state().GameStatus == gemrow::Status::Playing; }, 2000));
    QCOMPARE(f->window->devicePixelRatio(), DesktopRatio() * zoom().ShownStep() / 100.0);
}

void TestZoom::setupListsTheStepsAndOkApplies()
{
    NEED_BIG_SCREEN();
    f->ExpectDialogs({QStringLiteral("TFormSetup"), QStringLiteral("TFormSetup"), QStringLiteral("TFormSetup")});
    const QStringList all = {QStringLiteral("100 %"), QStringLiteral("125 %"), QStringLiteral("150 %"),
                             QStringLiteral("175 %"), QStringLiteral("200 %"), QStringLiteral("250 %"),
                             QStringLiteral("300 %")};
    QStringList listed;
    QString current;
    InSetup(
        [&](TFormSetup& setup) {
            listed = ListedSteps(setup);
            auto* list = setup.findChild<QComboBox*>(QStringLiteral("ComboBoxZoom"));
            current = list->currentText();
            list->setCurrentIndex(list->findText(QStringLiteral("200 %")));
        },
        "ButtonOk");
    f->ui().MenuSetup->trigger();
    QCOMPARE(listed, all);
    QCOMPARE(current, QStringLiteral("100 %"));
    QCOMPARE(zoom().ShownStep(), 200);
    QCOMPARE(ZoomInFile(f->settingsPath()), 200);
    QVERIFY(QTest::qWaitForWindowExposed(f->window));
    QCOMPARE(f->window->devicePixelRatio(), DesktopRatio() * 2);

    // Cancel changes nothing; the list shows the step in effect.
    InSetup(
        [&](TFormSetup& setup) {
            auto* list = setup.findChild<QComboBox*>(QStringLiteral("ComboBoxZoom"));
            current = list->currentText();
            list->setCurrentIndex(0);
        },
        "ButtonCancel");
    f->ui().MenuSetup->trigger();
    QCOMPARE(current, QStringLiteral("200 %"));
    QCOMPARE(zoom().ShownStep(), 200);

    InSetup([](TFormSetup&) {}, "ButtonOk");
    f->ui().MenuSetup->trigger();
    QCOMPARE(zoom().ShownStep(), 200);
    QCOMPARE(ZoomInFile(f->settingsPath()), 200);
}

void TestZoom::dialogsAtDoubleSize()
{
    NEED_BIG_SCREEN();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("the headless compositor has no seat, and Qt 6.4's Wayland client then fails drawing an edit's cursor");
    const QList<QWidget*> dialogs = {FormPass, FormAbout, FormSetup, FormTop10, FormResult};
    QList<QSize> atOwnSize;
    for (QWidget* dialog : dialogs) {
        static_cast<GameDialog*>(dialog)->EnsureControls();
        atOwnSize << dialog->size();
    }
    zoom().ShowStep(200);
    for (qsizetype i = 0; i < dialogs.size(); ++i) {
        QWidget* dialog = dialogs[i];
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->size(), atOwnSize[i]);
        QCOMPARE(dialog->devicePixelRatio(), DesktopRatio() * 2);
        const QSizeF shown = ShownSize(dialog);
        QVERIFY2(std::abs(shown.width() - 2 * atOwnSize[i].width()) <= 1
                     && std::abs(shown.height() - 2 * atOwnSize[i].height()) <= 1,
                 qPrintable(dialog->objectName()));
        for (auto* label : dialog->findChildren<QLabel*>()) {
            if (label->isVisibleTo(dialog) && !label->text().isEmpty() && label->wordWrap() == false)
                QVERIFY2(label->sizeHint().width() <= label->width() + 1,
                         qPrintable(dialog->objectName() + ": " + label->text()));
        }
        dialog->hide();
    }
}

void TestZoom::aSmallScreenOffersOnlyWhatFits()
{
    const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (free != QSize(800, 600))
        QSKIP("needs an 800 x 600 screen");
    // A player's 300 % from a bigger screen: this run shows 125 %, the largest that fits, and keeps the choice.
    f.emplace(QByteArray("[Board]\nZoom=300\n"));
    QCOMPARE(zoom().ShownStep(), 125);
    QCOMPARE(zoom().OfferedSteps(), (std::vector<std::int32_t>{100, 125}));
    QTest::keyClick(f->ui().DrawGridGameField, Qt::Key_Equal, kCtrl);
    QCOMPARE(zoom().ShownStep(), 125);
    QVERIFY(f->window->frameGeometry().bottom() < 600);

    f->ExpectDialogs({QStringLiteral("TFormSetup")});
    QStringList listed;
    InSetup([&](TFormSetup& setup) { listed = ListedSteps(setup); }, "ButtonOk");
    f->ui().MenuSetup->trigger();
    QCOMPARE(listed, (QStringList{QStringLiteral("100 %"), QStringLiteral("125 %")}));
    QCOMPARE(ZoomInFile(f->settingsPath()), 300);
    QCOMPARE(f->state().Zoom, 300);
}

// Where the program places its windows (X11, and the offscreen screens here), a step keeps the window's centre
// where it was on the screen, moved only as far as the screen's free area needs.
void TestZoom::theWindowKeepsItsCentreOnItsScreen()
{
    NEED_BIG_SCREEN();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("the compositor places the windows");
    const QRect free = f->window->screen()->availableGeometry(); // at 100 %
    // The centre in the screen's pixels at 100 %, as the player sees it.
    const auto centre = [&] { return QPointF(f->window->frameGeometry().center()) * zoom().ShownStep() / 100.0; };
    f->window->move(free.center() - f->window->rect().center() + QPoint(-150, 100));
    const QPointF before = centre();
    zoom().ShowStep(200);
    // Within the rounding of a frame's centre to whole pixels at each step.
    QVERIFY2((centre() - before).manhattanLength() <= 6,
             qPrintable(QStringLiteral("%1,%2 then %3,%4").arg(before.x()).arg(before.y()).arg(centre().x()).arg(centre().y())));

    // Near the right and bottom edges, the grown window is moved back onto the screen, no further.
    zoom().ShowStep(100);
    f->window->move(free.right() - f->window->width() - 10, free.bottom() - f->window->height() - 10);
    zoom().ShowStep(300);
    const QRect shown = f->window->frameGeometry();
    const QRect screen = f->window->screen()->availableGeometry();
    QVERIFY2(screen.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y())
                                                       .arg(shown.width()).arg(shown.height())));
    QVERIFY(shown.right() >= screen.right() - 1 && shown.bottom() >= screen.bottom() - 1);
}

QTEST_MAIN(TestZoom)
#include "tst_Zoom.moc"
