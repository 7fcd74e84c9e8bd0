// The game timer, the play time in the caption at each tick, and the title of a paused game.
#include "GameClock.h"

#include "GameCaption.h"
#include "PlayTime.h"
#include "TQelTimer.h"

#include <QWidget>

namespace gemrow {

namespace {

const QString kTitle = GameCaption();
const QString kPausedTitle = GameCaption(QStringLiteral("Пауза"));

} // namespace

GameClock::GameClock(QWidget& window, GameState& state, SystemServices& system)
    : m_window(window), m_clock(state, system), m_timer(new TQelTimer(&window))
{
    m_timer->setObjectName(QStringLiteral("GameTimer"));
    // The title is the window's icon text: what the desktop shows for the minimised program.
    m_window.setWindowIconText(kTitle);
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
    m_window.setWindowIconText(kPausedTitle);
    return true;
}

bool GameClock::ResumeGame()
{
    if (!m_clock.Resume())
        return false;
    m_window.setWindowIconText(kTitle);
    StartTimer();
    return true;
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
