// Pause, resume and the tick, as moves of the start and pause times on the system clock.
#include "PlayClock.h"

namespace gemrow {

double PlayClock::PlayTime() const
{
    return sys.CurrentTime() - st.StartTime;
}

bool PlayClock::Pause()
{
    if (!st.PausePlaying())
        return false;
    st.PauseTime = sys.CurrentTime();
    return true;
}

bool PlayClock::Resume()
{
    if (!st.ResumePlaying())
        return false;
    st.StartTime = (sys.CurrentTime() - st.PauseTime) + st.StartTime;
    return true;
}

ClockTick PlayClock::Tick() const
{
    ClockTick tick;
    tick.elapsed = PlayTime();
    if (st.GameStatus != Status::Playing)
        return tick;
    tick.playing = true;
    // A whole day of play ends the game; written as a comparison so no time value is ever cast out of range.
    tick.dayIsOver = tick.elapsed >= 1.0;
    return tick;
}

} // namespace gemrow
