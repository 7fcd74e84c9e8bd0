// The game timer, the play time in the caption at each tick, and the title of a paused game.
#include "GameClock.h"

#include "GameCaption.h"
#include "PlayTime.h"
#include "TQelTimer.h"

#include <QCoreApplication>
#include <QWidget>

namespace gemrow {

namespace {

// Made when it is shown, in the language in use then.
QString PausedTitle()
{
    return GameCaption(QCoreApplication::translate("GameClock", "Пауза", "the title of a paused game"));
}

} // namespace

GameClock::GameClock(QWidget& window, GameState& state, SystemServices& system)
    : m_window(window), m_clock(state, system), m_timer(new TQelTimer(&window))
{
    m_timer->setObjectName(QStringLiteral("GameTimer"));
    // The title is the window's icon text: what the desktop shows for the minimised program.
    m_window.setWindowIconText(GameCaption());
}

void GameClock::StartTimer()
{
    m_timer->setEnabled(true);
}

void GameClock::StopTimer()
{
    m_timer->setEnabled(false);
}

bool GameClock::PauseGame()
{
    if (!m_clock.Pause())
        return false;
    StopTimer();
    m_paused = true;
    m_window.setWindowIconText(PausedTitle());
    return true;
}

bool GameClock::ResumeGame()
{
    if (!m_clock.Resume())
        return false;
    m_paused = false;
    m_window.setWindowIconText(GameCaption());
    StartTimer();
    return true;
}

void GameClock::Retranslate()
{
    if (m_paused)
        m_window.setWindowIconText(PausedTitle());
}

bool GameClock::Tick()
{
    const ClockTick tick = m_clock.Tick();
    if (!tick.playing)
        return false;
    m_window.setWindowTitle(GameCaption(QString::fromStdString(FormatPlayTime(tick.elapsed))));
    return tick.dayIsOver;
}

} // namespace gemrow
