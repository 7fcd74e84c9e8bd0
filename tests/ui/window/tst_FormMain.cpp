// The main window's shell: start-up state, menu, shortcuts, score labels, clock, pause and help.
#include "MainWindowFixture.h"

#include "Cp1251.h"
#include "HelpWindow.h"
#include "TQelTimer.h"

#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolTip>

#include <optional>

using gemrow::Status;
using gemrow::test::MainWindowFixture;
using gemrow::test::ModalCloser;

namespace {

// The fixture's clock and the game's times count in days, so a minute is 1/1440 of one; 30 *
// kMinute is half an hour.
constexpr double kMinute = 1.0 / 24 / 60;

// Flattens a menu into one line, so a single comparison covers order, texts, shortcuts and enabled
// state. A separator becomes "-", a shortcut follows in square brackets and a disabled item ends
// in "(off)", as in "Сохранить[Ctrl+S](off)".
QString MenuText(const QList<QAction*>& actions)
{
    QStringList parts;
    for (const QAction* action : actions) {
        QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
        if (!action->shortcut().isEmpty())
            text += QLatin1Char('[') + action->shortcut().toString() + QLatin1Char(']');
        if (!action->isSeparator() && !action->isEnabled())
            text += QStringLiteral("(off)");
        parts << text;
    }
    return parts.join(QStringLiteral(" | "));
}

// The tooltip a player resting the mouse on widget sees; empty when none shows. Qt shows tooltips only in
// the active window.
QString HoverTooltip(QWidget* widget)
{
    widget->window()->activateWindow();
    // A helper that returns a string cannot use QVERIFY, so trouble comes back as text in
    // brackets. It matches neither a real hint nor the empty string, and the caller's comparison
    // then fails with the reason in its output.
    if (!QTest::qWaitForWindowActive(widget->window()))
        return QStringLiteral("(the window never became active)");
    QToolTip::hideText(); // fades out: wait until nothing of an earlier tooltip is left
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tooltip never went away)");
    const QPoint inside = widget->rect().center();
    QHelpEvent hover(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
    // sendEvent delivers the event before it returns, so the next line can already ask whether a
    // tooltip came up.
    QApplication::sendEvent(widget, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// The slots drive the window through the fixture f: f->state() is the game's data, f->ui() its
// widgets, and f->now the clock the game reads. No test waits for play time to pass; it moves
// f->now and calls GameTimerTimer() itself. Setting FirstNewGame to false first keeps the Setup
// dialog out of tests that only need a running game. Where a step opens dialogs, ExpectDialogs and
// a ModalCloser come before it, because the step returns only after they have closed.
class TestFormMain : public gemrow::test::MainWindowTestCase {
    Q_OBJECT
private slots:
    void startsIdleWithEmptyBoardAndStrip();
    void layoutHasItsPixels();
    void menuInOrderWithShortcutsAndStartStates();
    void firstNewGameShowsSetupFirst();
    void disabledShortcutRunsNothing();
    void bestScoreLabelAndHint_data();
    void bestScoreLabelAndHint();
    void captionCountsPlayTime();
    void minimiseAndRestorePauseAndResume();
    void minimiseOutsideAGameChangesNothing();
    void minimisedWindowTakesNoReturn();
    void titleBarMinimisePausesAsF12Does();
    void dayOfPlayEndsTheGame();
    void helpShowsTheProgramsHelpFileAtItsContents();
    void helpReportsAMissingFileAndForgetsIt();
    void helpShowsTheContentAnchor();
    void closingEndsTheProgramWritingNothing();
};

void TestFormMain::startsIdleWithEmptyBoardAndStrip()
{
    QCOMPARE(f->state().GameStatus, Status::Idle);
    QVERIFY(f->state().FirstNewGame);
    QVERIFY(f->state().ShowNextColors);
    QCOMPARE(f->ui().LabelGameScore->text(), QStringLiteral("0"));
    QCOMPARE(f->ui().LabelBestScore->text(), QStringLiteral("0"));
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Gemrow"));
    QCOMPARE(f->window->windowIconText(), QStringLiteral("Gemrow"));
    QVERIFY(!f->ui().GameTimer->isEnabled());

    const QImage tile = MainWindowFixture::Picture("Cell");
    QVERIFY(!tile.isNull());
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridGameField, col, row), tile);
    const QImage empty = MainWindowFixture::Picture("Next");
    for (int col = 0; col < 3; ++col)
        QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridNextBalls, col, 0), empty);

    // Clicks before the first game do nothing.
    f->Click(4, 4);
    // The strip is 66 pixels wide for three squares, 22 each, so x = 30 lands in the middle one.
    QTest::mouseClick(f->ui().DrawGridNextBalls, Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
    QCOMPARE(f->state().Field, gemrow::Grid{});
    QCOMPARE(f->state().BallCount, 0);
}

void TestFormMain::layoutHasItsPixels()
{
    // The board and its margins give these numbers: 4 + 364 + 4 is the width of 372, and 49 + 364
    // + 4 the height of 417.
    QCOMPARE(f->window->centralWidget()->size(), QSize(372, 417));
    // Only the width is compared, since the window's height also contains the menu bar, whose
    // height depends on the style and font.
    QCOMPARE(f->window->size().width(), 372);
    QCOMPARE(f->window->minimumSize(), f->window->maximumSize());
    QCOMPARE(f->window->centralWidget()->palette().color(QPalette::Window), QColor(240, 202, 166));
    QCOMPARE(f->ui().DrawGridGameField->geometry(), QRect(4, 49, 364, 364));
    QCOMPARE(f->ui().DrawGridNextBalls->geometry(), QRect(151, 19, 66, 24));
    QCOMPARE(f->ui().LabelGameScore->geometry(), QRect(23, 18, 60, 26));
    QCOMPARE(f->ui().LabelBestScore->geometry(), QRect(285, 18, 60, 26));
    QCOMPARE(f->ui().LabelGameScoreTitle->pos(), QPoint(25, 4));
    QCOMPARE(f->ui().LabelNextBalls->pos(), QPoint(137, 4));
    QCOMPARE(f->ui().LabelBestScoreTitle->pos(), QPoint(293, 4));
    QCOMPARE(f->ui().LabelGameScoreTitle->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(f->ui().LabelNextBalls->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(f->ui().LabelBestScore->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // pixelSize() gives -1 for a font set in points, so this also requires a size in pixels, which
    // does not grow with the screen's resolution.
    QCOMPARE(f->ui().LabelGameScore->font().pixelSize(), 24);
    QVERIFY(f->ui().LabelGameScore->font().bold());
    QVERIFY(!(f->window->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestFormMain::menuInOrderWithShortcutsAndStartStates()
{
    // In the window on every desktop: a global menu bar would drop "Настройки", a command on the bar itself.
    QVERIFY(!f->window->menuBar()->isNativeMenuBar());
    const QList<QAction*> bar = f->window->menuBar()->actions();
    QCOMPARE(MenuText(bar), QStringLiteral("Игра | Настройки | ?"));
    QVERIFY(!bar[1]->menu());
    QCOMPARE(bar[1], f->ui().MenuSetup);
    // The four entries that need a running game start disabled; New, Load and Exit stay available.
    QCOMPARE(MenuText(f->ui().MenuGame->actions()),
             QStringLiteral("Новая[F2] | Загрузить[Ctrl+L] | Сохранить[Ctrl+S](off) | Закончить[Ctrl+E](off) | "
                            "Пауза[F12](off) | Отменить ход[Ctrl+Z](off) | - | Выход"));
    QCOMPARE(MenuText(f->ui().MenuHelp->actions()), QStringLiteral("Рекорды | Статистика[F9] | - | Помощь[F1] | О программе"));
}

void TestFormMain::firstNewGameShowsSetupFirst()
{
    // trigger() comes back only when the Setup dialog has closed and the game runs, so the
    // expectation and the closer have to be in place first.
    f->ExpectDialogs({QStringLiteral("TFormSetup")});
    ModalCloser closer;
    f->ui().MenuNew->trigger();
    QCOMPARE(f->dialogs, QStringList{QStringLiteral("TFormSetup")});
    QCOMPARE(f->state().GameStatus, Status::Playing);
    QCOMPARE(f->state().BallCount, 3);
    for (QAction* item : {f->ui().MenuSave, f->ui().MenuEnd, f->ui().MenuPause})
        QVERIFY(item->isEnabled());
    QVERIFY(!f->ui().MenuBack->isEnabled());
    QVERIFY(f->ui().GameTimer->isEnabled());

    // Showing the Setup dialog once is enough: later new games start at once.
    QVERIFY(!f->state().FirstNewGame);
    f->ui().MenuNew->trigger();
    QCOMPARE(f->dialogs.size(), 1);
}

void TestFormMain::disabledShortcutRunsNothing()
{
    // Qt matches a shortcut only in the active window. Without activation the keys would do
    // nothing for the wrong reason, and the first half would pass without testing the disabled
    // items.
    f->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->window));
    QTest::keyClick(f->window, Qt::Key_F12);
    QVERIFY(!f->window->isMinimized());
    QTest::keyClick(f->window, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f->state().GameStatus, Status::Idle);

    // The same keys work once their items are enabled.
    f->state().FirstNewGame = false;
    QTest::keyClick(f->window, Qt::Key_F2);
    QCOMPARE(f->state().GameStatus, Status::Playing);
    f->ExpectDialogs({QStringLiteral("TFormResult"), QStringLiteral("TFormTop10")});
    ModalCloser closer;
    QTest::keyClick(f->window, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f->state().GameStatus, Status::Over);
    QVERIFY(!f->ui().MenuEnd->isEnabled());
    QTest::keyClick(f->window, Qt::Key_F12);
    QVERIFY(!f->window->isMinimized());
}

void TestFormMain::bestScoreLabelAndHint_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tooltip");
    // Zero points means no record: the name and time set by the test must then not show.
    QTest::newRow("no record") << 0 << QStringLiteral("0") << QString();
    QTest::newRow("record") << 125 << QStringLiteral("125") << QStringLiteral("Вася Пёткин - 1:02:03");
}

void TestFormMain::bestScoreLabelAndHint()
{
    QFETCH(int, points);
    QFETCH(QString, label);
    QFETCH(QString, tooltip);
    // A reference into the state, so changing best.Points later alters the same table entry the
    // window reads.
    gemrow::THallEntry& best = f->state().HallOfFame[0];
    best.Name = gemrow::ToPlayerName(QStringLiteral("Вася Пёткин"));
    best.Points = points;
    // 3600 + 120 + 3 = 3723 seconds, as a fraction of a day; the hint prints it as 1:02:03.
    best.GameTime = (3600 + 2 * 60 + 3) / 86400.0;
    f->window->UpdateScoreLabels();
    QCOMPARE(f->ui().LabelBestScore->text(), label);
    QCOMPARE(HoverTooltip(f->ui().LabelBestScore), tooltip);

    // A table whose best has no points any more shows no hint at all.
    best.Points = 0;
    f->window->UpdateScoreLabels();
    // In the row with a record the hint was on screen a moment ago, so the empty result means
    // something only because HoverTooltip first waits for the old tooltip to go.
    QCOMPARE(HoverTooltip(f->ui().LabelBestScore), QString());
}

void TestFormMain::captionCountsPlayTime()
{
    f->state().FirstNewGame = false;
    f->ui().MenuNew->trigger();
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Gemrow")); // unchanged until the first tick
    f->now += 30 * kMinute + 5.0 / 86400;
    f->window->GameTimerTimer();
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Gemrow - 0:30:05"));
}

// Plays 5 minutes, pauses for 10 and plays 1 second more. The caption must read 0:05:01; a pause
// counted as play would give 0:15:01.
void TestFormMain::minimiseAndRestorePauseAndResume()
{
    f->state().FirstNewGame = false;
    f->ui().MenuNew->trigger();
    f->now += 5 * kMinute;
    f->window->GameTimerTimer();

    f->ui().MenuPause->trigger();
    QVERIFY(f->window->isMinimized());
    QCOMPARE(f->state().GameStatus, Status::Paused);
    QCOMPARE(f->window->windowIconText(), QStringLiteral("Gemrow - Пауза"));
    QVERIFY(!f->ui().GameTimer->isEnabled());

    f->now += 10 * kMinute; // the pause does not count
    // Restoring alone resumes the game: no command is triggered, the window reacts to its change
    // of state.
    f->window->setWindowState(Qt::WindowNoState);
    QCOMPARE(f->state().GameStatus, Status::Playing);
    QCOMPARE(f->window->windowIconText(), QStringLiteral("Gemrow"));
    QVERIFY(f->ui().GameTimer->isEnabled());
    f->now += 1.0 / 86400;
    f->window->GameTimerTimer();
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Gemrow - 0:05:01"));
}

void TestFormMain::minimiseOutsideAGameChangesNothing()
{
    f->window->setWindowState(Qt::WindowMinimized);
    QCOMPARE(f->state().GameStatus, Status::Idle);
    QCOMPARE(f->window->windowIconText(), QStringLiteral("Gemrow"));
    f->window->setWindowState(Qt::WindowNoState);
    QCOMPARE(f->state().GameStatus, Status::Idle);
}

// While the window is minimised nothing in it is the player's return: a key sent to it neither resumes the game
// nor runs its command.
void TestFormMain::minimisedWindowTakesNoReturn()
{
    f->state().FirstNewGame = false;
    f->ui().MenuNew->trigger();
    QTest::keyClick(f->window, Qt::Key_F12);
    QVERIFY(f->window->isMinimized());
    QCOMPARE(f->state().GameStatus, Status::Paused);
    const gemrow::Grid board = f->state().Field;
    QTest::keyClick(f->ui().DrawGridGameField, Qt::Key_Space);
    f->Click(4, 4);
    QCOMPARE(f->state().GameStatus, Status::Paused);
    QCOMPARE(f->state().Field, board);
}

// Minimises without the pause command, so the pause has to come from the change of window state
// itself, and showNormal() has to end it.
void TestFormMain::titleBarMinimisePausesAsF12Does()
{
    f->state().FirstNewGame = false;
    f->ui().MenuNew->trigger();
    f->window->showMinimized(); // what the window system does for the title bar's button
    QCOMPARE(f->state().GameStatus, Status::Paused);
    QCOMPARE(f->window->windowIconText(), QStringLiteral("Gemrow - Пауза"));
    f->window->showNormal();
    QCOMPARE(f->state().GameStatus, Status::Playing);
    QCOMPARE(f->window->windowIconText(), QStringLiteral("Gemrow"));
}

// A game lasts less than one full day. One second short, at 1 - 1/86400, it still runs and shows
// 23:59:59; at exactly 1.0 the tick ends it.
void TestFormMain::dayOfPlayEndsTheGame()
{
    f->state().FirstNewGame = false;
    f->ui().MenuNew->trigger();
    const double start = f->state().StartTime;

    f->now = start + 1.0 - 1.0 / 86400;
    f->window->GameTimerTimer();
    QCOMPARE(f->state().GameStatus, Status::Playing);
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Gemrow - 23:59:59"));

    const QStringList resultThenHall = {QStringLiteral("TFormResult"), QStringLiteral("TFormTop10")};
    // Has to precede the tick at 1.0, since the handler itself opens the two dialogs, the result
    // first.
    f->ExpectDialogs(resultThenHall);
    ModalCloser closer;
    f->now = start + 1.0;
    f->window->GameTimerTimer();
    QCOMPARE(f->state().GameStatus, Status::Over);
    QCOMPARE(f->dialogs, resultThenHall);
    QVERIFY(!f->ui().GameTimer->isEnabled());
    QVERIFY(!f->ui().MenuEnd->isEnabled());

    // Over: ticks change nothing more, and the strip shows its empty squares.
    const QString caption = f->window->windowTitle();
    // Another whole day: a tick that still counted would alter the caption or try to end the game
    // again.
    f->now += 1.0;
    f->window->GameTimerTimer();
    QCOMPARE(f->window->windowTitle(), caption);
    QCOMPARE(MainWindowFixture::CellImage(f->ui().DrawGridNextBalls, 0, 0), MainWindowFixture::Picture("Next"));
}

// The fixture's host keeps a list of the topics asked for. Two triggers must leave two equal
// entries, so a repeated command is passed on again.
void TestFormMain::helpShowsTheProgramsHelpFileAtItsContents()
{
    const std::pair<QString, QString> topic{f->host.paths.help, QStringLiteral("Content")};
    f->ui().MenuViewHelp->trigger();
    f->ui().MenuViewHelp->trigger();
    QCOMPARE(f->host.help.topics, (QList<std::pair<QString, QString>>{topic, topic}));
}

void TestFormMain::helpReportsAMissingFileAndForgetsIt()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gemrow.html"));
    QWidget owner;
    gemrow::DesktopHelpViewer windows;

    windows.ShowTopic(owner, file, QStringLiteral("Content"));
    auto* help = owner.findChild<gemrow::HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowTitle(), QStringLiteral("Gemrow - Помощь"));
    // Fetched once and used to the end, which works only while later calls keep the same window;
    // the count of one below checks that.
    const auto* browser = help->findChild<QTextBrowser*>();
    QVERIFY(browser->toPlainText().contains(QDir::toNativeSeparators(file)));

    // Each command looks again, in the same window: a help file put in place meanwhile is shown, and its removal
    // reported.
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("<html><body><h1><a name=\"Content\"></a>Rules</h1></body></html>");
    out.close();
    windows.ShowTopic(owner, file, QStringLiteral("Content"));
    QCOMPARE(owner.findChildren<gemrow::HelpWindow*>().size(), 1);
    QCOMPARE(browser->toPlainText().trimmed(), QStringLiteral("Rules"));
    QFile::remove(file);
    windows.ShowTopic(owner, file, QStringLiteral("Content"));
    QVERIFY(browser->toPlainText().contains(QDir::toNativeSeparators(file)));
}

void TestFormMain::helpShowsTheContentAnchor()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("help.html"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("<html><body><p>top</p>");
    // Enough paragraphs to push the anchor far below the first screenful, so a scroll position
    // above 0 shows that the window went to the anchor.
    for (int i = 0; i < 300; ++i)
        out.write("<p>filler</p>");
    out.write("<h1><a name=\"Content\"></a>Contents</h1><p>rules</p></body></html>");
    out.close();

    gemrow::HelpWindow help;
    help.ShowTopic(file, QStringLiteral("Content"));
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const auto* browser = help.findChild<QTextBrowser*>();
    QVERIFY(browser->toPlainText().contains(QStringLiteral("rules")));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
}


void TestFormMain::closingEndsTheProgramWritingNothing()
{
    f->state().FirstNewGame = false;
    f->ui().MenuNew->trigger();
    f->ui().MenuViewHelp->trigger(); // a help window left open does not keep the program alive
    // Queued, so it fires inside exec(); triggered before, the exit would find no event loop to
    // end.
    QTimer::singleShot(0, f->ui().MenuExit, &QAction::trigger);
    // Fires only if the program failed to end: the loop below would otherwise run on.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    const int result = QApplication::exec();
    watchdog.stop();
    QCOMPARE(result, 0);
    // Even with a game running, closing leaves no file in the fixture's folder.
    QCOMPARE(f->folderEntries(), QStringList());
}

// Supplies main() with a QApplication and runs the slots in the order declared. The .moc include
// must follow because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFormMain)
#include "tst_FormMain.moc"
