// The pause from F12 on a desktop that never reports a minimised window (Wayland, where this runs on a headless
// compositor): the game pauses itself, its clock stays stopped whatever the window system reports meanwhile, and
// the player's click or key in the window brings it back without doing anything else.
#include "MainWindowFixture.h"

#include "TQelTimer.h"

#include <QGuiApplication>

using gemrow::Status;
using gemrow::test::MainWindowFixture;

class TestAwayPause : public gemrow::test::WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup()
    {
        if (f) // not made on another platform
            f->CheckShown();
        f.reset();
    }

    void pauseCommandKeepsTheClockStopped();
    void clickInTheWindowEndsThePauseAndDoesNothingElse();
    void keyInTheWindowEndsThePause();

private:
    // The pause command, the clock moving on, then the window system's reports about it, up to the window shown
    // normal again.
    void PauseAndWait();

    std::optional<MainWindowFixture> f;
};

void TestAwayPause::init()
{
    // On any other platform the window's state reports, which this is about, are not those of Wayland.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    f.emplace();
    f->StartGame(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . 4 . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        a . . . . . . b c
    )", {1, 2, 3}, {gemrow::CellPos{0, 8}, gemrow::CellPos{7, 8}, gemrow::CellPos{8, 8}});
    f->state().StartTime = f->now - 0.25;
}

void TestAwayPause::PauseAndWait()
{
    // The same handler as F12's; a window without the keyboard focus of a compositor that has no keyboard
    // takes no shortcuts.
    f->ui().MenuPause->trigger();
    QCOMPARE(f->state().GameStatus, Status::Paused);
    f->now += 0.125;
    // Qt takes the window for minimised at once; the compositor, which keeps no minimised windows, answers
    // that it is normal, and only such a window takes the player's return.
    QVERIFY(f->window->isMinimized());
    QVERIFY2(QTest::qWaitFor([this] { return !f->window->isMinimized(); }),
             "the compositor never reported the window normal again");
}

void TestAwayPause::pauseCommandKeepsTheClockStopped()
{
    const QString caption = f->window->windowTitle();
    PauseAndWait();
    QCOMPARE(f->state().GameStatus, Status::Paused);
    QVERIFY(!f->ui().GameTimer->isActive());
    QCOMPARE(f->window->windowIconText(), QStringLiteral("Gemrow - Пауза"));
    QCOMPARE(f->window->windowTitle(), caption);
}

void TestAwayPause::clickInTheWindowEndsThePauseAndDoesNothingElse()
{
    PauseAndWait();
    f->Click(4, 3); // on the green ball
    QCOMPARE(f->state().GameStatus, Status::Playing);
    QVERIFY(f->ui().GameTimer->isActive());
    QCOMPARE(f->window->windowIconText(), QStringLiteral("Gemrow"));
    QVERIFY(!f->state().Selected);
    // The pause did not count as play.
    QCOMPARE(f->now - f->state().StartTime, 0.25);

    // The next click is an ordinary one.
    f->Click(4, 3);
    QVERIFY(f->state().Selected);
}

void TestAwayPause::keyInTheWindowEndsThePause()
{
    PauseAndWait();
    QTest::keyClick(f->ui().DrawGridGameField, Qt::Key_Space);
    QCOMPARE(f->state().GameStatus, Status::Playing);
    QVERIFY(f->ui().GameTimer->isActive());
    QCOMPARE(f->now - f->state().StartTime, 0.25);
}

QTEST_MAIN(TestAwayPause)
#include "tst_AwayPause.moc"
