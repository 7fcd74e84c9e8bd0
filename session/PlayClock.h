// The game clock's arithmetic: pause, resume, the tick and the day limit, in days on the system's
// monotonic clock.
#pragma once

#include "GameState.h"
#include "SystemServices.h"

namespace gemrow {

// A tick of the game timer, as the window shows it.
struct ClockTick {
    bool playing = false;   // false: the tick changes nothing
    double elapsed = 0.0;   // the play time to show, in days
    bool dayIsOver = false; // a whole day of play: the game ends
};

class PlayClock {
public:
    PlayClock(GameState& state, SystemServices& system) : m_state(state), m_system(system) {}

    // The system's time, in days.
    double Now() const { return m_system.CurrentTime(); }
    // Now minus StartTime: the play time so far, pauses not counted, in days.
    double PlayTime() const;

    // Playing to paused, noting the moment. False, changing nothing, in any other status; on true the caller
    // stops the game timer.
    bool Pause();
    // Paused to playing: the start moves on by the length of the pause, so the pause does not count. False,
    // changing nothing, in any other status; on true the caller starts the game timer again.
    bool Resume();

    ClockTick Tick() const;

private:
    GameState& m_state;
    SystemServices& m_system;
};

} // namespace gemrow
