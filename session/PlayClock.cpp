// Pause, resume and the tick, as moves of the start and pause times on the system clock.
#include "PlayClock.h"

#include "Days.h"

namespace gemrow {

double PlayClock::PlayTime() const
{
    return m_system.CurrentTime() - m_state.StartTime;
}

bool PlayClock::Pause()
{
    if (!m_state.PausePlaying())
        return false;
    m_state.PauseTime = m_system.CurrentTime();
    return true;
}

bool PlayClock::Resume()
{
    if (!m_state.ResumePlaying())
        return false;
    m_state.StartTime = (m_system.CurrentTime() - m_state.PauseTime) + m_state.StartTime;
    return true;
}

ClockTick PlayClock::Tick() const
{
    ClockTick tick;
    tick.elapsed = PlayTime();
    if (m_state.GameStatus != Status::Playing)
        return tick;
    tick.playing = true;
    // A whole day of play ends the game; written as a comparison so no time value is ever cast out of range.
    tick.dayIsOver = tick.elapsed >= kDayOfPlay;
    return tick;
}

} // namespace gemrow
